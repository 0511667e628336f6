/*
 * Checks how text becomes placed glyph quads and how it is measured, with a fake font whose
 * constants let positions be worked out by hand. LayoutText is given its font and state, while
 * TextWidth and TextHeight use the global current font, so the measuring test runs on the fixture
 * that resets the drawing state.
 */
#include "platform/draw_text.hpp"

#include "draw_fixture.hpp"
#include "fake_font.hpp"
#include "platform/image.hpp"

namespace {

using namespace platform;
using platform::test::FakeFont;

TEST(LayoutText, PutsGlyphsOnTheBaselineBelowTheLineTop) {
    FakeFont font;
    const std::vector<PlacedGlyph> glyphs = LayoutText(font, "A B", 100, 50, DrawState{});
    ASSERT_EQ(glyphs.size(), 2u) << "the space only advances";
    // Offset y = ascender: the block's top is the line's top.
    EXPECT_EQ(glyphs[0].quad[0].x, 100 + FakeFont::kOffsetX);
    EXPECT_EQ(glyphs[0].quad[0].y, 50);
    // B is the third character: A and the space have each moved the pen by one advance.
    EXPECT_EQ(glyphs[1].quad[0].x, 100 + 2 * FakeFont::kAdvance + FakeFont::kOffsetX);
    EXPECT_EQ(glyphs[1].quad[2].y, 50 + FakeFont::kBlockHeight);
    ASSERT_NE(glyphs[0].glyph->image, nullptr);
    EXPECT_EQ(glyphs[0].glyph->image->HandleX(), 0.0f);
}

TEST(LayoutText, SkipsMissingCharactersWithoutAdvancingAndScalesAdvances) {
    FakeFont font;
    DrawState state;
    state.scaleX = 2;
    // The three escaped bytes are the euro sign in UTF-8, which the fake font lacks. The literal
    // is split because B is a hexadecimal digit and would otherwise be read as part of the last
    // escape.
    const std::vector<PlacedGlyph> glyphs = LayoutText(font,
                                                       "A\xE2\x82\xAC"
                                                       "B",
                                                       0, 0, state);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_EQ(glyphs[1].quad[0].x, 2 * (FakeFont::kAdvance + FakeFont::kOffsetX));
}

TEST(LayoutText, GlyphImagesAreMadeOnceWithTheirHandleTopLeftEvenUnderTheMidHandleSwitch) {
    ResetDrawState();
    // The switch has to be on while LayoutText makes the images. It goes off again before the
    // assertions, so a failure can't leave it on.
    SetAutoMidHandle(true);
    FakeFont font;
    const auto first = LayoutText(font, "AA", 0, 0, DrawState{});
    SetAutoMidHandle(false);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].glyph->image, first[1].glyph->image);
    EXPECT_EQ(first[0].glyph->image->HandleY(), 0.0f);
}

using TextMeasureTest = platform::test::DrawTest;

TEST_F(TextMeasureTest, MeasuresInTheCurrentFontAndZeroWithoutOne) {
    EXPECT_EQ(TextWidth("abc"), 0);
    EXPECT_EQ(TextHeight(), 0);
    SetImageFont(std::make_shared<FakeFont>());
    EXPECT_EQ(TextWidth("abc"), 3 * FakeFont::kAdvance);
    EXPECT_EQ(TextHeight(), FakeFont::kAscender - FakeFont::kDescender);
}

} // namespace
