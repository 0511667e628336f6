#pragma once

#include "platform/draw_state.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

// A rectangle of whole pixels, y counted downwards: left and top are its first column and row, right and
// bottom the first beyond it.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return std::max(right - left, 0); }
    int Height() const { return std::max(bottom - top, 0); }
    bool Empty() const { return Width() == 0 || Height() == 0; }
    int Area() const { return Width() * Height(); }
    PixelBox Grown(const int by) const { return {left - by, top - by, right + by, bottom + by}; }
    PixelBox Moved(const int x, const int y) const { return {left + x, top + y, right + x, bottom + y}; }
    PixelBox Within(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    // The smallest box holding both.
    PixelBox Joined(const PixelBox& other) const {
        if (Empty())
            return other;
        if (other.Empty())
            return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The pixels a viewport lets drawing reach: from its top-left pixel, as many columns and rows as its size
// rounded up.
inline PixelBox ViewportPixels(const Rect& viewport) {
    const int left = int(std::floor(viewport.x));
    const int top = int(std::floor(viewport.y));
    return {left, top, left + std::max(int(std::ceil(viewport.width)), 0),
            top + std::max(int(std::ceil(viewport.height)), 0)};
}

} // namespace platform
