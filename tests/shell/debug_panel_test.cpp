/*
 * Checks the on-screen debug panel by reading back the recorded drawing calls: the text of its
 * lines, their places, the shadow, the backing and the drawing state left behind. The fixture
 * supplies a clock that moves only when a test changes it, so times and frame rates come out as
 * exact numbers. A reset restarts the probes at the clock's present reading, and printing a panel
 * counts a frame as well as drawing it. Further tests look at the probes as a new game makes them.
 */
#include "common/drawing.hpp"
#include "common/millisecond_clock.hpp"
#include "common/text_look_fixture.hpp"
#include "shell/debug_var.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/fps_counter.hpp"
#include "shell/game.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/screen.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::BlendMode;
using platform::DrawCall;
using platform::DrawOp;
using platform::Rgb;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// A game with its probes labelled as start-up labels them, on a fake clock, with the panel switched on
// at (20, 30) and a current screen named "title"; the clock is unwired afterwards.
class DebugPanelTest : public common::test::TextLookTest {
protected:
    void SetUp() override {
        TextLookTest::SetUp();
        // Wired before the reset below, because the reset stores the clock's reading in the frame
        // counter.
        WireGameClock([this] { return now; });
        game.Screens.CurrentTScreen = std::make_shared<TScreen>();
        game.Screens.CurrentTScreen->name = "title";
        // The labels are padded to eight characters, which lines the values up in one column.
        game.Screens.FixedRateLogic->Label = "Ticks   ";
        game.Debugging.LogicTime->Label = "Logic   ";
        game.Debugging.DrawTime->Label = "Draw    ";
        game.Debugging.CodeTime->Label = "Code    ";
        game.Debugging.FPS->Label = "FPS     ";
        game.DebugReset();
        game.Debugging.Debug = 1;
        game.Debugging.DebugDisplayX = 20;
        game.Debugging.DebugDisplayY = 30;
        game.Debugging.DebugImageFont = panelFont;
    }
    void TearDown() override {
        // The clock function refers to this fixture, so it must be gone before the fixture is.
        WireGameClock(nullptr);
        TextLookTest::TearDown();
    }

    // The texts of the panel's lines; with the shadow on, every other text call is a shadow pass.
    std::vector<std::string> LineTexts() const {
        std::vector<std::string> texts;
        for (const DrawCall& call : CallsOf(DrawOp::Text)) {
            // Shadows are told apart by their black colour and not by position, so this works with
            // the shadow on or off.
            if (call.state.color != kBlack) {
                texts.push_back(call.text);
            }
        }
        return texts;
    }

    std::uint32_t now = 100000;
    TGame game;
    const std::shared_ptr<platform::test::FakeFont> panelFont = std::make_shared<platform::test::FakeFont>();
};

} // namespace

TEST(GameProbes, TheGameMakesItsFourProbesWithoutReadingTheClock) {
    const TGame game;
    ASSERT_NE(game.Debugging.LogicTime, nullptr);
    ASSERT_NE(game.Debugging.DrawTime, nullptr);
    ASSERT_NE(game.Debugging.CodeTime, nullptr);
    ASSERT_NE(game.Debugging.FPS, nullptr);
    EXPECT_NE(game.Debugging.LogicTime, game.Debugging.DrawTime);
    // A minimum has to start high for the first measured rate to replace it; until then the panel
    // shows 999.
    EXPECT_EQ(game.Debugging.FPS->minimum, 999);
    // Still zero, as the clock's reading is stored at a reset and not when the game is made.
    EXPECT_EQ(game.Debugging.FPS->time, 0);
}

TEST(GameProbes, SetGPSetsThePlacementValues) {
    TGame game;
    game.Debugging.SetGP(12, -7);
    EXPECT_EQ(game.Debugging.gpX, 12);
    EXPECT_EQ(game.Debugging.gpY, -7);
}

