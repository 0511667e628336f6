/*
 * Checks where, in which order and in which state text reaches the screen. Most tests draw through
 * the text functions into a recorder and compare the recorded calls, while the bitmap font tests
 * use a fake font that notes its own calls. A shadowed text is recorded as two passes, shadow
 * first, so the even indices are shadows and the odd ones the text. Expected positions follow from
 * characters 8 wide and 16 high on a screen whose middle is (400, 300). Blend, colour, scale and
 * the text settings are shared state, so several tests also check what a call leaves behind.
 */
#include "common/text_drawing.hpp"

#include "common/fake_bitmap_font.hpp"
#include "common/text_look_fixture.hpp"
#include "platform/draw_fixture.hpp"
#include "platform/fake_font.hpp"

#include <string>
#include <vector>

namespace {

using platform::BlendMode;
using platform::DrawCall;
using platform::DrawOp;
using platform::Rgb;
using platform::test::FakeFont;
using ui::test::FakeBitmapFont;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};

// The game's text look, with the calls and where the text passes stood at hand.
class TextDrawingTest : public common::test::TextLookTest {
protected:
    const std::vector<DrawCall>& Calls() const { return recorder->Calls(); }
    // Where the text passes of the calls so far stood.
    std::vector<platform::Point> TextPositions() const {
        // Only text calls are collected, so glyphs drawn as picture parts by the spaced text
        // functions don't appear and must be read from Calls().
        std::vector<platform::Point> positions;
        for (const DrawCall& call : Calls()) {
            if (call.op == DrawOp::Text) {
                positions.push_back({call.x, call.y});
            }
        }
        return positions;
    }

    const std::shared_ptr<FakeFont>& font = gameFont;
};

// 8 pixels a character, 16 high.
const std::string kText80 = "0123456789";

// The settings as the program starts, taken as the test program loads, before any test can change them.
const float kSettingsAtStart[4] = {textDrawingState().ccShadowTextDepthX,
                                   textDrawingState().ccShadowTextDepthY,
                                   textDrawingState().ccShadowTextAlpha, textDrawingState().ccTextAlpha};

TEST(TextShadowSettings, StartAtOnePixelHalfAlphaAndFullTextAlpha) {
    EXPECT_EQ(kSettingsAtStart[0], 1.0f);
    EXPECT_EQ(kSettingsAtStart[1], 1.0f);
    EXPECT_EQ(kSettingsAtStart[2], 0.5f);
    EXPECT_EQ(kSettingsAtStart[3], 1.0f);
}

// The text alpha replaces the current alpha of 0.3 and stays set after the call, while the blend
// mode and the colour come back. The fixture's shadow depth is 2 pixels each way, hence 102 and
// 52.
TEST_F(TextDrawingTest, ShadowedTextDrawsBlackShadowThenTextAtTextAlphaAndRestoresBlendAndColour) {
    platform::SetColor(kRed.red, kRed.green, kRed.blue);
    platform::SetAlpha(0.3f);
    platform::SetBlend(BlendMode::Solid);
    textDrawingState().ccTextAlpha = 0.5f;
    ccShadowText(100.0f, 50.0f, "Hi", 0);
    ASSERT_EQ(Calls().size(), 2u);
    const DrawCall& shadow = Calls()[0];
    EXPECT_EQ(shadow.text, "Hi");
    EXPECT_EQ(shadow.x, 102.0f);
    EXPECT_EQ(shadow.y, 52.0f);
    EXPECT_EQ(shadow.state.color, kBlack);
    EXPECT_FLOAT_EQ(shadow.state.alpha, 0.4f);
    EXPECT_EQ(shadow.state.blend, BlendMode::Alpha);
    const DrawCall& text = Calls()[1];
    EXPECT_EQ(text.x, 100.0f);
    EXPECT_EQ(text.y, 50.0f);
    EXPECT_EQ(text.state.color, kRed);
    EXPECT_FLOAT_EQ(text.state.alpha, 0.5f);
    EXPECT_EQ(text.state.blend, BlendMode::Alpha);
    EXPECT_EQ(platform::GetBlend(), BlendMode::Solid);
    EXPECT_EQ(platform::GetColor(), kRed);
    EXPECT_FLOAT_EQ(platform::GetAlpha(), 0.5f);
}

