/*
 * Pins down the date record's text patterns, day numbers, arithmetic, comparison, copying and
 * clock reading. Two helpers carry most tests: Date builds a record from numbers, and Text writes
 * it back as one fixed pattern, so that a whole record can be compared as a string. Text itself
 * relies on Get_String, so a fault in the pattern writer shows up in the arithmetic tests too. The
 * language of the names is shared by all records, and the tests expect it to be English except
 * where one switches it.
 */
#include "common/date_time_record.hpp"

#include "platform/date_time.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The time of day defaults to midnight, so cases that concern only the day can leave it out. Month
// and day are passed on unchecked, which lets a test build month 13 or month 0.
TDateTime Date(const int year, const int month, const int day, const int hour = 0, const int minute = 0,
               const int second = 0) {
    TDateTime date;
    date.Set_DateTimeSerial(year, month, day, hour, minute, second);
    return date;
}

std::string Text(const TDateTime& date) {
    return TDateTime::Get_String(date, "YYYY-MM-DD HH:NN:SS");
}

TEST(DateTimeRecord, WritesPatternsRunByRun) {
    const TDateTime date = Date(2027, 3, 5, 21, 7, 44);
    // The length of a run of one letter picks the form: M gives 3, MM gives 03, MMM gives Mar. A
    // run with no form for its length, such as YYY or HHH, writes nothing, so "HHH NNN SSS" leaves
    // just its two spaces. Lower-case letters and the bytes of other characters are copied as they
    // are.
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {{"YYYY-MM-DD HHNNSS screenshot.png", "2027-03-05 210744 screenshot.png"},
                 {"YY", "27"},
                 {"YYY", ""},
                 {"Y", ""},
                 {"YYYYY", ""},
                 {"yyyy", "yyyy"},
                 {"M/D H:N:S", "3/5 21:7:44"},
                 {"MMM MMMM", "Mar March"},
                 {"DDD DDDD", "Fri Friday"},
                 {"HHH NNN SSS", "  "},
                 {"", ""},
                 {"\xc3\xa9\xc3\xa9 DD", "\xc3\xa9\xc3\xa9 05"},
                 {"[MM]", "[03]"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TDateTime::Get_String(date, c.pattern), c.text) << c.pattern;
    }
    EXPECT_EQ(TDateTime::Get_String(Date(2026, 12, 13), "DDD DD"), "Sun 13");
}

TEST(DateTimeRecord, NamesFollowTheLanguageAndOutOfRangeFieldsNameNothing) {
    const TDateTime date = Date(2027, 2, 14);
    // Language is static, so it outlives this test. It goes back to English below because the
    // other tests expect English names.
    TDateTime::Language = TDateTime::lngFrench;
    EXPECT_EQ(TDateTime::Get_String(date, "DDDD DD MMMM"), "Dimanche 14 Février");
    TDateTime::Language = TDateTime::lngEnglish;
    EXPECT_EQ(TDateTime::Get_String(date, "DDDD DD MMMM"), "Sunday 14 February");
    EXPECT_EQ(TDateTime::Get_String(Date(2027, 13, 1), "MMM|MMMM"), "|");
    EXPECT_EQ(TDateTime::Get_String(Date(2027, 0, 1), "MMM"), "");
}

TEST(DateTimeRecord, FitsNumbersToAWidth) {
    // Too many digits are cut from the left (2027 at width 2 gives 27), and too few are filled
    // with zeros.
    EXPECT_EQ(TDateTime::Get_String_Parser_Formater(2027, 2), "27");
    EXPECT_EQ(TDateTime::Get_String_Parser_Formater(2027, 4), "2027");
    EXPECT_EQ(TDateTime::Get_String_Parser_Formater(3, 2), "03");
    EXPECT_EQ(TDateTime::Get_String_Parser_Formater(7, 4), "0007");
    EXPECT_EQ(TDateTime::Get_String_Parser_Formater(7, 0), "");
}