TEST_F(DebugPanelTest, DebugResetRestartsTheProbesAndTheSchedulersLargestCount) {
    // Both values of the scheduler are set, to show that the reset clears its maximum but keeps
    // its current count of 3, whereas the probes lose both.
    game.Screens.FixedRateLogic->maximum = 10;
    game.Screens.FixedRateLogic->Current = 3;
    for (const auto& probe : {game.Debugging.LogicTime, game.Debugging.DrawTime, game.Debugging.CodeTime}) {
        probe->Current = 5;
        probe->maximum = 9;
    }
    game.Debugging.FPS->Current = 60;
    game.Debugging.FPS->minimum = 30;
    game.Debugging.FPS->counter = 12;
    // A time other than the one used in the set-up, so the stored value can only come from this
    // reset.
    now = 123456;
    EXPECT_EQ(game.DebugReset(), 0);
    EXPECT_EQ(game.Screens.FixedRateLogic->maximum, 0);
    EXPECT_EQ(game.Screens.FixedRateLogic->Current, 3);
    for (const auto& probe : {game.Debugging.LogicTime, game.Debugging.DrawTime, game.Debugging.CodeTime}) {
        EXPECT_EQ(probe->Current, 0);
        EXPECT_EQ(probe->maximum, 0);
    }
    EXPECT_EQ(game.Debugging.FPS->Current, 0);
    EXPECT_EQ(game.Debugging.FPS->minimum, 999);
    EXPECT_EQ(game.Debugging.FPS->counter, 0);
    EXPECT_EQ(game.Debugging.FPS->time, 123456);
}

TEST_F(DebugPanelTest, DrawsNothingAndCountsNoFrameWhileDebugIsOff) {
    game.Debugging.Debug = 0;
    EXPECT_EQ(game.DebugPrint(), 0);
    EXPECT_TRUE(recorder->Calls().empty());
    EXPECT_EQ(game.Debugging.FPS->counter, 0);
    // With the panel off, its font must not have been selected either.
    EXPECT_EQ(platform::GetImageFont(), gameFont);
}

TEST_F(DebugPanelTest, FullPanelShowsEveryLineInOrder) {
    // Seven milliseconds pass between start and calculation, and as the first measurement since
    // the reset this is also the largest, hence 007/007.
    game.Debugging.LogicTime->Start();
    now += 7;
    game.Debugging.LogicTime->Calc();
    game.Screens.FixedRateLogic->Current = 3;
    game.Screens.FixedRateLogic->maximum = 10;
    game.Window.DesktopRefreshRate = 60;
    game.Window.GameRefreshRate = -1;
    game.Window.VSync = 1;
    game.Audio.SoundDriver = "OpenAL";
    game.MusicPart.MusicVolume = 25;
    game.Audio.SoundVolume = 60;
    game.Audio.Sound = 0;
    game.Audio.SpeechVolume = 80;
    game.Screens.Mouse->x = 123;
    game.Screens.Mouse->y = 456;
    game.Window.WindowHandle = 7;
    game.Debugging.Debug1 = 1;
    game.Debugging.Debug2 = -2;
    game.Debugging.Debug3 = 0.5f;
    // The flip setting is shared by the whole program, so it is put back straight after the
    // drawing, before an assertion can leave the test early.
    const int savedFlipSync = ccFlipSync();
    ccFlipSync() = -1;
    const int result = game.DebugPrint();
    ccFlipSync() = savedFlipSync;

    EXPECT_EQ(result, 0);
    const std::vector<std::string> texts = LineTexts();
    // The lines are indexed below, so a wrong count must stop the test here. The 27 are 14
    // compared first, one matched by pattern and 12 more.
    ASSERT_EQ(texts.size(), 27u);
    const std::vector<std::string> expected = {
        "Logic   007/007", "Draw    000/000",  "FPS     000/999", "Desk Hz 60",     "Game Hz -1",
        "Ticks   003/010", "Flip    -1",       "Fast    0",       "Slow    0",      "VSync   1",
        "Timing  1",       "Gfx Drv DirectX ", "Snd Drv OpenAL",  "Os Ver  Mac OSX"};
    for (std::size_t line = 0; line < expected.size(); ++line) {
        EXPECT_EQ(texts[line], expected[line]) << "line " << line;
    }
    // A count of bytes, whatever the allocator: a sanitizer's own allocator reports none in use.
    EXPECT_THAT(texts[14], testing::MatchesRegex("GC Mem  [0-9]+"));
    // Switching sound effects off marks only their own line as off: the volume is still shown as
    // 60, and music and speech stay on.
    const std::vector<std::string> rest = {"Win Mem 0MB Used/0MB Total = 0% Load",
                                           "M. Vol. 25 (on)",
                                           "S. Vol. 60 (off)",
                                           "Sp. Vol.80 (on)",
                                           "Mouse X 123",
                                           "Mouse Y 456",
                                           "Screen  title",
                                           "Handle  7",
                                           "Debug1  1",
                                           "Debug2  -2",
                                           "Debug3  0.500000",
                                           "Debug4  0.000000"};
    for (std::size_t line = 0; line < rest.size(); ++line) {
        EXPECT_EQ(texts[15 + line], rest[line]) << "line " << 15 + line;
    }
}

