#pragma once

#include "platform/draw_geometry.hpp"

#include <string>
#include <vector>

namespace platform {

class Font;
struct Glyph;

// One glyph picture of a laid-out line of text.
struct PlacedGlyph {
    Glyph* glyph = nullptr; // its image is made on first use
    Quad quad;
};

// Lays out a line with (x, y) the top-left corner of the line: pen advances and glyph offsets are turned and
// scaled with the state. Characters the face lacks are skipped without advancing; glyphs without pixels
// (a space) only advance.
std::vector<PlacedGlyph> LayoutText(Font& font, const std::string& utf8, float x, float y,
                                    const DrawState& state);

} // namespace platform
