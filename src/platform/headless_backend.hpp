/*
 * Declares a backend that lets code written against DrawBackend run with no window or graphics
 * context. Images that ask it for a texture ask again at their next use, since none is ever stored
 * for them.
 */
#pragma once

#include "platform/draw_backend.hpp"

namespace platform {

// The backend of a game without a window: images keep their pixmaps, drawing goes nowhere.
class HeadlessBackend : public DrawBackend {
public:
    // Null here means that there is nothing to draw with, so callers have to accept it as a normal
    // result.
    std::unique_ptr<Texture> CreateTexture(const Pixmap& pixels, int flags) override;
    bool TextureUsable(const Texture& texture) const override;
    // Image::FrameTexture never gets here, as it refreshes only a texture that exists and is
    // usable.
    void UpdateTexture(Texture& texture, const Pixmap& pixels, int flags) override;

    void DrawImage(Image& image, int frame, float x, float y, const DrawState& state) override;
    void DrawImageRect(Image& image, int frame, float x, float y, const Rect& source, Point handle,
                       const DrawState& state) override;
    void DrawRect(float x, float y, float width, float height, bool filled, const DrawState& state) override;
    void DrawLine(float x1, float y1, float x2, float y2, const DrawState& state) override;
    void DrawOval(float x, float y, float width, float height, const DrawState& state) override;
    void DrawPoly(float x, float y, const std::vector<Point>& corners, float feather,
                  const DrawState& state) override;
    void Plot(float x, float y, const DrawState& state) override;
    void DrawText(const std::string& utf8, float x, float y, const DrawState& state) override;
    void Cls(const DrawState& state) override;
    // Returns at once whatever sync is asked for, so a loop that relies on the flip for its pace
    // runs unthrottled.
    void Flip(FlipSync sync) override;
    // Opaque black: there is no picture to read.
    Pixmap Grab(int x, int y, int width, int height) override;
};

} // namespace platform
