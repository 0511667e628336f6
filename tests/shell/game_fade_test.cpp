/*
 * Steps the screen fade tick by tick with Manage and checks its ratio, its effect on sound and the
 * drawing it leaves in a recorder. Init starts a fade, each Manage moves it by one tick, and the
 * call that ends it sets the final ratio, runs the current screen's hook and raises a done flag
 * that GetDone reads once. While a fade is active a new Init is refused, so tests that start
 * several fades clear Active in between where one may still be running.
 */
#include "loop_fixture.hpp"

#include "gfx/fake_voices.hpp"
#include "platform/draw_fixture.hpp"
#include "platform/draw_state.hpp"
#include "platform/recording_backend.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/vantorel_game.hpp"

#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;
using platform::DrawOp;

// The game's fade with screen A current, its drawing recorded, and silent channels whose volumes can
// be read back.
class ScreenFade : public LoopFixture {
protected:
    ScreenFade() {
        Arrive(a);
        Game->Audio.SpeechChannel = std::make_shared<platform::Channel>(voices);
    }
    // Starts a fade of normal length without music unless a time is given. The direction is passed
    // in two places of Init, and the result is 1 when the fade was accepted.
    int Start(const int out, const float ms = float(FADE_SPEED)) {
        return fade.Init(ms, out, nullptr, out, 0, nullptr);
    }

    int Count(const DrawOp op) const {
        int count = 0;
        for (const platform::DrawCall& call : recorder->Calls()) {
            count += call.op == op ? 1 : 0;
        }
        return count;
    }

    TGameFade& fade = *Game->Screens.GameFade;
    std::shared_ptr<LoggedScreen> a = MakeScreen("A");
    std::shared_ptr<FakeVoices> voices = std::make_shared<FakeVoices>();
    // Must stay above recorder, which is initialised from it: members are set up in the order they
    // are declared.
    platform::test::RecordedDrawing drawing;
    platform::RecordingBackend* const recorder = drawing.recorder;
};

TEST_F(ScreenFade, RatioFollowsTheTicksOfAHundredTickFade) {
    struct Case {
        int out;
        int ticks;
        float ratio;
    };
    // The ratio is how much of the picture and sound is left. After 25 of 100 ticks a fade-in
    // stands at 25 / 100 = 0.25; after 99 ticks a fade-out stands at 1 - 99 / 100 = 0.01.
    for (const Case c : {Case{1, 1, 0.99f}, Case{1, 50, 0.5f}, Case{1, 99, 0.01f}, Case{0, 1, 0.01f},
                         Case{0, 25, 0.25f}, Case{0, 99, 0.99f}}) {
        SCOPED_TRACE(testing::Message() << (c.out ? "out" : "in") << " after " << c.ticks);
        // The case before leaves its fade running, and Init would turn down a new one.
        fade.Active = 0;
        ASSERT_EQ(Start(c.out), 1);
        EXPECT_EQ(fade.Length, 100);
        for (int tick = 0; tick < c.ticks; ++tick) {
            ASSERT_EQ(fade.Manage(), 0);
        }
        EXPECT_NEAR(fade.Ratio, c.ratio, 1e-5);
        EXPECT_EQ(fade.Active, 1);
    }
}

TEST_F(ScreenFade, EndsAfterItsLengthWithTheScreensHookAndTheDoneFlagOnce) {
    Start(0);
    // Runs 99 ticks, so that the call after the loop is the hundredth and the one that ends the
    // fade.
    for (int tick = 1; tick < 100; ++tick) {
        fade.Manage();
    }
    EXPECT_EQ(fade.Manage(), 1);
    EXPECT_EQ(fade.Active, 0);
    EXPECT_EQ(fade.Ratio, 1.0f);
    EXPECT_EQ(log, (Log{"A.PostFadeIn"}));
    EXPECT_EQ(fade.GetDone(), 1);
    // Reading the flag clears it, so the end is reported to one reader only.
    EXPECT_EQ(fade.GetDone(), 0);
    EXPECT_EQ(fade.Manage(), 0);
}

