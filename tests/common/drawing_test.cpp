/*
 * Runs the drawing helpers against a recorder and checks the calls they make, the state each call
 * was drawn in and the state left afterwards. Many tests first set a distinctive caller's state,
 * call one helper, then read the recorded calls by index, so both the number and the order of
 * calls matter. The fixture supplies a plain 40 by 20 picture and a ten-frame digit strip. The
 * last test stands apart: it checks input flushing and draws nothing.
 */
#include "common/drawing.hpp"

#include "common/input.hpp"
#include "common/shadow.hpp"
#include "platform/draw_fixture.hpp"
#include "platform/image.hpp"

#include <vector>

namespace {

using platform::BlendMode;
using platform::DrawCall;
using platform::DrawOp;
using platform::Rgb;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};

class DrawingTest : public platform::test::DrawTest {
protected:
    // The flip setting is global, so a test that changes it would otherwise affect the ones that
    // run after it.
    void SetUp() override { savedFlipSync = ccFlipSync(); }
    void TearDown() override { ccFlipSync() = savedFlipSync; }
    // A caller's state that the helpers must either keep or replace as their contract says.
    static void SetCallerState() {
        // Red at half alpha differs from the white at full alpha that several helpers leave
        // behind, so it is visible whether a helper kept or replaced the caller's state.
        platform::SetColor(kRed.red, kRed.green, kRed.blue);
        platform::SetAlpha(0.5f);
        platform::SetBlend(BlendMode::Solid);
    }
    const std::vector<DrawCall>& Calls() const { return recorder->Calls(); }
    static void ExpectState(const Rgb color, const float alpha, const BlendMode blend) {
        EXPECT_EQ(platform::GetColor(), color);
        EXPECT_FLOAT_EQ(platform::GetAlpha(), alpha);
        EXPECT_EQ(platform::GetBlend(), blend);
    }

    std::shared_ptr<platform::Image> image = platform::Image::Create(platform::Pixmap(40, 20));
    // Ten 16-pixel frames, the digits 0..9.
    std::shared_ptr<platform::Image> digits = platform::Image::Create(platform::Pixmap(160, 8), 10);
    int savedFlipSync = 0;
};

TEST_F(DrawingTest, ImageWithShadowDrawsBlackCopyThenTheImageWhiteAtFullAlphaAndLeavesWhite) {
    SetCallerState();
    const TShadow shadow(3.0f, 4.0f, 0.4f);
    ccDrawImage(*image, 100.0f, 50.0f, &shadow);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].op, DrawOp::Image);
    // The shadow comes first so that the picture covers it, moved by the shadow's offset: 100 + 3
    // and 50 + 4.
    EXPECT_EQ(Calls()[0].x, 103.0f);
    EXPECT_EQ(Calls()[0].y, 54.0f);
    EXPECT_EQ(Calls()[0].state.color, kBlack);
    EXPECT_FLOAT_EQ(Calls()[0].state.alpha, 0.4f);
    EXPECT_EQ(Calls()[1].x, 100.0f);
    EXPECT_EQ(Calls()[1].frame, 0);
    EXPECT_EQ(Calls()[1].state.color, kWhite);
    EXPECT_EQ(Calls()[1].state.alpha, 1.0f);
    // The caller's red and half alpha are not restored; code that draws after a shadowed image
    // must set its own colour.
    ExpectState(kWhite, 1.0f, BlendMode::Solid);
}

TEST_F(DrawingTest, ImageWithoutShadowDrawsOnceInTheCallersState) {
    SetCallerState();
    ccDrawImage(*image, 10.0f, 20.0f);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].state.color, kRed);
    ExpectState(kRed, 0.5f, BlendMode::Solid);
}

TEST_F(DrawingTest, RectWithShadowKeepsTheCallersColourButDrawsAndLeavesFullAlpha) {
    SetCallerState();
    const TShadow shadow(2.0f, 2.0f, 0.6f);
    ccDrawRect(10.0f, 20.0f, 30.0f, 40.0f, &shadow);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].op, DrawOp::Rect);
    EXPECT_TRUE(Calls()[0].filled);
    EXPECT_EQ(Calls()[0].x, 12.0f);
    EXPECT_EQ(Calls()[0].y, 22.0f);
    EXPECT_EQ(Calls()[0].state.color, kBlack);
    EXPECT_FLOAT_EQ(Calls()[0].state.alpha, 0.6f);
    EXPECT_EQ(Calls()[1].x, 10.0f);
    EXPECT_EQ(Calls()[1].width, 30.0f);
    EXPECT_EQ(Calls()[1].height, 40.0f);
    EXPECT_EQ(Calls()[1].state.color, kRed);
    EXPECT_EQ(Calls()[1].state.alpha, 1.0f);
    // Unlike the shadowed image, the rectangle gives the colour back, but the caller's half alpha
    // is still lost.
    ExpectState(kRed, 1.0f, BlendMode::Solid);
}