// Ten characters are 80 wide, so the text starts at 100 - 40 = 60. The last position is the
// text's, since the shadow is drawn before it.
TEST_F(TextDrawingTest, ShadowedTextCentresOnXByItsWidth) {
    ccShadowText(100.0f, 0.0f, kText80, 1);
    EXPECT_EQ(TextPositions().back().x, 60.0f);
}

// Without a shadow the text alpha is not applied and the caller's alpha and blend are used as they
// are.
TEST_F(TextDrawingTest, PlainTextLeavesTheStateAlone) {
    platform::SetColor(kRed.red, kRed.green, kRed.blue);
    platform::SetAlpha(0.3f);
    ccDrawText("Hi", 5.0f, 6.0f, 0, 0);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_FLOAT_EQ(Calls()[0].state.alpha, 0.3f);
    EXPECT_EQ(Calls()[0].state.blend, BlendMode::Solid);
    EXPECT_FLOAT_EQ(platform::GetAlpha(), 0.3f);
}

// Rounding is floor(x + 0.5), so -2.5 goes up to -2 and not away from zero to -3. With a shadow
// both passes land on whole pixels, still 2 apart.
TEST_F(TextDrawingTest, WholePixelFlagRoundsHalfUp) {
    struct Case {
        float x, y, expectedX, expectedY;
    };
    for (const Case c : {Case{10.5f, 20.49f, 11.0f, 20.0f}, Case{-2.5f, 0.0f, -2.0f, 0.0f}}) {
        recorder->Clear();
        ccDrawText("a", c.x, c.y, 0, 1);
        ASSERT_EQ(Calls().size(), 1u);
        EXPECT_EQ(Calls()[0].x, c.expectedX) << c.x;
        EXPECT_EQ(Calls()[0].y, c.expectedY) << c.y;
    }
    recorder->Clear();
    ccDrawText("a", 10.5f, 20.49f, 1, 1);
    EXPECT_EQ(TextPositions(), (std::vector<platform::Point>{{13.0f, 22.0f}, {11.0f, 20.0f}}));
}

TEST_F(TextDrawingTest, AlignmentPutsTheLeftEdgeCentreOrRightEndAtXAndOtherCodesDrawNothing) {
    struct Case {
        int alignment;
        float expectedX;
    };
    for (const Case c : {Case{0, 200.0f}, Case{1, 160.0f}, Case{2, 120.0f}}) {
        recorder->Clear();
        ccDrawTextAligned(kText80, 200.0f, 10.0f, 0, c.alignment, 0);
        ASSERT_EQ(Calls().size(), 1u) << c.alignment;
        EXPECT_EQ(Calls()[0].x, c.expectedX) << c.alignment;
    }
    recorder->Clear();
    // The shadow flag is on here, so an unknown code must suppress the shadow pass as well as the
    // text.
    for (const int alignment : {3, -1, 4}) {
        ccDrawTextAligned(kText80, 200.0f, 10.0f, 1, alignment, 0);
    }
    EXPECT_TRUE(Calls().empty());
}

// At scale 2 the 80 pixel text is 160 wide and starts at 400 - 80 = 320. The height grows from 16
// to 32, so y moves up by half the growth, from 100 to 92, and the middle stays where it was.
TEST_F(TextDrawingTest, CentringScalesTheWidthAndKeepsTheScaledMiddle) {
    platform::SetScale(2.0f, 2.0f);
    ccDrawTextCentred(kText80, 400.0f, 100.0f, 0, 0);
    ccDrawTextCentre(kText80, 100.0f, 0, 0);
    const float middleKept = 100.0f - (16.0f * 2.0f - 16.0f) / 2.0f;
    EXPECT_EQ(TextPositions(), (std::vector<platform::Point>{{320.0f, middleKept}, {320.0f, middleKept}}));
}