TEST_F(DebugPanelTest, LinesStandOneFontGapApartWithTheOneByOneFullShadowInThePanelFont) {
    // A gap different from the 12 that the backing test relies on, so a fixed line height would be
    // noticed.
    game.Debugging.DebugImageFontGap = 14;
    game.DebugPrint();
    const std::vector<DrawCall> texts = CallsOf(DrawOp::Text);
    // Each of the 27 lines is drawn twice, the shadow before its text so that the text lies on
    // top.
    ASSERT_EQ(texts.size(), 54u);
    for (std::size_t line = 0; line < 27; ++line) {
        const DrawCall& shadow = texts[2 * line];
        const DrawCall& text = texts[2 * line + 1];
        const float y = 30.0f + 14.0f * static_cast<float>(line);
        EXPECT_EQ(shadow.state.color, kBlack);
        EXPECT_FLOAT_EQ(shadow.state.alpha, 1.0f);
        EXPECT_EQ(shadow.x, 21.0f);
        EXPECT_EQ(shadow.y, y + 1.0f);
        EXPECT_EQ(text.state.color, kWhite);
        EXPECT_EQ(text.x, 20.0f);
        EXPECT_EQ(text.y, y);
        EXPECT_EQ(text.state.imageFont, panelFont);
    }
}

TEST_F(DebugPanelTest, WithoutShadowEachLineIsOneText) {
    game.Debugging.DebugShadow = 0;
    game.DebugPrint();
    EXPECT_EQ(CallsOf(DrawOp::Text).size(), 27u);
}

