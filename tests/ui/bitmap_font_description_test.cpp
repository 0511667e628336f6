/*
 * Checks how the text description of a bitmap font becomes glyph slots, a scale and counts. A
 * table of small descriptions goes through ReadBitmapFont, and one parameterized test compares the
 * font with what each row expects, looking just at the slots the row lists. Two separate tests
 * cover the page size with the vertical adjustment, and the growth of the slot array.
 */
#include "ui/bitmap_font.hpp"

#include "ui/block_bitmap_font.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ui::test::ReadBitmapFont;

// What one slot should hold after the description is read.
struct SlotCheck {
    // Below 256 the slot is the character code itself; from 256 on, slots are handed out in the
    // order of the lines, whatever the code.
    int slot;
    // Values stand in the order ID, x, y, width, height, x offset, y offset, advance. An empty {}
    // expects a slot that no line has filled.
    TBitmapGlyph glyph;
};

struct DescriptionCase {
    const char* name;
    std::string text;
    double scale;
    // Counts the char lines stored, not the slots filled: two lines for code 65 give 2. Characters
    // from code 256 on are counted here and again in numExtraChars.
    std::uint16_t numChars;
    std::uint16_t numExtraChars;
    std::vector<SlotCheck> slots;
};

// googletest finds this by argument-dependent lookup and shows the case's name instead of the
// bytes of the struct.
void PrintTo(const DescriptionCase& c, std::ostream* out) {
    *out << c.name;
}

// Must stay above kCases, whose rows are built from it at start-up. Its count=1 does not limit the
// reading: rows with three char lines expect three characters.
const std::string kHead = "info face=x\ncommon scaleW=256 scaleH=128\npage id=0\nchars count=1\n";

// In the fixed-width row the code is cut to 5 characters, x and y to 4 and the rest to 3, signs
// and spaces included: id=123456 reads 12345, y=-1234 reads -123, xoffset=-123 reads -12 and
// xadvance=7.25 reads 7.2.
const DescriptionCase kCases[] = {
    {"WithoutScaleLineTheFirstLineIsPassedOverWhateverItHolds",
     "char id=66 x=1 width=1\ncommon scaleW=64\nchar id=65 x=3 y=4 width=5 height=6 xoffset=-7 yoffset=8 "
     "xadvance=9\n",
     1.0,
     1,
     0,
     {{65, {65, 3, 4, 5, 6, -7, 8, 9}}, {66, {}}}},
    {"ScaleLineGivesTheScaleAndAnInfoLineMayFollow",
     "scaleF=0.75\ninfo face=x\ncommon scaleW=256\nchar id=65 width=5\n",
     0.75,
     1,
     0,
     {{65, {65, 0, 0, 5, 0, 0, 0, 0}}}},
    {"ScaleLineWithACapitalS", "ScaleF=2\ncommon\nchar id=65\n", 2.0, 1, 0, {}},
    {"ScaleLineInAnotherMixOfCapitalsReadsZero", "SCALEF=2\ncommon\nchar id=65\n", 0.0, 1, 0, {}},
    {"InfoPageAndCharsLinesAreEachOptional",
     "info\ncommon\nchar id=65 width=5\n",
     1.0,
     1,
     0,
     {{65, {65, 0, 0, 5, 0, 0, 0, 0}}}},
    {"ValuesAreReadFromFixedWidthFields",
     kHead + "char id=123456 x=12345 y=-1234 width=1234 height= 12 xoffset=-123 yoffset=+5 xadvance=7.25\n",
     1.0,
     1,
     1,
     {{256, {12345, 1234, -123, 123, 12, -12, 5, 7.2}}}},
    {"AKeyIsFoundAtItsFirstOccurrence",
     kHead + "char id=65 x=7 x=9 width=3 width=4\n",
     1.0,
     1,
     0,
     {{65, {65, 7, 0, 3, 0, 0, 0, 0}}}},
    {"NoNumberAfterAKeyReadsZero",
     kHead + "char id=65 x=abc y= -x width=.5\n",
     1.0,
     1,
     0,
     {{65, {65, 0, 0, 0.5, 0, 0, 0, 0}}}},
    {"ReadingStopsAtTheKerningSection",
     kHead + "char id=65 width=1\nkernings count=1\nchar id=66 width=1\n",
     1.0,
     1,
     0,
     {{65, {65, 0, 0, 1, 0, 0, 0, 0}}, {66, {}}}},
    {"LinesWithoutAPositiveCodeStoreNothing",
     kHead + "char id=0\nchar id=-5 width=3\nchar x=4\nchar id=65\n",
     1.0,
     1,
     0,
     {{0, {}}}},
    {"BelowCode256TheLaterLineWins",
     kHead + "char id=65 width=1\nchar id=65 width=2\n",
     1.0,
     2,
     0,
     {{65, {65, 0, 0, 2, 0, 0, 0, 0}}}},
    {"FromCode256OnEachLineTakesTheNextSlot",
     kHead + "char id=8364 width=1\nchar id=300 width=2\nchar id=8364 width=3\n",
     1.0,
     3,
     3,
     {{256, {8364, 0, 0, 1, 0, 0, 0, 0}},
      {257, {300, 0, 0, 2, 0, 0, 0, 0}},
      {258, {8364, 0, 0, 3, 0, 0, 0, 0}}}},
    {"CarriageReturnsAreDropped",
     "info\r\ncommon scaleW=64\r\nchar id=65 width=12\r\n",
     1.0,
     1,
     0,
     {{65, {65, 0, 0, 12, 0, 0, 0, 0}}}},
    {"ADescriptionThatEndsEarlyHasNoGlyphs", "info\ncommon scaleW=64\n", 1.0, 0, 0, {}},
    {"AnEmptyDescriptionHasNoGlyphs", "", 1.0, 0, 0, {}},
};

