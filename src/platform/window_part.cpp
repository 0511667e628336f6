#include "platform/window_part.hpp"

#include "platform/display.hpp"

#include <cmath>

namespace platform {

namespace {

// The filter mixes each window pixel from the logical pixels on either side of it; one more window pixel
// covers the rounding of the scaled edges.
constexpr int kFilterReach = 1;
constexpr int kWindowRounding = 1;

int Down(float at) {
    return int(std::floor(at));
}
int Up(float at) {
    return int(std::ceil(at));
}

} // namespace

PixelBox WindowPart(const PixelBox& logical, const int width, const int height) {
    if (width <= 0 || height <= 0 || logical.Empty())
        return {};
    const Letterbox box = FitLogicalScreen(width, height);
    const PixelBox reach = logical.Grown(kFilterReach);
    const PixelBox fromTop{
        Down(box.x + float(reach.left) * box.scale), Down(box.y + float(reach.top) * box.scale),
        Up(box.x + float(reach.right) * box.scale), Up(box.y + float(reach.bottom) * box.scale)};
    const PixelBox part = fromTop.Grown(kWindowRounding).Within({0, 0, width, height});
    if (part.Empty())
        return {};
    return {part.left, height - part.bottom, part.right, height - part.top};
}

} // namespace platform