TEST_F(DebugPanelTest, BackingCoversTheLinesOfEachPanelKind) {
    struct Case {
        const char* name;
        int fpsOnly;
        int placement;
        // The frame-rate panel returns 1 and the full panel 0, with or without the placement
        // values.
        int result;
        std::size_t lines;
    };
    const Case cases[] = {
        {"full panel", 0, 0, 0, 27},
        {"with the placement values", 0, 1, 0, 29},
        {"frame rate only", 1, 0, 1, 1},
        {"frame rate only wins over placement", 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        recorder->Clear();
        game.Debugging.DebugShowFPSOnly = c.fpsOnly;
        game.Debugging.GraphicPlacement = c.placement;
        EXPECT_EQ(game.DebugPrint(), c.result) << c.name;
        const std::vector<DrawCall> rects = CallsOf(DrawOp::Rect);
        ASSERT_EQ(rects.size(), 1u) << c.name;
        // The backing reaches five pixels beyond the panel's position at (20, 30) to the left and
        // above. Its height is 12 for each line plus 10, so 27 lines give 334, 29 give 358 and a
        // single one 22.
        EXPECT_EQ(rects[0].x, 15.0f) << c.name;
        EXPECT_EQ(rects[0].y, 25.0f) << c.name;
        EXPECT_EQ(rects[0].width, 350.0f) << c.name;
        EXPECT_EQ(rects[0].height, static_cast<float>(c.lines * 12 + 10)) << c.name;
        EXPECT_EQ(rects[0].state.color, kBlack) << c.name;
        EXPECT_FLOAT_EQ(rects[0].state.alpha, 0.4f) << c.name;
        EXPECT_EQ(rects[0].state.blend, BlendMode::Alpha) << c.name;
        EXPECT_EQ(LineTexts().size(), c.lines) << c.name;
    }
}

TEST_F(DebugPanelTest, PlacementValuesCloseTheFullPanel) {
    game.Debugging.GraphicPlacement = 1;
    game.Debugging.SetGP(310, 220);
    game.DebugPrint();
    const std::vector<std::string> texts = LineTexts();
    ASSERT_EQ(texts.size(), 29u);
    // The two placement lines follow the usual 27, so they have the indexes 27 and 28.
    EXPECT_EQ(texts[27], "GP X    310");
    EXPECT_EQ(texts[28], "GP Y    220");
}

TEST_F(DebugPanelTest, FrameRateOnlyPanelShowsTheCountersTextAndCountsTheFrame) {
    game.Debugging.DebugShowFPSOnly = 1;
    // More than a second has passed since the reset, so this first frame completes a measurement
    // of one frame. The text already shows it, which means that the frame is counted before the
    // line is made.
    now += 1002;
    game.DebugPrint();
    EXPECT_EQ(LineTexts(), std::vector<std::string>{"FPS     001/001"});
    EXPECT_EQ(game.Debugging.FPS->Current, 1);
}

TEST_F(DebugPanelTest, EveryPanelCountsOneFrame) {
    for (int frame = 0; frame < 3; ++frame) {
        game.DebugPrint();
    }
    // The clock stands still here, so no second is completed and the counter keeps all three
    // frames.
    EXPECT_EQ(game.Debugging.FPS->counter, 3);
}

TEST_F(DebugPanelTest, NoBackingWithoutPanelAlpha) {
    // Zero and negative alpha both leave the backing out, yet the lines must still be drawn.
    for (const float alpha : {0.0f, -0.5f}) {
        recorder->Clear();
        game.Debugging.DebugPanel = alpha;
        game.DebugPrint();
        EXPECT_TRUE(CallsOf(DrawOp::Rect).empty()) << alpha;
        EXPECT_EQ(LineTexts().size(), 27u) << alpha;
    }
}

TEST_F(DebugPanelTest, LeavesWhiteFullAlphaAndTheGamesOwnFontAndShadow) {
    for (const int fpsOnly : {0, 1}) {
        // Red and a low alpha are set first, so white and full alpha afterwards must be the
        // panel's doing and not what was there before.
        platform::SetColor(255, 0, 0);
        platform::SetAlpha(0.3f);
        game.Debugging.DebugShowFPSOnly = fpsOnly;
        game.DebugPrint();
        EXPECT_EQ(platform::GetColor(), kWhite) << fpsOnly;
        EXPECT_FLOAT_EQ(platform::GetAlpha(), 1.0f) << fpsOnly;
        EXPECT_EQ(platform::GetImageFont(), gameFont) << fpsOnly;
        // The panel draws its shadow one pixel deep at full alpha, so finding a depth of 2 and an
        // alpha of 0.8 shows that the game's own values are back.
        EXPECT_FLOAT_EQ(textDrawingState().ccShadowTextDepthX, 2.0f) << fpsOnly;
        EXPECT_FLOAT_EQ(textDrawingState().ccShadowTextDepthY, 2.0f) << fpsOnly;
        EXPECT_FLOAT_EQ(textDrawingState().ccShadowTextAlpha, 0.8f) << fpsOnly;
    }
}

TEST_F(DebugPanelTest, ShowsAnEmptyScreenLineWithoutACurrentScreen) {
    game.Screens.CurrentTScreen = nullptr;
    game.DebugPrint();
    const std::vector<std::string> texts = LineTexts();
    // The label stays with nothing after it, so the missing screen neither removes the line nor
    // shifts those below.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Screen  "), texts.end());
}