TEST(DateTimeRecord, DayNumbersRoundTripAndGiveWeekdays) {
    // Weekdays count from 0 for Sunday to 6 for Saturday. The dates sit around leap days and
    // century years, where day counts most easily slip.
    const struct {
        TDateTime date;
        int weekDay;
    } cases[] = {{Date(2024, 2, 29), 4}, {Date(2027, 3, 5), 5},  {Date(2026, 12, 13), 0},
                 {Date(2000, 1, 1), 6},  {Date(1970, 1, 1), 4},  {Date(1900, 3, 1), 4},
                 {Date(2100, 2, 28), 0}, {Date(2027, 12, 31), 5}};
    for (const auto& c : cases) {
        // The odd time of day must survive, because the conversion back from a day number may set
        // only the date.
        TDateTime back = Date(1, 1, 1, 9, 8, 7);
        EXPECT_EQ(TDateTime::Conv_Julian2Date(TDateTime::Conv_Date2Julian(c.date), back), 0);
        EXPECT_EQ(Text(back), Text(c.date).substr(0, 10) + " 09:08:07");
        EXPECT_EQ(TDateTime::WeekDay(c.date), c.weekDay) << Text(c.date);
    }
    // The year 2000 was a leap year, so 29 February lies between these two dates; 2027 has no such
    // day, and the step is 1.
    EXPECT_EQ(TDateTime::Conv_Date2Julian(Date(2000, 3, 1)) - TDateTime::Conv_Date2Julian(Date(2000, 2, 28)),
              2);
    EXPECT_EQ(TDateTime::Conv_Date2Julian(Date(2027, 3, 1)) - TDateTime::Conv_Date2Julian(Date(2027, 2, 28)),
              1);
}

TEST(DateTimeRecord, AddMovesByUnitsWithCarries) {
    // Carries run through every larger field: November 2026 plus 14 months is month 25, which is
    // January 2028, and 21:00 plus 51 hours is 72 hours, exactly three days later at midnight. An
    // unknown unit, including a lower-case one, leaves the date as it was.
    const struct {
        TDateTime from;
        const char* unit;
        int amount;
        const char* to;
    } cases[] = {{Date(2026, 11, 15), "M", 1, "2026-12-15 00:00:00"},
                 {Date(2026, 11, 15), "M", 2, "2027-01-15 00:00:00"},
                 {Date(2026, 11, 15), "M", 14, "2028-01-15 00:00:00"},
                 {Date(2027, 1, 15), "M", -1, "2026-12-15 00:00:00"},
                 {Date(2027, 2, 28, 6), "D", 1, "2027-03-01 06:00:00"},
                 {Date(2028, 3, 1), "D", -1, "2028-02-29 00:00:00"},
                 {Date(2026, 12, 31, 23), "N", 90, "2027-01-01 00:30:00"},
                 {Date(2026, 12, 31, 23, 59, 59), "S", 1, "2027-01-01 00:00:00"},
                 {Date(2027, 1, 1, 0, 0, 0), "S", -1, "2026-12-31 23:59:59"},
                 {Date(2027, 3, 5, 21), "H", 51, "2027-03-08 00:00:00"},
                 {Date(2027, 3, 5, 1), "H", -2, "2027-03-04 23:00:00"},
                 {Date(2024, 2, 29), "Y", -4, "2020-02-29 00:00:00"},
                 {Date(2026, 11, 15), "m", 1, "2026-11-15 00:00:00"},
                 {Date(2026, 11, 15), "W", 1, "2026-11-15 00:00:00"}};
    for (const auto& c : cases) {
        const std::shared_ptr<TDateTime> moved = TDateTime::Add(c.unit, c.amount, c.from);
        EXPECT_EQ(Text(*moved), c.to) << Text(c.from) << " + " << c.amount << c.unit;
        // The result is a separate record, so changing it cannot alter the date it was computed
        // from.
        EXPECT_NE(moved.get(), &c.from);
    }
}