TEST_F(DrawingTest, RectWithoutShadowLeavesTheStateAlone) {
    SetCallerState();
    ccDrawRect(1.0f, 2.0f, 3.0f, 4.0f);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].state.alpha, 0.5f);
    ExpectState(kRed, 0.5f, BlendMode::Solid);
}

TEST_F(DrawingTest, OutlineRunsRoundTheInsideEdgesInOrder) {
    struct Line {
        float x1, y1, x2, y2;
    };
    // Compares the lines in order and by direction, since swapped ends would not be equal.
    const auto expectLines = [&](const std::vector<Line>& lines) {
        ASSERT_EQ(Calls().size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(Calls()[i].op, DrawOp::Line);
            const std::vector<platform::Point> ends = {{lines[i].x1, lines[i].y1},
                                                       {lines[i].x2, lines[i].y2}};
            EXPECT_EQ(Calls()[i].points, ends) << "line " << i;
        }
    };
    // The edges lie on the last pixels inside the area: a width of 3 ends at x = 2 and a height of
    // 2 at y = 1.
    ccDrawRectOutline(0, 0, 3, 2);
    expectLines({{0, 0, 2, 0}, {2, 0, 2, 1}, {2, 1, 0, 1}, {0, 1, 0, 0}});
    // The helper reads the record from index 0, so the first outline's lines have to go.
    recorder->Clear();
    // A single pixel still gives four lines, all of them from the point to itself.
    ccDrawRectOutline(5, 6, 1, 1);
    expectLines({{5, 6, 5, 6}, {5, 6, 5, 6}, {5, 6, 5, 6}, {5, 6, 5, 6}});
}

TEST_F(DrawingTest, DimScreenFillsTheScreenBlackAndLeavesWhiteFullAlphaAndTheAlphaBlend) {
    SetCallerState();
    ccDimScreen(0.5f);
    // This image has no shadow and so takes the current state, which shows what a caller would
    // draw with right after dimming.
    ccDrawImage(*image, 0.0f, 0.0f);
    ASSERT_EQ(Calls().size(), 2u);
    const DrawCall& dim = Calls()[0];
    EXPECT_EQ(dim.op, DrawOp::Rect);
    EXPECT_EQ(dim.x, 0.0f);
    EXPECT_EQ(dim.y, 0.0f);
    EXPECT_EQ(dim.width, 800.0f);
    EXPECT_EQ(dim.height, 600.0f);
    EXPECT_EQ(dim.state.color, kBlack);
    EXPECT_FLOAT_EQ(dim.state.alpha, 0.5f);
    EXPECT_EQ(dim.state.blend, BlendMode::Alpha);
    EXPECT_EQ(Calls()[1].state.blend, BlendMode::Alpha);
    EXPECT_EQ(Calls()[1].state.color, kWhite);
    EXPECT_EQ(Calls()[1].state.alpha, 1.0f);
}

TEST_F(DrawingTest, DimAreaFillsOnlyItsRectangle) {
    ccDimArea(0.25f, 10, 20, 30, 40);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].x, 10.0f);
    EXPECT_EQ(Calls()[0].height, 40.0f);
    EXPECT_FLOAT_EQ(Calls()[0].state.alpha, 0.25f);
    ExpectState(kWhite, 1.0f, BlendMode::Alpha);
}

TEST_F(DrawingTest, ClearsKeepTheClearColourAndFlipsUseTheGameSettingExceptTheVSyncClear) {
    // Set to 0 so that the clear with vertical sync has a setting to ignore: its flip must still
    // wait for the vertical blank. From -1 on, the ordinary flips follow the setting and are
    // paced.
    ccFlipSync() = 0;
    ccClsNoFlip(10, 20, 30);
    ccClsVSync(1, 2, 3);
    ccFlipSync() = -1;
    ccFlip();
    ccCls(4, 5, 6);
    const std::vector<DrawCall>& calls = Calls();
    // The clear without a flip records one call, the clear with sync two, the plain flip one and
    // the ordinary clear two.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].op, DrawOp::Cls);
    EXPECT_EQ(calls[0].state.clearColor, (Rgb{10, 20, 30}));
    EXPECT_EQ(calls[1].state.clearColor, (Rgb{1, 2, 3}));
    EXPECT_EQ(calls[2].op, DrawOp::Flip);
    EXPECT_EQ(calls[2].sync, platform::FlipSync::VerticalBlank);
    EXPECT_EQ(calls[3].sync, platform::FlipSync::Paced);
    EXPECT_EQ(calls[4].state.clearColor, (Rgb{4, 5, 6}));
    EXPECT_EQ(calls[5].sync, platform::FlipSync::Paced);
    EXPECT_EQ(platform::GetClearColor(), (Rgb{4, 5, 6}));
}

