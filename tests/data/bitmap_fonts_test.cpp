#include "data/game_data_fixture.hpp"
#include "platform/image.hpp"

#include <string>

namespace {

using BitmapFontData = GameDataTest;

// Latin-1 as the text table may use it: printable ASCII and the letters and signs from 161 on, less the
// soft hyphen.
bool ShippedCharacter(const int code) {
    return (code >= 32 && code <= 126) || (code >= 161 && code <= 255 && code != 173);
}

TEST_F(BitmapFontData, EveryFontReadsWithTheGamesReaderAndHoldsItsCharactersOnItsPage) {
    for (const auto& [name, font] : Fonts()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(font && font->Image);
        EXPECT_EQ(font->ScaleFactor, 1.0);
        EXPECT_EQ(font->TextureW, double(font->Image->Width()));
        EXPECT_EQ(font->TextureH, double(font->Image->Height()));
        for (int code = 1; code < TBitmapFont::kFirstExtraSlot; ++code) {
            const TBitmapGlyph& glyph = font->Glyph(code);
            EXPECT_EQ(glyph.ID != 0, ShippedCharacter(code)) << "character " << code;
            const bool onPage = glyph.xPos >= 0.0 && glyph.yPos >= 0.0 &&
                                glyph.xPos + glyph.width <= double(font->Image->Width()) &&
                                glyph.yPos + glyph.height <= double(font->Image->Height());
            EXPECT_TRUE(onPage) << "character " << code << " lies outside its page";
        }
        EXPECT_GT(font->Glyph(' ').xAdvance, 0.0) << "the space must move the pen";
    }
}

// The line height of every label, list and message is measured on these six letters; with one of them
// missing the height shrinks, and with a single one left it is that glyph's height alone.
TEST_F(BitmapFontData, EveryFontHoldsTheSixMeasuringLetters) {
    for (const auto& [name, font] : Fonts()) {
        for (const char letter : font->TestString) {
            EXPECT_GT(font->Glyph(font->SlotOf(char32_t(letter))).height, 0.0) << name << " lacks " << letter;
        }
        EXPECT_GT(font->StringHeight(font->TestString), 0.0) << name;
    }
}

} // namespace
