/*
 * Allocates the pixel block and bounds-checks access to single pixels.
 */
#include "platform/pixmap.hpp"

namespace platform {

// The sides are declared before pixels_, so a negative one is already 0 when the block is sized.
Pixmap::Pixmap(int width, int height, std::uint32_t fill)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
      pixels_(std::size_t(width_) * std::size_t(height_), fill) {}

std::uint32_t Pixmap::ReadPixel(int x, int y) const {
    return Contains(x, y) ? pixels_[std::size_t(y) * width_ + x] : 0;
}

void Pixmap::WritePixel(int x, int y, std::uint32_t argb) {
    if (Contains(x, y))
        pixels_[std::size_t(y) * width_ + x] = argb;
}

} // namespace platform