TEST_F(DrawingTest, FlipSyncStartsWaitingForTheVerticalBlank) {
    // SetUp read this before the test body ran, and the other tests put the setting back, so it is
    // the value the game starts with.
    EXPECT_EQ(savedFlipSync, 1);
}

TEST_F(DrawingTest, RestoreSolidModeSetsSolidFullAlphaWhite) {
    SetCallerState();
    // The caller's state is already solid, so another blend is needed to show that the helper
    // changes it.
    platform::SetBlend(BlendMode::Light);
    ccRestoreSolidMode();
    ExpectState(kWhite, 1.0f, BlendMode::Solid);
}

TEST_F(DrawingTest, ImageAreaDrawsTheSourceRectangleByItsTopLeftCornerWhateverTheHandle) {
    image->SetHandle(20.0f, 10.0f);
    SetCallerState();
    ccDrawImageArea(*digits, 5.0f, 6.0f, 2.0f, 3.0f, 7.0f, 4.0f, 3);
    ASSERT_EQ(Calls().size(), 1u);
    const DrawCall& call = Calls()[0];
    EXPECT_EQ(call.op, DrawOp::ImageRect);
    EXPECT_EQ(call.frame, 3);
    EXPECT_EQ(call.source, (platform::Rect{2.0f, 3.0f, 7.0f, 4.0f}));
    EXPECT_EQ(call.handle, (platform::Point{0.0f, 0.0f}));
    ExpectState(kRed, 0.5f, BlendMode::Solid);
}

TEST_F(DrawingTest, ImageRectIsDrawnByItsCentreWhileImagesGetMidHandles) {
    // The automatic handle is a global switch. While it is on, the handle is the middle of the
    // source area, not of the whole picture: 10 by 6 gives (5, 3). It is switched off again for
    // the second draw and for later tests.
    platform::SetAutoMidHandle(true);
    ccDrawImageRect(*image, 100, 50, 4, 2, 10, 6);
    platform::SetAutoMidHandle(false);
    ccDrawImageRect(*image, 100, 50, 4, 2, 10, 6);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].op, DrawOp::ImageRect);
    EXPECT_EQ(Calls()[0].image, image.get()) << "no picture is made per call";
    EXPECT_EQ(Calls()[0].frame, 0);
    EXPECT_EQ(Calls()[0].source, (platform::Rect{4.0f, 2.0f, 10.0f, 6.0f}));
    EXPECT_EQ(Calls()[0].handle, (platform::Point{5.0f, 3.0f}));
    EXPECT_EQ(Calls()[1].handle, (platform::Point{0.0f, 0.0f}));
}

TEST_F(DrawingTest, CentredImageLandsWithItsHandleAtTheCentringCorner) {
    image->MidHandle(false);
    const TShadow shadow;
    ccDrawImageCentred(*image, &shadow);
    ASSERT_EQ(Calls().size(), 2u);
    // The corner is (800 - 40) / 2 = 380 and (600 - 20) / 2 = 290. The picture's own handle is not
    // taken into account, so a picture with a middle handle appears up and to the left of the
    // centre. Index 1 is the picture, after its shadow.
    EXPECT_EQ(Calls()[1].x, 380.0f);
    EXPECT_EQ(Calls()[1].y, 290.0f);
}

TEST_F(DrawingTest, LightImageTintsAdditivelyAndLeavesTheAlphaBlendAndWhite) {
    platform::SetAlpha(0.7f);
    ccDrawImageLight(*digits, 5.0f, 6.0f, 0.5f, 1.0f, 0.5f, 2.0f, 4);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].state.blend, BlendMode::Light);
    // The first factor scales the other three: 0.5 * 1.0, 0.5 * 0.5 and 0.5 * 2.0, each times 255
    // and cut to a whole number, give 127, 63 and 255.
    EXPECT_EQ(Calls()[0].state.color, (Rgb{127, 63, 255}));
    EXPECT_EQ(Calls()[0].frame, 4);
    // The alpha of 0.7 is the caller's and stays; colour and blend are replaced.
    ExpectState(kWhite, 0.7f, BlendMode::Alpha);
}

