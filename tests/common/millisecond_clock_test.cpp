/*
 * Reading an unwired clock must throw, also through TFixedRateLogic::Init; once wired to 1234,
 * both use that value, and the test finally unwires it.
 */
#include "common/millisecond_clock.hpp"
#include "shell/fixed_rate_logic.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ShellClock, FailsLoudlyUntilWiredThenReadsTheWiredClock) {
    WireGameClock({});
    EXPECT_THROW(GameMillisecs(), std::logic_error);
    TFixedRateLogic logic;
    EXPECT_THROW(logic.Init(), std::logic_error);

    WireGameClock([] { return 1234u; });
    EXPECT_EQ(GameMillisecs(), 1234u);
    logic.Init();
    EXPECT_EQ(logic.LastTime, 1234.0);
    WireGameClock({});
}
