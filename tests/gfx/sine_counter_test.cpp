/*
 * Checks a counter that runs through a range in degrees and keeps the sine of its value as ratio.
 * Manage adds Speed times Delta; at an end the counter wraps round, or stops there when it is made
 * to run once. It begins at the start of the range whatever the sign of the speed.
 */
#include "gfx/sine_counter.hpp"

#include "common/numbers.hpp"
#include "support/host_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using SineCounter = HostFixture;

void Tick(TSineCounter& counter, const int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
        counter.Manage();
    }
}

} // namespace

TEST_F(SineCounter, StartsActiveOverAWholeTurn) {
    const TSineCounter counter;
    EXPECT_EQ(counter.Active, 1);
    EXPECT_EQ(counter.Speed, 1.0f);
    EXPECT_EQ(counter.StartPoint, 0.0f);
    EXPECT_EQ(counter.EndPoint, 360.0f);
}

TEST_F(SineCounter, WrapsRoundAtEitherEndOfTheRange) {
    // A wrap keeps the overshoot by shifting a whole range: from 30 in steps of 25 come 55, 80 and
    // 105, and 105 - 60 = 45. Backwards, 30 - 25 = 5 becomes 65.
    const struct {
        float start, end, speed;
        int ticks;
        float counter;
    } cases[] = {
        {0, 360, 2, 179, 358}, {0, 360, 2, 180, 0}, // reaching the end wraps at once
        {0, 360, 2, 185, 10},  {0, 360, -2, 1, 358}, {30, 90, 25, 3, 45}, {30, 90, -25, 1, 65},
    };
    for (const auto& c : cases) {
        const auto counter = TSineCounter::Create(c.start, c.end, c.speed, 0);
        Tick(*counter, c.ticks);
        EXPECT_FLOAT_EQ(counter->Counter, c.counter) << c.speed << " " << c.ticks;
        EXPECT_FLOAT_EQ(counter->ratio, float(ccSin(c.counter))) << c.speed << " " << c.ticks;
        EXPECT_EQ(counter->Active, 1);
    }
}

TEST_F(SineCounter, RunOnceStopsAtTheEndItReaches) {
    const auto up = TSineCounter::Create(0, 90, 1, 1);
    Tick(*up, 89);
    // The Manage that reaches the end still returns 1; the next returns 0 and leaves the counter
    // alone.
    EXPECT_EQ(up->Manage(), 1);
    EXPECT_EQ(up->Counter, 90.0f);
    EXPECT_EQ(up->ratio, 1.0f);
    EXPECT_EQ(up->Active, 0);
    EXPECT_EQ(up->Manage(), 0);
    EXPECT_EQ(up->Counter, 90.0f);

    const auto down = TSineCounter::Create(-90, 90, -50, 1);
    // The first step from -90 would reach -140, so the counter is held at the lower end and stops.
    Tick(*down, 1);
    EXPECT_EQ(down->Counter, -90.0f);
    EXPECT_EQ(down->ratio, -1.0f);
    EXPECT_EQ(down->Active, 0);
}

TEST_F(SineCounter, StepsByDeltaAndInitLeavesAStoppedCounterStopped) {
    Delta() = 0.5f;
    const auto counter = TSineCounter::Create(0, 360, 60, 1);
    // One tick adds 60 * 0.5 = 30 degrees, whose sine is 0.5.
    Tick(*counter, 1);
    EXPECT_EQ(counter->Counter, 30.0f);
    EXPECT_FLOAT_EQ(counter->ratio, 0.5f);

    counter->Active = 0;
    // Init sets ratio to 0, not to the sine of 10, whereas SetCounter works it out at once, even
    // on a stopped counter.
    counter->Init(10, 20, 1, 0);
    EXPECT_EQ(counter->Counter, 10.0f);
    EXPECT_EQ(counter->ratio, 0.0f);
    EXPECT_EQ(counter->Active, 0);
    counter->SetCounter(270);
    EXPECT_EQ(counter->ratio, -1.0f);
}
