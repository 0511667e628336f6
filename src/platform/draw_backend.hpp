#pragma once

#include "platform/draw_state.hpp"
#include "platform/pixmap.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Image;

// A frame's picture as a backend keeps it for drawing.
class Texture {
public:
    virtual ~Texture() = default;
};

struct Point {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Point&, const Point&) = default;
};

// How a flip meets the display's refresh.
enum class FlipSync {
    Paced = -1,        // at once, but no faster than the display's refresh rate
    Immediate = 0,     // at once
    VerticalBlank = 1, // waits for the vertical blank
};

// What one frame cost the backend: batches sent and state switches made; whether it was drawn and shown
// only where it differed from the frame before; and the frames after it that showed the same picture and
// were not drawn again.
struct DrawStats {
    int drawCalls = 0;
    int stateChanges = 0;
    bool partial = false;
    int stillFrames = 0;
};

// Where drawing goes: OpenGL, nowhere (headless) or a record for tests. Positions are logical, before the
// state's origin is added; every call receives the state in force.
class DrawBackend {
public:
    virtual ~DrawBackend() = default;

    // Null when the backend keeps no textures.
    virtual std::unique_ptr<Texture> CreateTexture(const Pixmap& pixels, int flags) = 0;
    // False for a texture left over from a context that no longer exists.
    virtual bool TextureUsable(const Texture& texture) const = 0;
    virtual void UpdateTexture(Texture& texture, const Pixmap& pixels, int flags) = 0;
    // Whether a texture keeps its own copy of the pixels it was made from, so that a picture need not.
    virtual bool KeepsImagePixels() const { return false; }

    virtual void DrawImage(Image& image, int frame, float x, float y, const DrawState& state) = 0;
    // The source rectangle of the frame, its handle given relative to that rectangle.
    virtual void DrawImageRect(Image& image, int frame, float x, float y, const Rect& source, Point handle,
                               const DrawState& state) = 0;
    virtual void DrawRect(float x, float y, float width, float height, bool filled,
                          const DrawState& state) = 0;
    virtual void DrawLine(float x1, float y1, float x2, float y2, const DrawState& state) = 0;
    virtual void DrawOval(float x, float y, float width, float height, const DrawState& state) = 0;
    // Corners relative to (x, y), turned and scaled about it; a feather above 0 softens the edges over that
    // many pixels (PolyTriangles of draw_geometry.hpp gives the shape).
    virtual void DrawPoly(float x, float y, const std::vector<Point>& corners, float feather,
                          const DrawState& state) = 0;
    virtual void Plot(float x, float y, const DrawState& state) = 0;
    virtual void DrawText(const std::string& utf8, float x, float y, const DrawState& state) = 0;
    virtual void Cls(const DrawState& state) = 0;
    virtual void Flip(FlipSync sync) = 0;
    // The logical picture's pixels, opaque, without alpha of their own.
    virtual Pixmap Grab(int x, int y, int width, int height) = 0;
    // Counts of the last shown frame.
    virtual DrawStats Stats() const { return {}; }
    // The window lost what it showed (uncovered, resized): the next frame is drawn whatever it holds.
    virtual void ForgetShownFrame() {}
    // A still run (draw.hpp) of that number from that state: true when the backend repeated what the run drew
    // before; otherwise its calls follow and EndStillRun closes them, with the state they left.
    virtual bool RepeatStillRun(std::uint64_t, const DrawState&) { return false; }
    virtual void EndStillRun(const DrawState&) {}
};

} // namespace platform
