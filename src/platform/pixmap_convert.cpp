/*
 * Copies a picture with its colours kept and each pixel's alpha set to 255.
 */
#include "platform/pixmap_convert.hpp"

#include <algorithm>
#include <cstddef>

namespace platform {

Pixmap ConvertToRgb24(const Pixmap& pixmap) {
    Pixmap rgb(pixmap.Width(), pixmap.Height());
    const std::size_t count = std::size_t(pixmap.Width()) * std::size_t(pixmap.Height());
    std::transform(pixmap.Data(), pixmap.Data() + count, rgb.Data(),
                   [](std::uint32_t argb) { return argb | 0xFF000000u; });
    // A new pixmap starts with HasAlpha true, so it is cleared here.
    rgb.SetHasAlpha(false);
    return rgb;
}

} // namespace platform
