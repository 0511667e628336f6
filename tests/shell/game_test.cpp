/*
 * Checks the values a game object has straight after construction and its conversions between
 * milliseconds and ticks. No Init runs, so everything seen here comes from constructors. The
 * conversions depend on the scheduler's tick length and on CurrentSpeed, which the tests set
 * directly.
 */
#include "shell/fixed_rate_logic.hpp"
#include "shell/vantorel_game.hpp"

#include <gtest/gtest.h>

// These are the values that stand for any key which neither the settings file nor the template
// supplies, so changing one also changes what a first run saves.
TEST(Game, StartsWithTheDefaultsOfAFreshRun) {
    const TVantorelGame game;
    EXPECT_EQ(game.Settings.VersionNumber, "0.1");
    EXPECT_EQ(game.Window.FullScreen, 1);
    EXPECT_EQ(game.Window.VSync, 1);
    EXPECT_EQ(game.NoTimingTicks, 1);
    EXPECT_FLOAT_EQ(game.CurrentSpeed, 1.0f);
    EXPECT_FLOAT_EQ(game.SlowMotionSpeed, 0.25f);
    EXPECT_EQ(game.Folders.SubPath, "Duskfield/My Game/");
    EXPECT_EQ(game.Audio.SoundDriver, "FreeAudio");
    EXPECT_EQ(game.MusicPart.MusicFileName, "none");
    EXPECT_EQ(game.Audio.SoundVolume, 100);
    EXPECT_FLOAT_EQ(game.MusicPart.MusicFadeOut, 1000.0f);
    EXPECT_EQ(game.Particles, 80);
    EXPECT_FLOAT_EQ(game.Debugging.DebugPanel, 0.4f);
    EXPECT_EQ(game.Screens.CurrentTScreen, nullptr);
    EXPECT_EQ(game.MusicPart.MusicChannel, nullptr);
}

TEST(Game, PausedSwitchesCopyTheMusicAndSpeechSwitches) {
    const TGame game;
    EXPECT_EQ(game.PausedMusicState, 1);
    EXPECT_EQ(game.PausedSpeechState, 1);
}

TEST(Game, HooksStartEmpty) {
    const TGame game;
    EXPECT_FALSE(game.Keys.TerminatedUserFunction);
    EXPECT_FALSE(game.Keys.PausedUserFunction);
    EXPECT_FALSE(game.Keys.UserSuspendFunction);
    EXPECT_FALSE(game.Keys.UserResumeFunction);
}

// The tick length follows from the rate: 1000 ms / 200 = 5 ms.
TEST(Game, OwnsASchedulerAt200TicksASecond) {
    const TGame game;
    ASSERT_NE(game.Screens.FixedRateLogic, nullptr);
    EXPECT_EQ(game.Screens.FixedRateLogic->FramerateDefault, 200);
    EXPECT_FLOAT_EQ(game.Screens.FixedRateLogic->MS, 5.0f);
    EXPECT_EQ(game.Screens.FixedRateLogic->Threshold, 50);
    EXPECT_EQ(game.Screens.FixedRateLogic->JitterCorrection, 1);
}

// Ticks are the time divided by the tick length and then by the speed. 7 ms / 5 gives 1.4, kept as
// a fraction, and a negative time gives negative ticks. At 50 ticks a second a tick lasts 20 ms,
// so 500 ms at speed 0.25 is 500 / 20 / 0.25 = 100.
TEST(Game, CalcAnimLengthDividesByTickLengthAndSpeedWithoutRounding) {
    struct Case {
        int ms;
        int framerate;
        float speed;
        float ticks;
    };
    const Case cases[] = {
        {500, 200, 1.0f, 100.0f}, {500, 200, 2.0f, 50.0f}, {7, 200, 1.0f, 1.4f},
        {0, 200, 1.0f, 0.0f},     {-10, 200, 1.0f, -2.0f}, {500, 50, 0.25f, 100.0f}, // slow motion
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ms << " ms at " << c.framerate << "/s, speed " << c.speed);
        TGame game;
        game.CurrentSpeed = c.speed;
        game.Screens.FixedRateLogic->Framerate = static_cast<float>(c.framerate);
        // MS is derived from Framerate and does not follow it by itself, so it must be worked out
        // again before converting.
        game.Screens.FixedRateLogic->CalcMS();
        EXPECT_FLOAT_EQ(game.CalcAnimLength(c.ms), c.ticks);
        EXPECT_FLOAT_EQ(game.CalcAnimLengthFromFloat(static_cast<float>(c.ms)), c.ticks);
    }
}

// 2.5 ms / 5 ms is half a tick; going through an int would lose the fraction.
TEST(Game, CalcAnimLengthFromFloatKeepsFractionsOfAMillisecond) {
    const TGame game;
    EXPECT_FLOAT_EQ(game.CalcAnimLengthFromFloat(2.5f), 0.5f);
}

TEST(Game, CalcMilliSecsFromFramesTruncates) {
    struct Case {
        int frames;
        float speed;
        int ms;
    };
    const Case cases[] = {{100, 1.0f, 500}, {3, 2.0f, 30}, {3, 0.3f, 4}, {-3, 0.3f, -4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " ticks at speed " << c.speed);
        TGame game;
        game.CurrentSpeed = c.speed;
        EXPECT_EQ(game.CalcMilliSecsFromFrames(c.frames), c.ms);
    }
}
