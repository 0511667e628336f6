#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class Image;
class Pixmap;
} // namespace platform

// 32-bit ARGB pixel values and the blending of pictures into pixmaps in memory, as the play field builds
// its collision mask: no window is needed.

// The bytes of an ARGB value: alpha in bits 24-31, red 16-23, green 8-15, blue 0-7.
int ARGB_Alpha(std::uint32_t argb);
int ARGB_Red(std::uint32_t argb);
int ARGB_Green(std::uint32_t argb);
int ARGB_Blue(std::uint32_t argb);
// alpha x 2^24 + red x 2^16 + green x 2^8 + blue, unmasked: each component must lie within 0..255.
std::uint32_t ARGB_Color(int alpha, int red, int green, int blue);

// Blends the frame onto the pixmap with the frame's top-left pixel at (x, y); the handle plays no part and
// pixels that fall outside the pixmap are skipped. Source alpha is scaled by alphaFactor and source colour
// by brightness; an opaque source pixel replaces the target, a transparent one leaves it. Results beyond
// 0..255 (factors above 1) are clamped. An absent image or frame throws TRunTimeError. Returns 0.
int ccDrawOnPixmap(const std::shared_ptr<platform::Image>& image, int frame, platform::Pixmap& pixmap, int x,
                   int y, float alphaFactor, float brightness);
