#pragma once

#include "platform/pixmap.hpp"

#include <optional>
#include <string>
#include <vector>

namespace bitmapfont {

// One character of a bitmap font: its picture, where that picture sits against the pen and the line's
// top, and where it lies on the page.
struct SheetGlyph {
    char32_t code = 0;
    platform::Pixmap pixmap; // empty for a blank character such as the space
    int xOffset = 0;         // pen to the picture's left edge
    int yOffset = 0;         // line top to the picture's top edge, positive down
    int advance = 0;         // pen movement to the next character
    int x = 0;               // picture's top-left corner on the page
    int y = 0;
};

// The line a font's characters share: its height and the baseline's distance from its top.
struct LineMetrics {
    int height = 0;
    int base = 0;
};

// A bitmap font laid out on one page: the glyphs placed without overlap, and the page and the text
// description the game's bitmap-font reader takes.
class FontSheet {
public:
    // Places the glyphs on the smallest power-of-two page (never taller than wide) they fit on, with `gap`
    // clear pixels around each picture so filtered drawing never bleeds a neighbour in; nothing when they
    // do not fit a 2048 x 2048 page. Placement depends on the glyphs alone, so the same font gives the
    // same page every time.
    static std::optional<FontSheet> Pack(std::vector<SheetGlyph> glyphs, LineMetrics line, int gap);

    int PageWidth() const { return pageWidth_; }
    int PageHeight() const { return pageHeight_; }
    const std::vector<SheetGlyph>& Glyphs() const { return glyphs_; }

    // The page: every glyph picture at its place on clear pixels of the given colour.
    platform::Pixmap Page(std::uint32_t clearColour) const;

    // The description: an info line, the common line, the page and chars lines, then one line per
    // character with every value in a field of the width the reader takes.
    std::string Description(const std::string& face, int size, const std::string& pageName) const;

    // What does not fit the description's fixed-width fields, or nothing when every value does.
    std::optional<std::string> FieldProblem() const;

private:
    FontSheet(std::vector<SheetGlyph> glyphs, LineMetrics line, int gap, int pageWidth, int pageHeight);

    std::vector<SheetGlyph> glyphs_;
    LineMetrics line_;
    int gap_ = 0;
    int pageWidth_ = 0;
    int pageHeight_ = 0;
};

} // namespace bitmapfont
