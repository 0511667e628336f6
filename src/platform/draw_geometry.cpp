#include "platform/draw_geometry.hpp"

#include "platform/image.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Placement::Placement(float anchorX, float anchorY, const DrawState& state)
    : x_(anchorX + state.originX), y_(anchorY + state.originY), cos_(1.0f), sin_(0.0f), scaleX_(state.scaleX),
      scaleY_(state.scaleY) {
    // Unturned drawing is the common case; keep it exact.
    if (state.rotation != 0.0f) {
        const double radians = double(state.rotation) * std::numbers::pi / 180.0;
        cos_ = float(std::cos(radians));
        sin_ = float(std::sin(radians));
    }
}

Point Placement::Apply(float localX, float localY) const {
    const float sx = localX * scaleX_;
    const float sy = localY * scaleY_;
    // The y axis points down, so this turn is clockwise on the screen.
    return {x_ + sx * cos_ - sy * sin_, y_ + sx * sin_ + sy * cos_};
}

Quad PlaceRect(const Placement& placement, float left, float top, float right, float bottom, float u0,
               float v0, float u1, float v1) {
    const Point tl = placement.Apply(left, top);
    const Point tr = placement.Apply(right, top);
    const Point br = placement.Apply(right, bottom);
    const Point bl = placement.Apply(left, bottom);
    return {Vertex{tl.x, tl.y, u0, v0}, Vertex{tr.x, tr.y, u1, v0}, Vertex{br.x, br.y, u1, v1},
            Vertex{bl.x, bl.y, u0, v1}};
}

Quad ImageQuad(const Image& image, float x, float y, const DrawState& state) {
    const float left = -image.HandleX();
    const float top = -image.HandleY();
    return PlaceRect(Placement(x, y, state), left, top, left + float(image.Width()),
                     top + float(image.Height()), 0.0f, 0.0f, 1.0f, 1.0f);
}

std::optional<Quad> ImageRectQuad(const Image& image, float x, float y, const Rect& source, Point handle,
                                  const DrawState& state) {
    const float width = float(image.Width());
    const float height = float(image.Height());
    const float x0 = std::max(source.x, 0.0f);
    const float y0 = std::max(source.y, 0.0f);
    const float x1 = std::min(source.x + source.width, width);
    const float y1 = std::min(source.y + source.height, height);
    if (x1 <= x0 || y1 <= y0)
        return std::nullopt;
    const float left = x0 - source.x - handle.x;
    const float top = y0 - source.y - handle.y;
    return PlaceRect(Placement(x, y, state), left, top, left + (x1 - x0), top + (y1 - y0), x0 / width,
                     y0 / height, x1 / width, y1 / height);
}

} // namespace platform
