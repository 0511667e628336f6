/*
 * Checks the date and time texts in two ways: fixed moments against exact strings, and the current
 * clock against regular expressions, because its value can't be known beforehand. The last test
 * repeats the date checks with the process locale switched to a non-English one, so that month
 * names taken from the locale would be noticed.
 */
#include "platform/date_time.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <regex>
#include <string>

namespace {

// std::tm counts years from 1900 and months from 0, so 5 March 2027 is stored as tm_year 127 and
// tm_mon 2. The weekday and day of the year stay zero and do not describe the date.
std::tm Moment(const int year, const int month, const int day, const int hour, const int minute,
               const int second) {
    std::tm moment{};
    moment.tm_year = year - 1900;
    moment.tm_mon = month - 1;
    moment.tm_mday = day;
    moment.tm_hour = hour;
    moment.tm_min = minute;
    moment.tm_sec = second;
    return moment;
}

const std::regex dateShape("\\d\\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4}");
// Two alternatives bound the hour, 00 to 19 or 20 to 23, so 24:00:00 does not match.
const std::regex timeShape("([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d");

} // namespace

TEST(DateTime, WritesTheFixedDateAndTimeForms) {
    struct Case {
        std::tm moment;
        const char* date;
        const char* time;
    };
    const Case cases[] = {
        {Moment(2027, 3, 5, 21, 7, 44), "05 Mar 2027", "21:07:44"},
        {Moment(1999, 12, 31, 0, 5, 9), "31 Dec 1999", "00:05:09"},
        {Moment(2026, 1, 1, 23, 59, 59), "01 Jan 2026", "23:59:59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::DateText(c.moment), c.date);
        EXPECT_EQ(platform::TimeText(c.moment), c.time);
    }
}

TEST(DateTime, CurrentTextsHaveTheirForms) {
    EXPECT_TRUE(std::regex_match(platform::CurrentDate(), dateShape)) << platform::CurrentDate();
    EXPECT_TRUE(std::regex_match(platform::CurrentTime(), timeShape)) << platform::CurrentTime();
}

TEST(DateTime, MonthStaysEnglishUnderAnotherLocale) {
    // Copied into a string, because a later setlocale call may overwrite the text its returned
    // pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_ALL, name)) {
            found = name;
            break;
        }
    }
    // The set-up (tools/install-deps) generates de_DE.UTF-8.
    ASSERT_NE(found, nullptr) << "no non-English locale is installed: run tools/install-deps";
    const std::string date = platform::CurrentDate();
    const std::string mayDate = platform::DateText(Moment(2027, 5, 1, 0, 0, 0));
    // The locale belongs to the whole process, so it is put back before the results are judged.
    // The assertion above can return early only when no setlocale call succeeded, which leaves the
    // locale unchanged.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_TRUE(std::regex_match(date, dateShape)) << date << " under " << found;
    EXPECT_EQ(mayDate, "01 May 2027") << "under " << found;
}
