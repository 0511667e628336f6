#pragma once

#include "platform/headless_backend.hpp"

#include <string>
#include <vector>

namespace platform {

enum class DrawOp { Image, ImageRect, Rect, Line, Oval, Poly, Plot, Text, Cls, Flip, Grab };

// One drawing call as the game made it, with the state in force at that moment.
struct DrawCall {
    DrawOp op = DrawOp::Cls;
    const Image* image = nullptr;
    int frame = 0;
    float x = 0.0f; // position, first line end, or grab corner
    float y = 0.0f;
    float width = 0.0f; // size, or second line end
    float height = 0.0f;
    bool filled = false;
    Rect source;  // ImageRect only
    Point handle; // Image and ImageRect only: the point of the picture placed at (x, y)
    std::vector<Point> points;
    float feather = 0.0f; // Poly only
    std::string text;
    FlipSync sync = FlipSync::Immediate; // Flip only
    DrawState state;
};

// The backend of draw-order tests: keeps every call in order and draws nothing, like the headless backend.
class RecordingBackend : public HeadlessBackend {
public:
    const std::vector<DrawCall>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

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
    void Flip(FlipSync sync) override;
    Pixmap Grab(int x, int y, int width, int height) override;

private:
    DrawCall& Record(DrawOp op, const DrawState& state);

    std::vector<DrawCall> calls_;
};

} // namespace platform
