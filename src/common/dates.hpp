#pragma once

#include <string>

// Minute and second texts of millisecond counts, a stop-watch over the millisecond clock, and the
// platform's date and time texts ("05 Mar 2027", "21:07:44") translated or in the 12-hour form. A negative
// count is written as "-" and the text of its size.

// The stop-watch, in one place so that it can be put back to the start of a fresh game at once.
struct TStopWatch {
    // Both readings back to 0, as when the game started.
    void Reset() { *this = TStopWatch(); }

    // The clock reading at its start, and the reading at its last stop (0 while it runs).
    int TimeClock = 0;
    int TimeClockStopValue = 0;
};

TStopWatch& stopWatch();

// "MM:SS" with at least two digits of minutes: 83500 gives "01:23", 100 minutes give "100:00".
std::string vlTimeGetString(int milliseconds);
// Seconds cut to two decimals: 12345 gives "12.34".
std::string vlTimeGetSecondsString(int milliseconds);
// Whole seconds: 999 gives "0".
std::string vlTimeGetSecondsStringNoDecimals(int milliseconds);

// The stop-watch's elapsed time as vlTimeGetString writes it.
std::string vlTimeGetClock();
int vlTimeStartClock();
int vlTimeStopClock();
// Runs on from the reading at the stop; a running stop-watch is left as it is.
int vlTimeContinueClock();

// Whole minutes and the whole seconds left over; both negative for a negative count. Returns 0.
int ccMillisecsToMinutes(float milliseconds, int& minutes, int& seconds);
// "00:05:09" gives "12:05:09am", "23:59:59" gives "11:59:59pm".
std::string ccTimeTo12Hour(const std::string& time);

// The date text with its English month abbreviation translated.
std::string ccCurrentDateToFrench(const std::string& date);
std::string ccCurrentDateToGerman(const std::string& date);
std::string ccCurrentDateToSpanish(const std::string& date);
// The translation of an English month abbreviation in any case; "" for anything else.
std::string ccMonthToFrench(const std::string& month);
std::string ccMonthToGerman(const std::string& month);
std::string ccMonthToSpanish(const std::string& month);
