#pragma once

#include "platform/pixel_box.hpp"

namespace platform {

// The rectangle of a window of the given size, rows counted from the window's bottom as OpenGL and GLX
// count them, whose pixels can change when a part of the logical screen changes: the logical screen is
// scaled and letterboxed into the window with a linear filter. Rounded outward and clipped to the window;
// empty when the window has no pixels.
PixelBox WindowPart(const PixelBox& logical, int width, int height);

} // namespace platform
