#include "platform/clock.hpp"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Clock, CountsMillisecondsAcrossADelay) {
    const auto before = static_cast<std::uint32_t>(platform::Millisecs());
    platform::Delay(30);
    // Unsigned subtraction keeps the difference right even when the count wraps in between.
    const std::uint32_t elapsed = static_cast<std::uint32_t>(platform::Millisecs()) - before;
    EXPECT_GE(elapsed, 30u);
    EXPECT_LT(elapsed, 30000u);
}

// A flip's pacing is owed, and the next Delay sleeps it together with its own; a Delay of 0 takes only what
// is owed.
TEST(Clock, DelayTakesTheOwedWaitWithItsOwn) {
    for (const int own : {0, 10}) {
        const auto before = static_cast<std::uint32_t>(platform::Millisecs());
        platform::OweDelay(25);
        platform::Delay(own);
        const std::uint32_t elapsed = static_cast<std::uint32_t>(platform::Millisecs()) - before;
        EXPECT_GE(elapsed, 25u + std::uint32_t(own)) << "own delay " << own;
    }
}
