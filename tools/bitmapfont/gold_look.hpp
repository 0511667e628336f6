#pragma once

#include "glyph_render.hpp"

#include <cstdint>

namespace bitmapfont {

// The colour of the clear pixels around gold glyphs, so filtering at their edges blends towards the
// outline rather than towards white.
std::uint32_t GoldClearColour();

// Turns white coverage glyphs into gold ones with a dark outline `outline` pixels wide: the board's chain
// and combo messages are drawn without a shadow over marbles of every colour and must stand out on all
// of them. The line grows by the outline at the top and the bottom, and every advance by its width.
void ApplyGoldLook(RenderedFont& font, int outline);

} // namespace bitmapfont
