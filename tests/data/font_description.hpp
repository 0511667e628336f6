#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace data_test {

// One character of a bitmap font as the game's reader stores it.
struct FontGlyph {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double xOffset = 0;
    double yOffset = 0;
    double xAdvance = 0;
};

// What the game's bitmap-font reader takes from a ".fnt" description, read by the same rules: 8-bit lines
// ending at LF, NUL or the end, CR dropped; line 1 passed over, an optional "info" line, the common line,
// optional "page" and "chars" lines, then character lines up to a "kerning" line; each value read from a
// fixed number of characters after its key's first occurrence.
struct FontDescription {
    double pageWidth = 0;
    double pageHeight = 0;
    std::map<int, FontGlyph> glyphs;   // by character code; a later line for a code replaces an earlier one
    std::vector<std::string> problems; // what the reader would misread: over-long lines, a scale line
};

FontDescription ReadFontDescription(std::span<const std::uint8_t> bytes);

} // namespace data_test
