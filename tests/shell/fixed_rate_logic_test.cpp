/*
 * Drives the scheduler with hand-set clock readings and checks the tick count of each pass.
 * PassAfter moves the clock and calls Calc, which turns the elapsed milliseconds into ticks of 5
 * ms, at most 10 per pass. Init restarts the measurement and opens a stretch of five passes that
 * use the raw time; after them a history of samples can smooth it. Expected values therefore
 * depend on how many passes came since Init.
 */
#include "shell/fixed_rate_logic.hpp"

#include "common/tick_delta.hpp"
#include "shell/fake_display.hpp"
#include "shell/game.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// A game object that logs the calls by which it stores where its window is.
class WindowFollowingGame : public TGame {
public:
    int SetWindowCoords() override {
        log.push_back("window");
        return TGame::SetWindowCoords();
    }
    int SetClientCoords() override {
        log.push_back("client");
        return TGame::SetClientCoords();
    }

    std::vector<std::string> log;
};

// A scheduler on a fake clock, set up as start-up leaves it: ring made, measurement started.
class FixedRateLogicTest : public testing::Test {
protected:
    void SetUp() override {
        logic.Create();
        logic.Init();
    }

    // One main-loop pass that took ms milliseconds since the previous one.
    void PassAfter(const std::uint32_t ms) {
        now += ms;
        logic.Calc(game);
    }

    // Runs the passes and returns the tick count of the last one.
    double Passes(const std::initializer_list<std::uint32_t> times) {
        for (const std::uint32_t ms : times) {
            PassAfter(ms);
        }
        return logic.NumTicks;
    }

    // Members are built in this order and destroyed in reverse: the fake display is in place
    // before the game exists and stays until it is gone, and the clock's variables exist before
    // the scheduler that reads them.
    FakeDisplayInUse display;
    std::uint32_t now = 100000;
    int clockReads = 0;
    TFixedRateLogic logic{[this] {
        ++clockReads;
        return now;
    }};
    WindowFollowingGame game;
};

} // namespace

TEST_F(FixedRateLogicTest, InitStartsWithAWholeStep) {
    Delta() = 0.0f;
    logic.Init();
    EXPECT_FLOAT_EQ(Delta(), 1.0f);
    EXPECT_EQ(logic.NumTicks, 0.0);
    EXPECT_EQ(logic.LastNumTicks, 1.0);
    EXPECT_EQ(logic.First, 5);
}

TEST_F(FixedRateLogicTest, CountsWholeTicksPlusAFractionAndClampsLongPasses) {
    struct Case {
        std::uint32_t ms;
        double ticks;
        int whole;
    };
    // One tick is 5 ms: 16 ms give 16 / 5 = 3.2, so Current is 3 and the remainder 0.2. The limit
    // of 10 ticks is reached at 50 ms, and 51 or 120 ms give no more.
    const Case cases[] = {{16, 3.2, 3},   {0, 0.0, 0},    {5, 1.0, 1},    {7, 1.4, 1},
                          {50, 10.0, 10}, {51, 10.0, 10}, {120, 10.0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ms << " ms");
        logic.Init();
        PassAfter(c.ms);
        EXPECT_NEAR(logic.NumTicks, c.ticks, 1e-9);
        EXPECT_EQ(logic.Current, c.whole);
        EXPECT_NEAR(std::fmod(logic.NumTicks, 1.0), c.ticks - c.whole, 1e-9);
    }
}

TEST_F(FixedRateLogicTest, SetDeltaAppliesTheMultiplierAndKeepsTheFullStep) {
    logic.DeltaMultiplier = 2.0f;
    logic.SetDelta(0.2f);
    EXPECT_FLOAT_EQ(Delta(), 0.4f);
    EXPECT_FLOAT_EQ(logic.FullDelta, 0.2f);
}

TEST_F(FixedRateLogicTest, InitAfterAStallMeasuresFromTheReset) {
    PassAfter(16);
    // Without the reset the pass would be 3010 ms long and clamp to 10 ticks; measured from Init
    // it is 10 ms, hence 2.
    now += 3000;
    logic.Init();
    PassAfter(10);
    EXPECT_DOUBLE_EQ(logic.NumTicks, 2.0);
}

TEST_F(FixedRateLogicTest, ClockGoingBackRepeatsThePreviousPassThenMeasuresFromTheNewReading) {
    PassAfter(15);
    now -= 500;
    logic.Calc(game);
    EXPECT_DOUBLE_EQ(logic.NumTicks, 3.0);
    EXPECT_EQ(logic.Current, 3);
    PassAfter(10);
    EXPECT_DOUBLE_EQ(logic.NumTicks, 2.0);
}

TEST_F(FixedRateLogicTest, ClockWrappingAroundIsNotAHugePass) {
    now = 0xFFFFFFF0u;
    logic.Init();
    // The wrapped reading is lower than the last one, so it counts as a clock gone back: the
    // previous count repeats, which Init set to 1. The 32 ms that passed would be 6.4 ticks.
    PassAfter(0x20u); // the 32-bit count wraps to 0x10
    EXPECT_DOUBLE_EQ(logic.NumTicks, 1.0);
    PassAfter(5);
    EXPECT_DOUBLE_EQ(logic.NumTicks, 1.0);
}

TEST_F(FixedRateLogicTest, FastModeRunsOneTickWithoutReadingTheClock) {
    PassAfter(15);
    game.Fast = 1;
    const int readsBefore = clockReads;
    PassAfter(40);
    EXPECT_EQ(clockReads, readsBefore);
    EXPECT_DOUBLE_EQ(logic.NumTicks, 1.0);
    EXPECT_EQ(logic.Current, 1);
    EXPECT_EQ(logic.maximum, 3);
}

