/*
 * Checks the timing probe TDebugVar on a clock that is a captured variable, so a stretch lasts
 * exactly the milliseconds the test adds. Start stores the clock reading, Calc turns it into the
 * time elapsed, and the maximum and the label text follow from those times.
 */
#include "shell/debug_var.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// One measured stretch: the clock when it starts and how long it lasts.
struct Stretch {
    std::uint32_t start;
    std::uint32_t length;
};

} // namespace

TEST(DebugVar, CalcKeepsTheLatestTimeAndTheMostSinceInitCappedForShow) {
    struct Case {
        const char* name;
        std::vector<Stretch> stretches;
        int current;
        int maximum;
    };
    // The maximum stops at 999 while Current keeps the full time, so a stall of 1500 gives 1500
    // and 999. Across the wrap the clock goes from 0xFFFFFFF0 to 5, and the unsigned difference is
    // still 21.
    const Case cases[] = {
        {"two passes", {{1000, 7}, {2000, 3}}, 3, 7},
        {"a stall beyond the display limit", {{1000, 1500}}, 1500, 999},
        {"a shorter pass after a stall", {{1000, 1500}, {5000, 4}}, 4, 999},
        {"across the clock's wrap", {{0xFFFFFFF0u, 21}}, 21, 21},
        {"no time at all", {{1000, 0}}, 0, 0},
    };
    for (const Case& c : cases) {
        std::uint32_t now = 0;
        TDebugVar probe([&now] { return now; });
        probe.Init();
        for (const Stretch& stretch : c.stretches) {
            now = stretch.start;
            probe.Start();
            now += stretch.length;
            probe.Calc();
        }
        EXPECT_EQ(probe.Current, c.current) << c.name;
        EXPECT_EQ(probe.maximum, c.maximum) << c.name;
    }
}

TEST(DebugVar, StartHoldsTheStartTimeUntilCalc) {
    std::uint32_t now = 4321;
    TDebugVar probe([&now] { return now; });
    probe.Start();
    EXPECT_EQ(probe.Current, 4321);
}

TEST(DebugVar, ShowsItsLabelWithTheLatestAndLargestTime) {
    std::uint32_t now = 0;
    TDebugVar probe([&now] { return now; });
    probe.Init();
    probe.Label = "Logic   ";
    for (const std::uint32_t length : {7u, 3u}) {
        probe.Start();
        now += length;
        probe.Calc();
    }
    EXPECT_EQ(probe.GetDisplay(), "Logic   003/007");
}
