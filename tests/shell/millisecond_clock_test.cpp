/*
 * Checks that the shell clock throws while no function is wired, and that a wired one feeds both
 * ShellMillisecs and TFixedRateLogic::Init.
 */
#include "shell/fixed_rate_logic.hpp"
#include "shell/millisecond_clock.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ShellClock, FailsLoudlyUntilWiredThenReadsTheWiredClock) {
    WireShellClock({});
    EXPECT_THROW(ShellMillisecs(), std::logic_error);
    TFixedRateLogic logic;
    EXPECT_THROW(logic.Init(), std::logic_error);

    WireShellClock([] { return 1234u; });
    EXPECT_EQ(ShellMillisecs(), 1234u);
    logic.Init();
    EXPECT_EQ(logic.LastTime, 1234.0);
    WireShellClock({});
}