TEST_F(DrawingTest, DigitStripDrawsEachDigitsFrameAndCentresOnX) {
    ccDrawNumbers("120", 100.0f, 10.0f, *digits, 0.0f, 1, 0);
    ASSERT_EQ(Calls().size(), 3u);
    const int frames[] = {1, 2, 0};
    // A spacing of 0 means the frame width, 16. Three digits take 48 pixels, so the strip starts
    // at 100 - 24 = 76.
    const float xs[] = {76.0f, 92.0f, 108.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Calls()[i].frame, frames[i]);
        EXPECT_EQ(Calls()[i].x, xs[i]);
        EXPECT_EQ(Calls()[i].y, 10.0f);
    }
}

TEST_F(DrawingTest, DigitStripRoundsOnlyWhenCentredAndShowsFrameZeroForOtherCharacters) {
    ccDrawNumbers("7x\xC3\xA9", 10.25f, 0.0f, *digits, 5.0f, 1, 1); // three characters, one of two bytes
    ccDrawNumbers("9", 10.25f, 0.0f, *digits, 5.0f, 0, 1);
    ASSERT_EQ(Calls().size(), 4u);
    EXPECT_EQ(Calls()[0].x, 3.0f) << "10.25 - 7.5 rounds half up";
    EXPECT_EQ(Calls()[1].frame, 0);
    EXPECT_EQ(Calls()[2].frame, 0);
    // A spacing other than 0 replaces the frame width: 3 + 2 * 5 = 13. Counting the two-byte
    // character as two would widen the strip to 20 and move its start.
    EXPECT_EQ(Calls()[2].x, 13.0f);
    // Without centring the fraction of the position is kept.
    EXPECT_EQ(Calls()[3].x, 10.25f);
    EXPECT_EQ(Calls()[3].frame, 9);
}

TEST_F(DrawingTest, VariableWidthDigitsAreScaledSpacedCentredAndMeasured) {
    std::vector<int> widths(10, 8);
    widths[1] = 4;
    std::vector<int> offsets(10, 0);
    offsets[2] = 1;
    // "12": widths 8 + 16 doubled-and-summed = 24, plus one gap of 3 x 2.
    EXPECT_FLOAT_EQ(ccDrawNumbersVariableWidthCalcWidth("12", widths, offsets, 3.0f, 2.0f), 30.0f);
    // Gaps number one fewer than the digits, so an empty text counts minus one gap: -1 * 3 * 2 =
    // -6. A caller that uses the width must allow for a negative one.
    EXPECT_FLOAT_EQ(ccDrawNumbersVariableWidthCalcWidth("", widths, offsets, 3.0f, 2.0f), -6.0f);
    EXPECT_EQ(ccDrawNumbersVariableWidth("12", 100.0f, 7.0f, *digits, widths, offsets, 3.0f, 1, 0, 2.0f), 30);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].frame, 1);
    // Half of the measured width goes to the left: 100 - 15 = 85.
    EXPECT_EQ(Calls()[0].x, 85.0f);
    EXPECT_EQ(Calls()[1].frame, 2);
    EXPECT_EQ(Calls()[1].x, 85.0f + 8.0f + 6.0f - 2.0f) << "one doubled width, one gap, less the offset";
}

TEST_F(DrawingTest, VariableWidthDigitsWithoutTableEntriesCountZero) {
    const std::vector<int> widths = {5};
    // Digit 3 has no width and no digit has an offset; each missing entry counts as 0 instead of
    // being read past the end. The total is 5 + 1 + 0 = 6, and the second digit is still drawn, at
    // 5 + 1.
    EXPECT_EQ(ccDrawNumbersVariableWidth("03", 0.0f, 0.0f, *digits, widths, {}, 1.0f, 0, 0, 1.0f), 6);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[1].x, 6.0f);
}

TEST(DrawingInput, FlushAllDropsKeysAndTypedCharacters) {
    // A key and a character are put in first, because the zeros below would prove nothing on empty
    // input.
    ccPutKeyDown(65);
    ccPutChar('a');
    ccFlushAll();
    EXPECT_EQ(KeyDown(65), 0);
    EXPECT_EQ(KeyHit(65), 0);
    EXPECT_EQ(GetChar(), 0);
}

} // namespace