TEST_F(FixedRateLogicTest, AMovedWindowHasItsCoordinatesStoredBeforeThePassIsMeasured) {
    // The display gives the bottom-left corner, y upwards; the game keeps the top-left, y downwards.
    game.Window.FullScreen = 0;
    game.Window.DesktopHeight = 1080;
    game.Window.WindowHandle = 7;
    const struct {
        const char* what;
        platform::DesktopPoint origin;
        int fast;
        std::vector<std::string> calls;
    } cases[] = {
        {"window where it was", {100, 280}, 0, {}},
        {"moved to the right", {101, 280}, 0, {"window", "client"}},
        {"moved up", {100, 281}, 0, {"window", "client"}},
        {"fast mode measures nothing", {300, 300}, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.Window.WindowX = 100;
        game.Window.WindowY = 200;
        game.Fast = c.fast;
        game.log.clear();
        display.display->origin = c.origin;
        display.display->originQueries = 0;
        PassAfter(5);
        EXPECT_EQ(game.log, c.calls);
        // One query finds out whether the window moved, and each of the two stores asks again: 3
        // after a move, 1 without, 0 in fast mode.
        EXPECT_EQ(display.display->originQueries, c.fast != 0 ? 0 : 1 + int(c.calls.size()));
        if (!c.calls.empty()) {
            EXPECT_EQ(game.Window.WindowX, c.origin.x);
            EXPECT_EQ(game.Window.WindowY, 1080 - (c.origin.y + 600));
            EXPECT_EQ(game.Window.ClientX, c.origin.x);
        }
    }
}

TEST_F(FixedRateLogicTest, MaximumKeepsTheMostWholeTicksUntilInit) {
    Passes({16, 50, 10});
    logic.Label = "Ticks   ";
    EXPECT_EQ(logic.GetDisplay(), "Ticks   002/010");
    logic.Init();
    EXPECT_EQ(logic.maximum, 0);
}

TEST_F(FixedRateLogicTest, SlowMotionRateCountsQuarterTicks) {
    logic.Framerate = 50.0f;
    // CalcMS brings the tick length into line with Framerate: 1000 / 50 = 20 ms, so the 50 ms pass
    // is 2.5 ticks.
    logic.CalcMS();
    logic.Init();
    EXPECT_DOUBLE_EQ(Passes({50}), 2.5);
}

TEST_F(FixedRateLogicTest, WithoutJitterCorrectionTheRawTimeCounts) {
    logic.JitterCorrection = 0;
    EXPECT_NEAR(Passes({16, 16, 16, 16, 16, 16, 16, 16, 33}), 6.6, 1e-9);
}

TEST_F(FixedRateLogicTest, TheFirstPassesAfterInitBypassTheAverage) {
    game.Window.VSync = 0;
    // All five passes fall in the raw-time stretch: 40 / 5 = 8, where an average of them would be
    // 16 ms, or 3.2 ticks.
    EXPECT_DOUBLE_EQ(Passes({10, 10, 10, 10, 40}), 8.0);
    EXPECT_EQ(logic.HistorySize, 1);
}

TEST_F(FixedRateLogicTest, WithVSyncTheAverageIsUsedUnlessASampleIsFarOff) {
    Passes({16, 16, 16, 16, 16});
    EXPECT_NEAR(Passes({16}), 3.2, 1e-9);
    EXPECT_NEAR(Passes({17}), 3.3, 1e-9); // average 16.5
    EXPECT_NEAR(Passes({33}), 6.6, 1e-9); // more than 1 ms above the average: used as it is
}

TEST_F(FixedRateLogicTest, WithoutVSyncTheAverageIsAlwaysUsed) {
    game.Window.VSync = 0;
    Passes({16, 16, 16, 16, 16});
    EXPECT_NEAR(Passes({16, 17, 33}), 4.4, 1e-9); // (16 + 17 + 33) / 3 = 22 ms
}

TEST_F(FixedRateLogicTest, TheAverageCoversTheLast50Samples) {
    game.Window.VSync = 0;
    Passes({1, 1, 1, 1, 1});
    for (int i = 0; i < 60; ++i) {
        PassAfter(10);
    }
    // Fifty passes of 20 ms push out the last 10 ms sample, so the average is 20 ms, or 4 ticks.
    // One 10 left over would make it 19.8 ms.
    for (int i = 0; i < 50; ++i) {
        PassAfter(20);
    }
    EXPECT_DOUBLE_EQ(logic.NumTicks, 4.0);
    EXPECT_EQ(logic.HistorySize, 50);
    EXPECT_LT(logic.HistoryCounter, logic.HistorySize);
}

TEST_F(FixedRateLogicTest, HistoryClearForgetsThePastSamples) {
    game.Window.VSync = 0;
    Passes({1, 1, 1, 1, 1, 40, 40, 40});
    logic.HistoryClear();
    // With the three 40 ms samples kept, the average would be 130 / 4 = 32.5 ms, or 6.5 ticks.
    EXPECT_DOUBLE_EQ(Passes({10}), 2.0);
}

TEST(FixedRateLogic, CalcBeforeCreateCountsTheRawTime) {
    std::uint32_t now = 0;
    TFixedRateLogic logic([&now] { return now; });
    TGame game;
    logic.Init();
    // Ends the raw-time stretch at once, so Calc gets to where the history would be used, although
    // Create has not made it.
    logic.First = 0;
    now = 15;
    logic.Calc(game);
    EXPECT_DOUBLE_EQ(logic.NumTicks, 3.0);
}
