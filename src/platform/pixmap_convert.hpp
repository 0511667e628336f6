#pragma once

#include "platform/pixmap.hpp"

namespace platform {

// A copy of the pixmap as 24-bit RGB: every pixel made opaque and HasAlpha cleared, so it saves as an
// RGB file (screen captures, whose read-back alpha means nothing).
Pixmap ConvertToRgb24(const Pixmap& pixmap);

} // namespace platform
