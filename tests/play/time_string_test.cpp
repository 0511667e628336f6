/*
 * A table of millisecond counts checks that the fraction of a second is cut off and that minutes
 * run on past 59, as 3600000 gives 60:00.
 */
#include "play/time_string.hpp"

#include <gtest/gtest.h>

TEST(MillisecsToTimeString, WholeMinutesAndTruncatedTwoDigitSeconds) {
    const struct {
        int ms;
        const char* text;
    } cases[] = {{0, "0:00"},     {59999, "0:59"},   {60000, "1:00"},    {60500, "1:00"},
                 {61500, "1:01"}, {600000, "10:00"}, {3600000, "60:00"}, {95000, "1:35"}};
    for (const auto& c : cases) {
        EXPECT_EQ(MillisecsToTimeString(c.ms), c.text) << c.ms;
    }
}
