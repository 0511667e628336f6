/*
 * Checks a frame counter on a clock the tests move. Each Calc counts one frame, and the first one
 * more than 1001 ms after the period began closes it: the count becomes the rate, updates the
 * highest and lowest, and starts again from zero. Frames drives this with evenly spaced frames, so
 * from a fresh start one call with 1002 ms is exactly one period.
 */
#include "shell/fps_counter.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kStart = 50000;

// No frame counted since `time`: no rate yet and the highest minimum.
void ExpectNothingCounted(const TFPSCounter& fps, const int time) {
    EXPECT_EQ(fps.counter, 0);
    EXPECT_EQ(fps.time, time);
    EXPECT_EQ(fps.framerate, 0);
    EXPECT_EQ(fps.minimum, 999);
    EXPECT_EQ(fps.Current, 0);
    EXPECT_EQ(fps.maximum, 0);
}

// A counter restarted at kStart on a clock the test moves.
class FPSCounterTest : public testing::Test {
protected:
    void SetUp() override {
        now = kStart;
        fps.Init();
    }

    // `frames` frames spread evenly over `ms` milliseconds, the last one at the end.
    void Frames(const int frames, const std::uint32_t ms) {
        // Each time is worked out from the start and not added up, so rounding does not build up
        // and the last frame falls exactly at from + ms.
        const std::uint32_t from = now;
        for (int frame = 1; frame <= frames; ++frame) {
            now = from + ms * static_cast<std::uint32_t>(frame) / static_cast<std::uint32_t>(frames);
            fps.Calc();
        }
    }

    std::uint32_t now = 0;
    TFPSCounter fps{[this] { return now; }};
};

} // namespace

TEST(FPSCounter, StartsWithNoRateAndTheHighestMinimum) {
    ExpectNothingCounted(TFPSCounter{[] { return 0u; }}, 0);
}

TEST_F(FPSCounterTest, InitRestartsTheCountFromNow) {
    Frames(60, 1002);
    // One frame into a new period, so the counter too has something for Init to clear.
    fps.Calc();
    now = 90000;
    fps.Init();
    ExpectNothingCounted(fps, 90000);
}

TEST_F(FPSCounterTest, APeriodEndsOnlyOnceTheClockIsPast1001Ms) {
    // 60 frames spread over the time: over 1500 ms the 41st is the first past 1001 ms.
    struct Case {
        std::uint32_t lastFrameAfter;
        int current;
        int counter;
    };
    // At exactly 1001 ms the period is still open. Over 1500 ms a frame comes every 25 ms: the
    // 40th at 1000, the 41st at 1025, which closes the period and leaves 60 - 41 = 19.
    const Case cases[] = {{1001, 0, 60}, {1002, 60, 0}, {1500, 41, 19}};
    for (const Case& c : cases) {
        SetUp();
        Frames(60, c.lastFrameAfter);
        EXPECT_EQ(fps.Current, c.current) << c.lastFrameAfter;
        EXPECT_EQ(fps.counter, c.counter) << c.lastFrameAfter;
    }
}

TEST_F(FPSCounterTest, KeepsTheHighestAndLowestRatesOfTheCompletedPeriods) {
    struct Case {
        const char* name;
        std::vector<int> rates; // frames of each period of 1002 ms
        int current;
        int maximum;
        int minimum;
    };
    const Case cases[] = {
        {"first period", {60}, 60, 60, 60},
        {"a slower period", {60, 45}, 45, 60, 45},
        {"slow then fast", {30, 60, 50}, 50, 60, 30},
    };
    for (const Case& c : cases) {
        SetUp();
        for (const int rate : c.rates) {
            Frames(rate, 1002);
        }
        EXPECT_EQ(fps.Current, c.current) << c.name;
        EXPECT_EQ(fps.maximum, c.maximum) << c.name;
        EXPECT_EQ(fps.minimum, c.minimum) << c.name;
        EXPECT_EQ(fps.framerate, c.current) << c.name;
        EXPECT_EQ(fps.time, static_cast<int>(now)) << c.name;
    }
}

TEST_F(FPSCounterTest, APeriodAcrossTheClocksWrapEndsOnTime) {
    now = 0xFFFFFF00u;
    fps.Init();
    // Frame 30 falls at exactly 1001 ms, past the wrap, and must not close the period; one
    // millisecond later frame 31 does.
    Frames(30, 1001);
    EXPECT_EQ(fps.Current, 0);
    Frames(1, 1);
    EXPECT_EQ(fps.Current, 31);
}

TEST_F(FPSCounterTest, ShowsTheLatestAndTheLowestRate) {
    fps.Label = "FPS     ";
    EXPECT_EQ(fps.GetDisplay(), "FPS     000/999");
    Frames(60, 1002);
    Frames(45, 1002);
    EXPECT_EQ(fps.GetDisplay(), "FPS     045/045");
    Frames(75, 1002);
    EXPECT_EQ(fps.GetDisplay(), "FPS     075/045");
}
