#pragma once

#include "platform/pixmap.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Image;

// One rendered character of an image font, placed from the pen position on the baseline.
struct Glyph {
    Pixmap pixmap;                // white, coverage in alpha; empty for a blank glyph such as the space
    int offsetX = 0;              // pen x to the bitmap's left
    int offsetY = 0;              // baseline to the bitmap's top, positive up
    int advance = 0;              // pen movement to the next character
    std::shared_ptr<Image> image; // texture cache the drawing layer fills
};

// A font whose characters are drawn as pictures: the drawing layer's current image font.
class Font {
public:
    virtual ~Font() = default;

    // Null when the face has no glyph for the code point.
    virtual Glyph* GlyphFor(char32_t codePoint) = 0;
    virtual int Ascender() const = 0;
    virtual int Descender() const = 0;
    virtual int LineHeight() const = 0;
    // The height of every text in this font, whatever its characters.
    virtual int Height() const = 0;
    // Sum of the advances of the UTF-8 text's characters; a character the face lacks adds nothing.
    virtual int TextWidth(const std::string& utf8) const = 0;
};

// Style bit asking for smooth glyph images (filtered and mipmapped textures); the game's fonts use it.
constexpr int kSmoothFontStyle = 4;

class TrueTypeFont;

// The bytes of a font file, shared by every font opened from them.
using FontBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// Opens a TrueType (or other FreeType) face from the bytes, which the font holds for its whole life, at
// the pixel height given, or the largest smaller one the face accepts. Null when the bytes are no font
// or no size from pixelSize down to 1 can be set.
std::shared_ptr<TrueTypeFont> LoadTrueTypeFont(FontBytes bytes, int pixelSize, int style = kSmoothFontStyle);
std::shared_ptr<TrueTypeFont> LoadTrueTypeFont(std::vector<std::uint8_t> bytes, int pixelSize,
                                               int style = kSmoothFontStyle);

// An image font rendered from a FreeType face at one pixel size; glyphs are rendered anti-aliased on
// first use and kept.
class TrueTypeFont final : public Font {
public:
    ~TrueTypeFont() override;
    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    Glyph* GlyphFor(char32_t codePoint) override;
    int Ascender() const override;
    int Descender() const override;
    int LineHeight() const override;
    int Height() const override;
    int TextWidth(const std::string& utf8) const override;

    // The pixel height the face accepted, at most the one asked for.
    int PixelSize() const;
    bool Smooth() const { return (style_ & kSmoothFontStyle) != 0; }

private:
    struct Face;

    TrueTypeFont(std::unique_ptr<Face> face, int style);
    friend std::shared_ptr<TrueTypeFont> LoadTrueTypeFont(FontBytes, int, int);

    const std::unique_ptr<Face> face_;
    const int style_;
};

} // namespace platform