// The unscaled width of 80 is taken off even at scale 2: 700 - 80 = 620. Rounding comes after
// that, so 620.4 becomes 620 and 100.5 becomes 101.
TEST_F(TextDrawingTest, RightAlignmentIgnoresTheScale) {
    platform::SetScale(2.0f, 2.0f);
    ccDrawTextRight(kText80, 700.0f, 100.0f, 0, 0);
    ccDrawTextRight(kText80, 700.4f, 100.5f, 0, 1);
    EXPECT_EQ(TextPositions(), (std::vector<platform::Point>{{620.0f, 100.0f}, {620.0f, 101.0f}}));
}

// "abc" is 24 by 16, so it starts at 400 - 12 = 388 and 300 - 8 = 292, with the scale of 2 left
// out of the sum.
TEST_F(TextDrawingTest, CentreAllUsesWholeUnscaledHalves) {
    platform::SetScale(2.0f, 2.0f);
    ccDrawTextCentreAll("abc", 0, 0);
    EXPECT_EQ(TextPositions(), (std::vector<platform::Point>{{388.0f, 292.0f}}));
}

TEST_F(TextDrawingTest, CentredRoundXRoundsXOnly) {
    ccDrawTextCentredRoundX("abc", 100.0f, 10.25f, 0);
    EXPECT_EQ(TextPositions(), (std::vector<platform::Point>{{88.0f, 10.25f}}));
}

// Each line is drawn with its shadow before the next one starts. The colour must return to red
// after every shadow, or the second line would come out black. A line height of 0 means the font's
// own 16, so the second line is at 10 + 16 = 26, and any other value, such as 30, is the step
// itself.
TEST_F(TextDrawingTest, WrappedShadowTextStepsByTheFontHeightAndCentresEachLine) {
    platform::SetColor(kRed.red, kRed.green, kRed.blue);
    ccShadowTextWrapped(100.0f, 10.0f, {"ab", "abcd"}, 1, 0);
    EXPECT_EQ(TextPositions(),
              (std::vector<platform::Point>{{94.0f, 12.0f}, {92.0f, 10.0f}, {86.0f, 28.0f}, {84.0f, 26.0f}}));
    EXPECT_EQ(Calls()[3].state.color, kRed);
    EXPECT_EQ(platform::GetBlend(), BlendMode::Solid);
    recorder->Clear();
    ccShadowTextWrapped(0.0f, 0.0f, {"a", "b"}, 0, 30);
    EXPECT_EQ(TextPositions()[3].y, 30.0f);
}

// Lines are 25 apart whatever the font's height, so three lines ending at 300.7 start at 250.7,
// and the fraction is dropped rather than rounded. The given font is selected and stays so, and
// the text is drawn in white instead of the current red.
TEST_F(TextDrawingTest, MultiLineTextRaisesTheBlockSoItsLastLineStandsAtY) {
    platform::SetImageFont(nullptr);
    platform::SetColor(kRed.red, kRed.green, kRed.blue);
    textDrawingState().ccTextAlpha = 0.75f;
    vlDrawMultiLineText("a\r\nb\nc", 10.0f, 300.7f, font, 1, 1, 0, 0);
    const std::vector<platform::Point> positions = TextPositions();
    ASSERT_EQ(positions.size(), 6u) << "every line shadowed";
    EXPECT_EQ(positions[1].y, 250.0f);
    EXPECT_EQ(positions[3].y, 275.0f);
    EXPECT_EQ(positions[5].y, 300.0f);
    EXPECT_EQ(Calls()[1].text, "a");
    EXPECT_EQ(Calls()[1].state.color, (Rgb{255, 255, 255}));
    EXPECT_EQ(platform::GetImageFont(), font);
    EXPECT_FLOAT_EQ(platform::GetAlpha(), 0.75f);
}