class DescriptionCases : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(DescriptionCases, ReadsTheGlyphSlots) {
    const DescriptionCase& c = GetParam();
    const auto font = ReadBitmapFont(c.text);
    EXPECT_EQ(font->ScaleFactor, c.scale);
    EXPECT_EQ(font->NumChars, c.numChars);
    EXPECT_EQ(font->NumExtraChars, c.numExtraChars);
    for (const SlotCheck& check : c.slots) {
        SCOPED_TRACE(check.slot);
        const TBitmapGlyph& glyph = font->Glyph(check.slot);
        EXPECT_EQ(glyph.ID, check.glyph.ID);
        EXPECT_EQ(glyph.xPos, check.glyph.xPos);
        EXPECT_EQ(glyph.yPos, check.glyph.yPos);
        EXPECT_EQ(glyph.width, check.glyph.width);
        EXPECT_EQ(glyph.height, check.glyph.height);
        EXPECT_EQ(glyph.xOffset, check.glyph.xOffset);
        EXPECT_EQ(glyph.yOffset, check.glyph.yOffset);
        EXPECT_EQ(glyph.xAdvance, check.glyph.xAdvance);
    }
}

// The case name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(BitmapFontDescription, DescriptionCases, ::testing::ValuesIn(kCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(BitmapFontDescription, TheCommonLineGivesThePageSizeAndTheAdjustmentMovesEveryGlyphDown) {
    // The adjustment is added to the offset in the description: 4 - 3 = 1.
    const auto font = ReadBitmapFont(kHead + "char id=65 yoffset=4\n", -3);
    EXPECT_EQ(font->TextureW, 256.0);
    EXPECT_EQ(font->TextureH, 128.0);
    EXPECT_EQ(font->Glyph(65).yOffset, 1.0);
}

TEST(BitmapFontDescription, SlotsGrowByAHundredWhenTheExtraCharactersFillThem) {
    // The sizes sit at the edges of the steps: 256 + 150 = 406 slots are just full, 151 extra
    // characters need 506, and 251 go past the 250 that 506 can hold and need 606.
    for (const int extra : {150, 151, 251}) {
        std::string text = kHead;
        for (int i = 0; i < extra; ++i) {
            // Codes from 1000 on all lie above 255, so each line takes an extra slot; with 150 of
            // them the last is code 1149 in slot 405.
            text += "char id=" + std::to_string(1000 + i) + "\n";
        }
        const auto font = ReadBitmapFont(text);
        EXPECT_EQ(font->ArraySize, extra <= 150 ? 406 : extra <= 250 ? 506 : 606) << extra;
        EXPECT_EQ(font->Glyphs.size(), std::size_t(font->ArraySize));
        EXPECT_EQ(font->FindChar("\xCF\xA8"), 256) << "U+03E8, code 1000, came first";
        EXPECT_EQ(font->Glyph(256 + extra - 1).ID, 1000 + extra - 1);
    }
}

} // namespace