TEST_F(ScreenFade, KeyOrClickEndsItAtOnce) {
    struct Case {
        const char* name;
        int out;
        std::vector<int> keys;
        bool click;
        int abortKey;
        int aborted;
        float ratio;
    };
    const Case cases[] = {
        {"key during a fade-in", 0, {65}, false, 65, 1, 1.0f},
        {"click during a fade-in", 0, {}, true, -1, 1, 1.0f},
        {"two keys: the lower one", 0, {90, 40}, false, 40, 1, 1.0f},
        {"click during a fade-out", 1, {}, true, -1, 0, 0.0f},
        {"key during a fade-out", 1, {65}, false, -1, 0, 0.0f},
    };
    // Any input jumps to the final ratio, but only a fade-in notes that it was cut short, at which
    // tick and by which key. With 90 and 40 both down the lower one, 40, is kept, and a click
    // leaves -1. A fade-out keeps -1 and 0 even when a key ended it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fade.Active = 0;
        Start(c.out);
        fade.Manage();
        fade.Manage();
        for (const int key : c.keys) {
            ccPutKeyDown(key);
        }
        Game->Screens.Mouse->h1 = c.click ? 1 : 0;
        Game->Screens.Mouse->CalcButtonTotals();
        EXPECT_EQ(fade.Manage(), -1);
        EXPECT_EQ(fade.Active, 0);
        EXPECT_EQ(fade.AbortKey, c.abortKey);
        EXPECT_EQ(fade.FadeInAborted, c.aborted);
        // Two ticks ran before the input, so an aborted fade-in stores 2.
        EXPECT_EQ(fade.FadeCounterBeforeAbort, c.aborted ? 2.0f : 0.0f);
        EXPECT_EQ(fade.Ratio, c.ratio);
        // The key and the click that ended the fade are used up, so the screen that follows does
        // not react to them as well.
        EXPECT_EQ(KeyPressed(), -1);
        EXPECT_EQ(Game->Screens.Mouse->mh, 0);
    }
}

// The key is still down when the fade starts; Init has to drop it, or the first tick would return
// -1.
TEST_F(ScreenFade, InputFromBeforeTheFadeCannotEndIt) {
    ccPutKeyDown(65);
    Start(0);
    EXPECT_EQ(fade.Manage(), 0);
}

