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