// An x of -1 is a signal and not a position: each line is centred on 400 by its own width, so
// "ab", 16 wide, starts at 392. An empty line still takes its 25 pixels.
TEST_F(TextDrawingTest, MultiLineTextAtMinusOneCentresEveryLineOnTheScreenWhateverTheAlignment) {
    vlDrawMultiLineText("ab\n\nabcd", -1.0f, 100.0f, font, 0, 0, 0, 3);
    const std::vector<platform::Point> positions = TextPositions();
    ASSERT_EQ(positions.size(), 6u) << "the empty line is drawn too";
    EXPECT_EQ(positions[1], (platform::Point{392.0f, 100.0f}));
    EXPECT_EQ(positions[3], (platform::Point{400.0f, 125.0f}));
    EXPECT_EQ(positions[5], (platform::Point{384.0f, 150.0f}));
}

// The call must return before it selects the font or sets the colour, since an empty text may not
// disturb the drawing state.
TEST_F(TextDrawingTest, EmptyMultiLineTextChangesNothing) {
    platform::SetImageFont(nullptr);
    platform::SetColor(kRed.red, kRed.green, kRed.blue);
    vlDrawMultiLineText("", 10.0f, 10.0f, font, 1, 0, 0, 0);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(platform::GetImageFont(), nullptr);
    EXPECT_EQ(platform::GetColor(), kRed);
}

// The indices are A 0, euro sign 1, B 2, space 3 and C 4. B therefore stands one advance and 2 x 3
// pixels along, and C three advances and 4 x 3. The literal is split after \xAC because B is a hex
// digit and would be read as part of the escape.
TEST_F(TextDrawingTest, SpacedTextMovesTheNthCharacterNTimesTheSpacingAndSkipsMissingGlyphs) {
    // The euro sign has no glyph: no advance, but it still takes an index. The space has no picture.
    ccDrawTextSpaced("A\xE2\x82\xAC"
                     "B C",
                     100.5f, 20.0f, 3);
    ASSERT_EQ(Calls().size(), 3u);
    const float offset = float(FakeFont::kOffsetX);
    const float advance = float(FakeFont::kAdvance);
    EXPECT_EQ(Calls()[0].op, DrawOp::ImageRect);
    EXPECT_EQ(Calls()[0].x, 100.5f + offset);
    EXPECT_EQ(Calls()[0].y, 20.0f);
    EXPECT_EQ(Calls()[0].handle, (platform::Point{0.0f, 0.0f}));
    EXPECT_EQ(Calls()[0].source,
              (platform::Rect{0.0f, 0.0f, float(FakeFont::kBlockWidth), float(FakeFont::kBlockHeight)}));
    EXPECT_EQ(Calls()[1].x, 100.5f + advance + offset + 2 * 3);
    EXPECT_EQ(Calls()[2].x, 100.5f + 3 * advance + offset + 4 * 3);
    recorder->Clear();
    // Only x is rounded here; y stays at 20.5. The glyphs are 112 - 101 = 11 apart, an advance of
    // 8 plus the spacing of 3.
    ccDrawTextSpacedRounded("AB", 100.5f, 20.5f, 3);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].x, 101.0f);
    EXPECT_EQ(Calls()[0].y, 20.5f);
    EXPECT_EQ(Calls()[1].x, 112.0f);
}

// Spacing is added in screen pixels after turning and scaling, so B is 5 to the right even though
// the pen itself runs downwards.
TEST_F(TextDrawingTest, SpacedTextTurnsAndScalesThePenButNotTheSpacing) {
    platform::SetRotation(90.0f);
    platform::SetScale(2.0f, 2.0f);
    ccDrawTextSpaced("AB", 0.0f, 0.0f, 5);
    ASSERT_EQ(Calls().size(), 2u);
    // Turned a quarter clockwise, the pen runs down the screen and the glyph's offset with it.
    EXPECT_NEAR(Calls()[1].x, 5.0f, 1e-4);
    EXPECT_NEAR(Calls()[1].y, 2.0f * float(FakeFont::kAdvance + FakeFont::kOffsetX), 1e-4);
}