TEST(DateTimeRecord, DiffCountsWholeUnitsFromAToB) {
    const TDateTime newYearsEve = Date(2026, 12, 31, 23, 30, 10);
    const TDateTime newYear = Date(2027, 1, 1, 0, 15, 5);
    const struct {
        const char* unit;
        // Units are counted by the boundaries crossed, not by full units elapsed. The two times
        // are 44 minutes and 55 seconds apart, yet the hour difference is 1 (23 to 24) and the
        // minute difference is 45. Seconds come to 45 * 60 - 5 = 2695.
        int difference;
    } cases[] = {{"Y", 1}, {"M", 1}, {"D", 1}, {"H", -23 + 24}, {"N", 45}, {"S", 45 * 60 - 5}, {"y", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(TDateTime::Diff(c.unit, newYearsEve, newYear), c.difference) << c.unit;
        EXPECT_EQ(TDateTime::Diff(c.unit, newYear, newYearsEve), -c.difference) << c.unit;
    }
}

TEST(DateTimeRecord, CompareOrdersByDayThenTimeOfDay) {
    const TDateTime morning = Date(2027, 3, 5, 8);
    const TDateTime evening = Date(2027, 3, 5, 21, 7, 44);
    const TDateTime nextDay = Date(2027, 3, 6);
    EXPECT_LT(morning.compare(evening), 0);
    EXPECT_GT(evening.compare(morning), 0);
    EXPECT_EQ(evening.compare(Date(2027, 3, 5, 21, 7, 44)), 0);
    EXPECT_LT(evening.compare(nextDay), 0);
}

TEST(DateTimeRecord, CopyCreatesTheTargetWhenAbsent) {
    const TDateTime date = Date(2027, 3, 5, 21, 7, 44);
    std::shared_ptr<TDateTime> target;
    EXPECT_EQ(date.Copy(target), 0);
    ASSERT_TRUE(target);
    // A target that already exists is filled in place, so other holders of the same pointer see
    // the new date.
    const TDateTime* kept = target.get();
    Date(2001, 2, 3).Copy(target);
    EXPECT_EQ(target.get(), kept);
    EXPECT_EQ(Text(*target), "2001-02-03 00:00:00");
    EXPECT_EQ(Text(*TDateTime::Create()), "0000-00-00 00:00:00");
}

TEST(DateTimeRecord, CurrentDateAndTimeComeFromTheLocalClock) {
    TDateTime now;
    // Readings before and after bracket the call, so the test needs no fixed clock. Seconds since
    // midnight would run backwards across a day change, which is why that case is skipped.
    const std::tm before = platform::LocalTimeNow();
    now.Set_DateTimeCurrent();
    const std::tm after = platform::LocalTimeNow();
    if (before.tm_mday != after.tm_mday) {
        GTEST_SKIP() << "midnight passed during the test";
    }
    // The C library counts years from 1900 and months from 0; the record holds both as they are
    // written.
    EXPECT_EQ(now.Year, after.tm_year + 1900);
    EXPECT_EQ(now.Month, after.tm_mon + 1);
    EXPECT_EQ(now.Day, after.tm_mday);
    const int seconds = now.Hour * 3600 + now.Minute * 60 + now.Second;
    EXPECT_GE(seconds, before.tm_hour * 3600 + before.tm_min * 60 + before.tm_sec);
    EXPECT_LE(seconds, after.tm_hour * 3600 + after.tm_min * 60 + after.tm_sec);

    TDateTime parts;
    parts.Set_DateCurrent();
    parts.Set_TimeCurrent();
    EXPECT_EQ(parts.Month, after.tm_mon + 1);
    EXPECT_EQ(parts.Year, after.tm_year + 1900);
}

TEST(DateTimeRecord, DebugPrintWritesNumbersWithoutLeadingZeros) {
    testing::internal::CaptureStdout();
    Date(2027, 3, 5, 21, 7, 4).Debug_PrintDate();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "2027/3/5  21:7:4\n");
}

} // namespace
