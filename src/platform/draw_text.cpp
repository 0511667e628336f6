/*
 * Turns a line of UTF-8 into one placed quad per glyph with pixels, moving a pen along an unturned
 * line and leaving scale, turn and origin to one shared Placement.
 */
#include "platform/draw_text.hpp"

#include "platform/font.hpp"
#include "platform/image.hpp"
#include "platform/text.hpp"

namespace platform {

namespace {

// The image stays in the glyph, so later layouts reuse it.
Image& GlyphImage(Glyph& glyph) {
    if (!glyph.image) {
        glyph.image = Image::Create(glyph.pixmap, 1, kImageFiltered);
        glyph.image->SetHandle(0.0f, 0.0f);
    }
    return *glyph.image;
}

} // namespace

std::vector<PlacedGlyph> LayoutText(Font& font, const std::string& utf8, float x, float y,
                                    const DrawState& state) {
    std::vector<PlacedGlyph> placed;
    const Placement placement(x, y, state);
    const float baseline = float(font.Ascender());
    float pen = 0.0f;
    for (const char32_t code : DecodeUtf8(utf8)) {
        Glyph* glyph = font.GlyphFor(code);
        if (!glyph)
            continue;
        if (!glyph->pixmap.Empty()) {
            const Image& image = GlyphImage(*glyph);
            const float left = pen + float(glyph->offsetX);
            // offsetY counts upwards from the baseline while y grows downwards: ascender 12 and
            // offsetY 9 put the picture's top at 3.
            const float top = baseline - float(glyph->offsetY);
            placed.push_back({glyph, PlaceRect(placement, left, top, left + float(image.Width()),
                                               top + float(image.Height()))});
        }
        pen += float(glyph->advance);
    }
    return placed;
}

} // namespace platform