TEST_F(ScreenFade, ASecondStartIsIgnored) {
    Start(1);
    fade.Manage();
    // Differs from the running fade in both length and direction, so the checks below would show
    // it if either had been taken over.
    EXPECT_EQ(fade.Init(2000.0f, 0, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(fade.Out, 1);
    EXPECT_EQ(fade.Length, 100);
    EXPECT_EQ(fade.Counter, 1.0f);
}

TEST_F(ScreenFade, FadesOffEndEveryFadeInsideItsStartWithoutABlackFrame) {
    struct Case {
        int fadeSetting;
        int noFade;
        int out;
        Log calls;
    };
    const Case cases[] = {
        {0, 0, 1, {"A.PostFadeOut"}},
        {0, 0, 0, {"A.PostFadeIn"}},
        {1, 1, 1, {"A.PostFadeOut"}},
    };
    // With Fade at 0 or NoFade at 1, Init itself runs the hook and raises the done flag, so no
    // call of Manage is needed. NoFade skips one fade only and is back at 0 afterwards, whereas
    // Fade is a lasting setting.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Fade " << c.fadeSetting << ", NoFade " << c.noFade);
        log.clear();
        recorder->Clear();
        Game->Fade = c.fadeSetting;
        Game->NoFade = c.noFade;
        EXPECT_EQ(Start(c.out), 1);
        EXPECT_EQ(fade.Active, 0);
        EXPECT_EQ(fade.GetDone(), 1);
        EXPECT_EQ(fade.GetDone(), 0);
        EXPECT_EQ(log, c.calls);
        EXPECT_EQ(Game->NoFade, 0);
        EXPECT_TRUE(recorder->Calls().empty());
    }
}

TEST_F(ScreenFade, ADurationUnderOneTickEndsAtTheFirstTick) {
    Start(1, 4.0f);
    // Four milliseconds come to less than one tick and give a length of 0. The ratio has to start
    // at 1 without a division by that length, and the first tick already ends the fade.
    EXPECT_EQ(fade.Length, 0);
    EXPECT_EQ(fade.Ratio, 1.0f);
    EXPECT_EQ(fade.Manage(), 1);
}

TEST_F(ScreenFade, FadeOutEndsOnABlackFrameWithTheSpeechSilencedAndTheFadeInBringsItBack) {
    Game->Audio.SpeechVolume = 80;
    Start(1);
    for (int tick = 0; tick < 100; ++tick) {
        fade.Manage();
    }
    // Speech follows the ratio times its volume of 80 percent: 0 at the end of the fade-out, 0.01
    // * 0.8 = 0.008 after the first tick of the fade-in and 0.8 at its end.
    EXPECT_EQ(Game->Audio.SpeechChannel->Volume(), 0.0f);
    ASSERT_EQ(Count(DrawOp::Flip), 1);
    // The only drawing over the whole fade-out is its last tick: a clear to black comes first and
    // a flip that waits for the vertical blank comes last.
    EXPECT_EQ(recorder->Calls().front().op, DrawOp::Cls);
    EXPECT_EQ(recorder->Calls().front().state.clearColor, (platform::Rgb{0, 0, 0}));
    EXPECT_EQ(recorder->Calls().back().sync, platform::FlipSync::VerticalBlank);
    EXPECT_EQ(log, (Log{"A.PostFadeOut"}));

    Start(0);
    fade.Manage();
    EXPECT_NEAR(Game->Audio.SpeechChannel->Volume(), 0.008f, 1e-6);
    for (int tick = 1; tick < 100; ++tick) {
        fade.Manage();
    }
    EXPECT_NEAR(Game->Audio.SpeechChannel->Volume(), 0.8f, 1e-6);
}

TEST_F(ScreenFade, TheMusicChannelFollowsAtTheMusicVolume) {
    Game->MusicPart.MusicVolume = 50;
    const auto music = std::make_shared<platform::Channel>(voices);
    music->SetVolume(0.5f);
    fade.Init(float(FADE_SPEED), 1, music, 1, 0, nullptr);
    EXPECT_EQ(music->Volume(), 0.5f); // untouched until the first tick
    for (int tick = 0; tick < 50; ++tick) {
        fade.Manage();
    }
    // Halfway through the fade-out the ratio is 0.5, and with a music volume of 50 percent this
    // gives 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(music->Volume(), 0.25f, 1e-5);
}

TEST_F(ScreenFade, VeilIsBlackAtTheFadesAlphaOverTheWholeScreenAndOnlyWhileItRuns) {
    fade.Draw();
    EXPECT_TRUE(recorder->Calls().empty());
    Start(1);
    for (int tick = 0; tick < 30; ++tick) {
        fade.Manage();
    }
    fade.Draw();
    ASSERT_EQ(recorder->Calls().size(), 1u);
    const platform::DrawCall& veil = recorder->Calls()[0];
    EXPECT_EQ(veil.op, DrawOp::Rect);
    EXPECT_TRUE(veil.filled);
    EXPECT_EQ((platform::Rect{veil.x, veil.y, veil.width, veil.height}), (platform::Rect{0, 0, 800, 600}));
    // After 30 of 100 ticks the ratio is 0.7, and the veil takes the rest, 1 - 0.7 = 0.3. It
    // therefore grows denser as the picture fades out.
    EXPECT_NEAR(veil.state.alpha, 0.3f, 1e-5);
    EXPECT_EQ(veil.state.color, (platform::Rgb{0, 0, 0}));
    EXPECT_EQ(veil.state.blend, platform::BlendMode::Alpha);
    // Draw must put alpha and colour back, or whatever is drawn next would come out black and
    // nearly transparent.
    EXPECT_EQ(platform::GetAlpha(), 1.0f);
    EXPECT_EQ(platform::GetColor(), (platform::Rgb{255, 255, 255}));
}

TEST_F(ScreenFade, EveryFadeOutTakesTheMusicAlongToTheNextEscape) {
    Game->MusicPart.FadeMusic = 0;
    Start(0);
    EXPECT_EQ(Game->MusicPart.FadeMusic, 0);
    fade.Active = 0;
    Start(1);
    EXPECT_EQ(Game->MusicPart.FadeMusic, 1);
}

TEST_F(ScreenFade, SoundsStartedDuringAFadeAreFadedWithIt) {
    // Sets the ratio by hand without starting a fade. A ratio left over from an earlier fade must
    // not dim new sounds: the volume is 1 until Active is set, and only then 0.3.
    fade.Ratio = 0.3f;
    EXPECT_EQ(Game->ScreenFadeVolume(), 1.0f);
    fade.Active = 1;
    EXPECT_NEAR(Game->ScreenFadeVolume(), 0.3f, 1e-6);
}

} // namespace
