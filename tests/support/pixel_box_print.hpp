#pragma once

#include "platform/pixel_box.hpp"

#include <ostream>

namespace platform {

// How a failing test shows a box: its edges, where the test framework would print its bytes.
inline void PrintTo(const PixelBox& box, std::ostream* out) {
    *out << "{" << box.left << ", " << box.top << ", " << box.right << ", " << box.bottom << "}";
}

} // namespace platform
