/*
 * Lays glyph pictures out on a page, then produces that page and its text description. Pack tries
 * the page sizes in turn and makes a FontSheet only once every picture has a place, so Page and
 * Description use the stored positions as they are. FieldProblem should be asked before
 * Description is used, because Description prints a value that is too wide in full and so breaks
 * the column widths.
 */
#include "font_sheet.hpp"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <utility>

namespace bitmapfont {

namespace {

// Must stay in growing order, since Pack takes the first size that works. Each page has twice the
// area of the one before.
constexpr std::pair<int, int> kPageSizes[] = {{64, 64},     {128, 64},    {128, 128},  {256, 128},
                                              {256, 256},   {512, 256},   {512, 512},  {1024, 512},
                                              {1024, 1024}, {2048, 1024}, {2048, 2048}};

// Shelf packing, tallest pictures first: places every glyph on a page of the size given, or fails.
bool PlaceOnPage(std::vector<SheetGlyph>& glyphs, int width, int height, int gap) {
    // Sorts indexes rather than the glyphs themselves, so the description keeps the order the
    // caller gave. The stable sort leaves pictures of equal height in that order too.
    std::vector<std::size_t> order(glyphs.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return glyphs[a].pixmap.Height() > glyphs[b].pixmap.Height();
    });
    int x = gap;
    int y = gap;
    int shelfHeight = 0;
    for (const std::size_t index : order) {
        SheetGlyph& glyph = glyphs[index];
        // A blank character needs no room on the page, but its position is still set so that no
        // value from an earlier try remains.
        if (glyph.pixmap.Empty()) {
            glyph.x = glyph.y = 0;
            continue;
        }
        // Starts a new shelf when the row is full. On a page 64 wide with a gap of 2, pictures 20
        // wide go to x = 2 and 24; the third would need 46 + 20 + 2 = 68, so it moves down to x =
        // 2.
        if (x + glyph.pixmap.Width() + gap > width) {
            x = gap;
            y += shelfHeight + gap;
            shelfHeight = 0;
        }
        // The width is tested again because a picture may be too wide even for an empty shelf.
        // Positions set before a failure do no harm: the next page size assigns them all anew.
        if (x + glyph.pixmap.Width() + gap > width || y + glyph.pixmap.Height() + gap > height)
            return false;
        glyph.x = x;
        glyph.y = y;
        x += glyph.pixmap.Width() + gap;
        shelfHeight = std::max(shelfHeight, glyph.pixmap.Height());
    }
    return true;
}

// Strings must be passed as c_str(), because the values go on to a C function with variable
// arguments.
std::string Format(const char* format, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// Whether the value's text fits `width` characters, the reader's field for it.
bool FitsField(int value, int width) {
    // A minus sign takes up a character: in a field of 3, -99 fits and -100 does not.
    return std::to_string(value).size() <= std::size_t(width);
}

} // namespace

std::optional<FontSheet> FontSheet::Pack(std::vector<SheetGlyph> glyphs, const LineMetrics line,
                                         const int gap) {
    for (const auto& [width, height] : kPageSizes) {
        if (PlaceOnPage(glyphs, width, height, gap))
            return FontSheet(std::move(glyphs), line, gap, width, height);
    }
    return std::nullopt;
}

FontSheet::FontSheet(std::vector<SheetGlyph> glyphs, const LineMetrics line, const int gap,
                     const int pageWidth, const int pageHeight)
    : glyphs_(std::move(glyphs)), line_(line), gap_(gap), pageWidth_(pageWidth), pageHeight_(pageHeight) {}

platform::Pixmap FontSheet::Page(const std::uint32_t clearColour) const {
    platform::Pixmap page(pageWidth_, pageHeight_, clearColour);
    page.SetHasAlpha(true);
    for (const SheetGlyph& glyph : glyphs_) {
        for (int y = 0; y < glyph.pixmap.Height(); ++y) {
            for (int x = 0; x < glyph.pixmap.Width(); ++x)
                page.WritePixel(glyph.x + x, glyph.y + y, glyph.pixmap.ReadPixel(x, y));
        }
    }
    return page;
}

std::string FontSheet::Description(const std::string& face, const int size,
                                   const std::string& pageName) const {
    std::string text;
    text += Format("info face=\"%s\" size=%d unicode=1 smooth=1 aa=1 padding=0,0,0,0 spacing=%d,%d\n",
                   face.c_str(), size, gap_, gap_);
    text += Format("common lineHeight=%-3d base=%-3d scaleW=%-4d scaleH=%-4d pages=1 packed=0\n",
                   line_.height, line_.base, pageWidth_, pageHeight_);
    text += Format("page id=0 file=\"%s\"\n", pageName.c_str());
    text += Format("chars count=%zu\n", glyphs_.size());
    for (const SheetGlyph& glyph : glyphs_) {
        text += Format("char id=%-5u x=%-4d y=%-4d width=%-3d height=%-3d xoffset=%-3d yoffset=%-3d "
                       "xadvance=%-3d page=0  chnl=15\n",
                       unsigned(glyph.code), glyph.x, glyph.y, glyph.pixmap.Width(), glyph.pixmap.Height(),
                       glyph.xOffset, glyph.yOffset, glyph.advance);
    }
    return text;
}

std::optional<std::string> FontSheet::FieldProblem() const {
    if (!FitsField(pageWidth_, 4) || !FitsField(pageHeight_, 4))
        return "page larger than 9999 pixels";
    for (const SheetGlyph& glyph : glyphs_) {
        // Offsets may be negative, but an advance may not.
        const bool fits = FitsField(glyph.pixmap.Width(), 3) && FitsField(glyph.pixmap.Height(), 3) &&
                          FitsField(glyph.xOffset, 3) && FitsField(glyph.yOffset, 3) &&
                          FitsField(glyph.advance, 3) && glyph.advance >= 0;
        if (!fits)
            return "character " + std::to_string(unsigned(glyph.code)) + " has a metric outside -99..999";
    }
    return std::nullopt;
}

} // namespace bitmapfont
