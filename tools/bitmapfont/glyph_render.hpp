#pragma once

#include "font_sheet.hpp"

#include <cstdint>
#include <vector>

namespace bitmapfont {

// The characters of one face at one size, ready to pack.
struct RenderedFont {
    std::vector<SheetGlyph> glyphs;
    LineMetrics line;
};

// Renders the characters, in the order given, from the TrueType face in `faceBytes` at the pixel size:
// white pictures whose alpha is the coverage, so the game can tint them. Throws std::runtime_error when
// the bytes are no face or the face lacks one of the characters.
RenderedFont RenderFont(std::vector<std::uint8_t> faceBytes, int pixelSize,
                        const std::vector<char32_t>& codes);

} // namespace bitmapfont
