#pragma once

#include "common/bitmap_font_face.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Image;
class Stream;
} // namespace platform

// One glyph slot of a bitmap font: the character code held there, its rectangle on the page and how it
// sits on the pen. Sizes, offsets and advances are in page pixels.
struct TBitmapGlyph {
    int ID = 0;
    double xPos = 0.0;
    double yPos = 0.0;
    double width = 0.0;
    double height = 0.0;
    double xOffset = 0.0;
    double yOffset = 0.0; // with the vertical adjustment of Create already in
    double xAdvance = 0.0;
};

// A font whose glyphs are rectangles of one page image, listed in a ".fnt" description. The game's five
// bitmap fonts are shared by every label and widget that draws with them.
class TBitmapFont : public TBitmapFontFace {
public:
    // Slot c holds character c below 256; characters from 256 on fill the slots from 256 in the order the
    // description lists them. Slot 0 stays empty: the glyph of a character the font lacks.
    static constexpr int kFirstExtraSlot = 256;
    static constexpr int kInitialSlots = 406;
    static constexpr int kSlotsAddedAtOnce = 100;

    TBitmapFont();

    // Loads stem + imageExt as the page (handle at its top-left corner) and reads stem + ".fnt", with
    // yAdjust added to every glyph's vertical offset. Switches the drawing layer's automatic mid handles
    // off for good. A missing page or description is fatal. `unused` has no effect.
    static std::shared_ptr<TBitmapFont> Create(const std::string& stem, int imageFlags, int unused,
                                               int yAdjust, const std::string& imageExt);

    // Reads a ".fnt" description into the glyph slots, replacing the scale factor. A malformed description
    // is no error: missing values read 0 and lines without a positive character code store nothing.
    int ReadDescription(platform::Stream& stream, int yAdjust);

    // Bytes of texture memory the page takes, each side rounded up to a power of two.
    int CalcVRAM() const;
    int Draw(const std::string& text, double x, double y, bool centreX, bool right, int roundX, int roundY,
             int shadow, int centreY) override;
    // 0 left at x, 1 centred on x, 2 right end at x, 3 centred on x and y; any other draws nothing.
    int DrawAligned(const std::string& text, double x, double y, int alignment, int roundX, int roundY,
                    int shadow);
    // The shadow pass, then the text.
    int DrawAlignedWithShadow(const std::string& text, double x, double y, int alignment, int roundX,
                              int roundY);
    // The lines lineHeight apart (0: the height of TestString, truncated); centreY centres the block on y.
    int DrawStringArray(const std::vector<std::string>& lines, double x, double y, bool centreX, bool right,
                        int roundX, int roundY, int shadow, int lineHeight, int centreY);
    int ExpandArrays();
    // The extra slot (from 256 on, lowest first) holding the first character of the text; 0 when none does.
    int FindChar(const std::string& character) const;
    // Drops the page; nothing is drawn afterwards.
    int Kill();
    int Precache();
    int ResetHandle();
    // The line height when measured on TestString: the summed heights of the glyphs that have one, divided
    // by one less than their number (a single such glyph gives its own height), times ScaleFactor.
    double StringHeight(const std::string& text) const;
    double StringWidth(const std::string& text) const override;
    // The longest leading part of the text whose width stays within maxWidth x ScaleFactor.
    std::string TruncateString(const std::string& text, int maxWidth) const;

    // The slot that draws the character: the code itself below 256, else the extra slot holding it, 0 when
    // none does.
    int SlotOf(char32_t code) const;
    // Whether the description gave the character a glyph of its own (a space has one, though it draws
    // nothing); a character without one would draw as nothing at all.
    bool HasGlyph(char32_t code) const;
    const TBitmapGlyph& Glyph(int slot) const { return Glyphs[std::size_t(slot)]; }

    // Selects the divisor of StringHeight: one less than the number of measured glyphs, as the game's line
    // heights were laid out with.
    static inline int UseBuggedStringHeight = 1;

    double CharGap = 0.0; // extra pen advance after every character, in page pixels
    int ChangeHandle = 0; // not 0: alignment shifts go into the handle instead of the position
    double HandleX = 0.0; // the handle accumulated while ChangeHandle is on
    double HandleY = 0.0;
    double ScaleFactor = 1.0; // every size, offset, advance and measure is multiplied by it
    std::string TestString = "ABCXYZ";
    int ArraySize = kInitialSlots;
    std::vector<TBitmapGlyph> Glyphs; // ArraySize slots
    std::shared_ptr<platform::Image> Image;
    std::uint16_t NumChars = 0;      // character lines stored
    std::uint16_t NumExtraChars = 0; // of which with a code of 256 or more
    double TextureW = 0.0;           // the page size the description states; nothing reads it
    double TextureH = 0.0;

private:
    int FindExtraSlot(char32_t code) const;
    void StoreGlyph(const std::string& line, int yAdjust);
    void DrawGlyph(const TBitmapGlyph& glyph, double left, double top, int roundX, int roundY, float ex,
                   float ey) const;
};
