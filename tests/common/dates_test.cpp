/*
 * Checks the texts made from millisecond counts, the twelve-hour and translated date forms, and
 * the stop watch. The stop watch tests write its start and stop readings directly instead of
 * sleeping, so they run at once and can place the clock near its wrap. Two of them hold a
 * FreshState for the shared watch, and the last one calls Reset itself.
 */
#include "common/dates.hpp"

#include "platform/clock.hpp"
#include "support/fresh_state.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

namespace {

// Clock readings wrap like the clock itself.
int ClockPlus(const int reading, const int milliseconds) {
    // The sum is made in unsigned numbers, where wrapping is defined; overflow of a signed int is
    // not.
    return int(std::uint32_t(reading) + std::uint32_t(milliseconds));
}

TEST(Dates, WritesMinuteAndSecondTexts) {
    // Fractions are cut towards zero, never rounded: 59999 gives 59.99. The minus sign appears
    // only when something other than zero is left, so -500 gives 00:00 but -0.50. INT_MIN is
    // included because its positive counterpart does not fit in an int.
    const struct {
        int milliseconds;
        const char* minutes;
        const char* seconds;
        const char* wholeSeconds;
    } cases[] = {{0, "00:00", "0.00", "0"},
                 {83500, "01:23", "83.50", "83"},
                 {59999, "00:59", "59.99", "59"},
                 {12345, "00:12", "12.34", "12"},
                 {50, "00:00", "0.05", "0"},
                 {999, "00:00", "0.99", "0"},
                 {6000000, "100:00", "6000.00", "6000"},
                 {-83500, "-01:23", "-83.50", "-83"},
                 {-500, "00:00", "-0.50", "0"},
                 {-5, "00:00", "0.00", "0"},
                 {INT_MIN, "-35791:23", "-2147483.64", "-2147483"}};
    for (const auto& c : cases) {
        EXPECT_EQ(vlTimeGetString(c.milliseconds), c.minutes) << c.milliseconds;
        EXPECT_EQ(vlTimeGetSecondsString(c.milliseconds), c.seconds) << c.milliseconds;
        EXPECT_EQ(vlTimeGetSecondsStringNoDecimals(c.milliseconds), c.wholeSeconds) << c.milliseconds;
    }
}

TEST(Dates, SplitsMillisecondsIntoMinutesAndSeconds) {
    const struct {
        float milliseconds;
        int minutes;
        int seconds;
    } cases[] = {
        {0.0f, 0, 0}, {90500.0f, 1, 30}, {-90500.0f, -1, -30}, {59999.0f, 0, 59}, {3600000.0f, 60, 0}};
    for (const auto& c : cases) {
        // Starting from 99 shows that both results are written even when the expected value is 0.
        int minutes = 99;
        int seconds = 99;
        EXPECT_EQ(ccMillisecsToMinutes(c.milliseconds, minutes, seconds), 0);
        EXPECT_EQ(minutes, c.minutes) << c.milliseconds;
        EXPECT_EQ(seconds, c.seconds) << c.milliseconds;
    }
}

TEST(Dates, WritesTimesInTwelveHourForm) {
    const struct {
        const char* time;
        const char* twelveHour;
    } cases[] = {{"00:05:09", "12:05:09am"}, {"12:00:00", "12:00:00pm"}, {"23:59:59", "11:59:59pm"},
                 {"09:30:00", "9:30:00am"},  {"13:01:02", "1:01:02pm"},  {"7", "7am"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ccTimeTo12Hour(c.time), c.twelveHour) << c.time;
    }
}

TEST(Dates, TranslatesEnglishMonthAbbreviations) {
    // Case does not matter, but only the three-letter form is known; a full month name gives an
    // empty text.
    const struct {
        const char* english;
        const char* french;
        const char* german;
        const char* spanish;
    } cases[] = {
        {"Jan", "Janv", "Jan", "Ene"},  {"jan", "Janv", "Jan", "Ene"}, {"MAR", "Mars", "M rz", "Mar"},
        {"Apr", "Avr", "April", "Abr"}, {"Aug", "Ao t", "Aug", "Ago"}, {"Oct", "Oct", "Okt", "Oct"},
        {"Dec", "D c", "Dez", "Dic"},   {"January", "", "", ""},       {"", "", "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(ccMonthToFrench(c.english), c.french) << c.english;
        EXPECT_EQ(ccMonthToGerman(c.english), c.german) << c.english;
        EXPECT_EQ(ccMonthToSpanish(c.english), c.spanish) << c.english;
    }
    EXPECT_EQ(ccCurrentDateToFrench("05 Feb 2027"), "05 F vr 2027");
    EXPECT_EQ(ccCurrentDateToGerman("05 Mar 2027"), "05 M rz 2027");
    EXPECT_EQ(ccCurrentDateToSpanish("31 Dec 1999"), "31 Dic 1999");
    // An unknown month becomes empty while the day and the space before it stay.
    EXPECT_EQ(ccCurrentDateToSpanish("31 D"), "31 ");
}

TEST(Dates, StopWatchHoldsItsReadingWhileStopped) {
    const FreshState fresh{stopWatch()};
    vlTimeStartClock();
    // A stop value of 0 marks a running watch.
    EXPECT_EQ(stopWatch().TimeClockStopValue, 0);
    EXPECT_EQ(vlTimeGetClock(), "00:00");

    // Moves the start 61 seconds into the past, so the running watch reads 01:01.
    stopWatch().TimeClock = ClockPlus(platform::Millisecs(), -61000);
    EXPECT_EQ(vlTimeGetClock(), "01:01");

    // With a stop value set, the reading is stop minus start, 75 seconds, whatever the clock says
    // now. Continuing must resume from that reading, not from the time that has really passed.
    stopWatch().TimeClockStopValue = ClockPlus(stopWatch().TimeClock, 75000);
    EXPECT_EQ(vlTimeGetClock(), "01:15");
    vlTimeContinueClock();
    EXPECT_EQ(stopWatch().TimeClockStopValue, 0);
    EXPECT_EQ(vlTimeGetClock(), "01:15");

    // Continuing a watch that already runs must not move its start.
    const int running = stopWatch().TimeClock;
    vlTimeContinueClock();
    EXPECT_EQ(stopWatch().TimeClock, running);

    vlTimeStopClock();
    EXPECT_NE(stopWatch().TimeClockStopValue, 0);
    EXPECT_EQ(vlTimeGetClock(), "01:15");
}

TEST(Dates, StopWatchReadsAcrossTheClockWrap) {
    const FreshState fresh{stopWatch()};
    // From INT_MAX - 500 to the wrap and on to INT_MIN + 1500 is 500 + 1 + 1500 = 2001
    // milliseconds, so the reading is two seconds.
    stopWatch().TimeClock = INT_MAX - 500;
    stopWatch().TimeClockStopValue = INT_MIN + 1500;
    EXPECT_EQ(vlTimeGetClock(), "00:02");
}

TEST(Dates, ResetGivesBackTheStopWatchOfAFreshGame) {
    vlTimeStartClock();
    vlTimeStopClock();
    stopWatch().Reset();
    EXPECT_EQ(stopWatch().TimeClock, 0);
    EXPECT_EQ(stopWatch().TimeClockStopValue, 0);
}

} // namespace