// The font's own width for four characters is 40, so x arrives already moved to 100 - 20 = 80.
// Both passes get the same position and differ only in the shadow flag, which leaves the shadow's
// offset to the font.
TEST_F(TextDrawingTest, BitmapTextDrawsTheShadowPassThenTheTextOnWholePixels) {
    FakeBitmapFont bitmap;
    vlDrawBitmapText("abcd", 100.0f, 50.0f, bitmap, 1, 0, 1, 1);
    ASSERT_EQ(bitmap.calls.size(), 2u);
    for (int pass = 0; pass < 2; ++pass) {
        const FakeBitmapFont::Call& call = bitmap.calls[pass];
        EXPECT_EQ(call.text, "abcd");
        EXPECT_EQ(call.x, 80.0) << "half of the font's own width";
        EXPECT_EQ(call.y, 50.0);
        EXPECT_TRUE(call.centreX);
        EXPECT_FALSE(call.right);
        EXPECT_EQ(call.roundX, 1);
        EXPECT_EQ(call.roundY, 1);
        EXPECT_EQ(call.shadow, pass == 0 ? 1 : 0);
        EXPECT_EQ(call.centreY, 0);
    }
    bitmap.calls.clear();
    vlDrawBitmapText("abcd", 100.0f, 50.0f, bitmap, 0, 1, 0, 0);
    ASSERT_EQ(bitmap.calls.size(), 1u);
    EXPECT_EQ(bitmap.calls[0].x, 100.0);
    EXPECT_TRUE(bitmap.calls[0].right);
    bitmap.calls.clear();
    // An empty text draws nothing; with the shadow flag the alpha is left at the text alpha all the same.
    textDrawingState().ccTextAlpha = 0.75f;
    for (const int shadow : {1, 0}) {
        // The alpha is set anew in each round, so the value read afterwards comes from this call
        // and not from the round before.
        platform::SetAlpha(0.3f);
        vlDrawBitmapText("", 100.0f, 50.0f, bitmap, 0, 0, shadow, 0);
        EXPECT_TRUE(bitmap.calls.empty());
        EXPECT_EQ(platform::CurrentDrawState().alpha, shadow != 0 ? 0.75f : 0.3f) << shadow;
    }
}

// Moving up puts the last of three lines at y, so the first is at 100 - 2 x 25 = 50; otherwise a
// height of 15 lifts the block by just that much, to 85. For x = 10, "bb" is 20 wide and starts at
// 10 - 10 = 0.
TEST_F(TextDrawingTest, BitmapMultiLineTextPlacesItsLines25Apart) {
    struct Case {
        float x;
        int moveUp, height;
        double firstY;
    };
    for (const Case c : {Case{10.0f, 1, 0, 50.0}, Case{10.0f, 0, 15, 85.0}, Case{10.0f, 0, 0, 100.0},
                         Case{-1.0f, 0, 0, 100.0}}) {
        FakeBitmapFont bitmap;
        vlDrawMultiLineTextBitmapFont("a\nbb\nc", c.x, 100.0f, bitmap, c.moveUp, 1, 0, c.height);
        ASSERT_EQ(bitmap.calls.size(), 3u);
        EXPECT_EQ(bitmap.calls[0].y, c.firstY) << c.moveUp << " " << c.height;
        EXPECT_EQ(bitmap.calls[2].y, c.firstY + 50.0);
        const bool centred = c.x == -1.0f;
        EXPECT_EQ(bitmap.calls[1].centreX, centred);
        EXPECT_EQ(bitmap.calls[1].x, centred ? 400.0 : 0.0) << "centred on the screen, or by half its width";
    }
}

// Reset goes back to the values of a program start, with a depth of 1, and not to the depth of 2
// that the fixture sets.
TEST_F(TextDrawingTest, ResetGivesBackTheShadowAndTextAlphaOfAFreshGame) {
    ccShadowTextSet(3.0f, 4.0f, 0.25f);
    textDrawingState().ccTextAlpha = 0.4f;
    textDrawingState().Reset();
    EXPECT_EQ(textDrawingState().ccShadowTextDepthX, 1.0f);
    EXPECT_EQ(textDrawingState().ccShadowTextDepthY, 1.0f);
    EXPECT_EQ(textDrawingState().ccShadowTextAlpha, 0.5f);
    EXPECT_EQ(textDrawingState().ccTextAlpha, 1.0f);
}

} // namespace
