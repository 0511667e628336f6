/*
 * Loads the face at the wanted size, then turns each requested character into a SheetGlyph
 * measured from the line's top. One missing character stops the whole font.
 */
#include "glyph_render.hpp"

#include "platform/font.hpp"

#include <stdexcept>
#include <string>

namespace bitmapfont {

RenderedFont RenderFont(std::vector<std::uint8_t> faceBytes, const int pixelSize,
                        const std::vector<char32_t>& codes) {
    const auto face = platform::LoadTrueTypeFont(std::move(faceBytes), pixelSize);
    if (!face)
        throw std::runtime_error("not a font file");
    // The description later states the requested size, so a face that settled on another one is
    // refused.
    if (face->PixelSize() != pixelSize)
        throw std::runtime_error("the face refuses the size " + std::to_string(pixelSize));
    RenderedFont font;
    font.line = {face->LineHeight(), face->Ascender()};
    for (const char32_t code : codes) {
        const platform::Glyph* glyph = face->GlyphFor(code);
        if (!glyph)
            throw std::runtime_error("the face has no character " + std::to_string(unsigned(code)));
        SheetGlyph sheetGlyph;
        sheetGlyph.code = code;
        sheetGlyph.pixmap = glyph->pixmap;
        sheetGlyph.advance = glyph->advance;
        if (!glyph->pixmap.Empty()) {
            sheetGlyph.xOffset = glyph->offsetX;
            // The face measures up from the baseline and the sheet down from the line's top: with
            // a base of 20 and an offsetY of 15, the picture starts 5 pixels down.
            sheetGlyph.yOffset = font.line.base - glyph->offsetY;
        }
        font.glyphs.push_back(std::move(sheetGlyph));
    }
    return font;
}

} // namespace bitmapfont
