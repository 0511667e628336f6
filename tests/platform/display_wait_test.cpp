#include "platform/display_wait.hpp"

#include <gtest/gtest.h>

namespace {

using platform::kLongRestFlips;
using platform::LongerRest;

TEST(LongerRest, OnlyAPacedPictureThatHasStoodStillForAWhileRestsLonger) {
    const struct {
        int restedFlips;
        bool paced;
        int expected;
    } cases[] = {
        {0, true, 0},                  // the picture changed at the last flip
        {kLongRestFlips - 1, true, 0}, // it has only just come to rest
        {kLongRestFlips, true, 96},    // six refreshes of 16 ms
        {10 * kLongRestFlips, true, 96},
        {10 * kLongRestFlips, false, 0}, // a flip that asks for no pace never waits
    };
    for (const auto& rest : cases) {
        SCOPED_TRACE(rest.restedFlips);
        EXPECT_EQ(LongerRest(rest.restedFlips, rest.paced, 16), rest.expected);
    }
}

} // namespace
