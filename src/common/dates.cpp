/*
 * Formats millisecond counts, runs the stop-watch and rewrites date and time texts. Starting and
 * stopping store clock readings in the one TStopWatch, continuing shifts its start reading, and
 * vlTimeGetClock formats the difference, so the watch has to be started before its text means
 * anything. Month translation finds the name's position in the English table and takes the entry
 * at that position from another table, so all the tables must keep the order January to December.
 */
#include "common/dates.hpp"

#include "common/numbers.hpp"
#include "platform/clock.hpp"
#include "platform/text.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using MonthNames = std::array<std::string_view, 12>;

// Kept in upper case because Translate upper-cases its input before comparing; an entry with a
// small letter would never match.
constexpr MonthNames englishMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
// Blanks stand where an accented letter belongs, as the game has always shown them.
constexpr MonthNames frenchMonths = {"Janv", "F vr", "Mars", "Avr", "Mai", "Juin",
                                     "Juil", "Ao t", "Sept", "Oct", "Nov", "D c"};
constexpr MonthNames germanMonths = {"Jan",  "Feb", "M rz", "April", "Mai", "Juni",
                                     "Juli", "Aug", "Sept", "Okt",   "Nov", "Dez"};
constexpr MonthNames spanishMonths = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                      "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

std::string Translate(const std::string& month, const MonthNames& names) {
    const std::string upper = platform::AsciiUpper(month);
    for (std::size_t i = 0; i < englishMonths.size(); ++i) {
        if (upper == englishMonths[i]) {
            return std::string(names[i]);
        }
    }
    return {};
}

// Cuts by fixed positions: "05 Mar 2027" becomes "05 ", "Mar" and " 2027". An unknown month
// translates to "", leaving just the two outer pieces.
std::string TranslateDate(const std::string& date, const MonthNames& names) {
    return platform::CodePointSlice(date, 0, 3) + Translate(platform::CodePointSlice(date, 3, 3), names) +
           platform::CodePointSlice(date, 6, 5);
}

std::string Signed(const bool negative, const std::string& text) {
    return negative ? "-" + text : text;
}

std::string TwoDigits(const std::int64_t number) {
    return number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

// The clock wraps like a 32-bit int; the difference of two readings stays right across the wrap.
int ClockDifference(const int later, const int earlier) {
    return int(std::uint32_t(later) - std::uint32_t(earlier));
}

} // namespace

std::string vlTimeGetString(const int milliseconds) {
    // Widened before taking the size, because the size of the lowest int does not fit in an int.
    const std::int64_t seconds = std::llabs(std::int64_t(milliseconds)) / 1000;
    // The minus depends on the whole seconds shown, so -500 gives "00:00" and not "-00:00".
    return Signed(seconds > 0 && milliseconds < 0, TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60));
}

std::string vlTimeGetSecondsString(const int milliseconds) {
    const std::int64_t hundredths = std::llabs(std::int64_t(milliseconds)) / 10;
    // Cut, not rounded: -12345 gives 1234 hundredths and "-12.34", while -9 gives "0.00" without a
    // sign.
    return Signed(hundredths > 0 && milliseconds < 0,
                  std::to_string(hundredths / 100) + "." + TwoDigits(hundredths % 100));
}

std::string vlTimeGetSecondsStringNoDecimals(const int milliseconds) {
    return std::to_string(milliseconds / 1000);
}

std::string vlTimeGetClock() {
    const TStopWatch& watch = stopWatch();
    // A stopped watch is measured to its stop reading, so its text stands still; a running one is
    // measured to now.
    const int reading = watch.TimeClockStopValue != 0 ? watch.TimeClockStopValue : platform::Millisecs();
    return vlTimeGetString(ClockDifference(reading, watch.TimeClock));
}

int vlTimeStartClock() {
    TStopWatch& watch = stopWatch();
    watch.TimeClockStopValue = 0;
    watch.TimeClock = platform::Millisecs();
    return 0;
}

int vlTimeStopClock() {
    stopWatch().TimeClockStopValue = platform::Millisecs();
    return 0;
}

int vlTimeContinueClock() {
    TStopWatch& watch = stopWatch();
    if (watch.TimeClockStopValue == 0) {
        return 0;
    }
    // Moves the start forward by the length of the pause: started at 1000, stopped at 4000 and
    // continued at 10000, the start becomes 7000 and 3000 stay elapsed. This needs the stop
    // reading, so that is cleared afterwards.
    watch.TimeClock =
        ClockDifference(platform::Millisecs(), ClockDifference(watch.TimeClockStopValue, watch.TimeClock));
    watch.TimeClockStopValue = 0;
    return 0;
}

int ccMillisecsToMinutes(const float milliseconds, int& minutes, int& seconds) {
    const double total = std::fabs(milliseconds / 1000.0);
    const double wholeMinutes = std::floor(total / 60.0);
    // The sign is put on after rounding down the size, so both parts cut towards zero: -83500
    // gives -1 and -23.
    const int sign = milliseconds < 0 ? -1 : 1;
    minutes = sign * ccTrunc(wholeMinutes);
    seconds = sign * ccTrunc(std::floor(total - 60.0 * wholeMinutes));
    return 0;
}

std::string ccTimeTo12Hour(const std::string& time) {
    int hour = ccDecimalTextToInt(platform::CodePointSlice(time, 0, 2));
    const char* suffix = hour >= 12 ? "pm" : "am";
    if (hour >= 12) {
        hour -= 12;
    }
    // Catches both midnight and noon, since 12 has just become 0. The hour loses its leading zero:
    // "21:07:44" gives "9:07:44pm".
    if (hour == 0) {
        hour = 12;
    }
    return std::to_string(hour) + platform::CodePointSlice(time, 2, std::string::npos) + suffix;
}

std::string ccCurrentDateToFrench(const std::string& date) {
    return TranslateDate(date, frenchMonths);
}

std::string ccCurrentDateToGerman(const std::string& date) {
    return TranslateDate(date, germanMonths);
}

std::string ccCurrentDateToSpanish(const std::string& date) {
    return TranslateDate(date, spanishMonths);
}

std::string ccMonthToFrench(const std::string& month) {
    return Translate(month, frenchMonths);
}

std::string ccMonthToGerman(const std::string& month) {
    return Translate(month, germanMonths);
}

std::string ccMonthToSpanish(const std::string& month) {
    return Translate(month, spanishMonths);
}
