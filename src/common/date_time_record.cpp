/*
 * Does calendar arithmetic, comparison and text formatting on a record of separate year, month,
 * day, hour, minute and second fields. Shifts of days or smaller units carry upwards from seconds
 * to days and then pass through a serial day number, which also serves differences and ordering.
 * Formatting splits a pattern into runs of one repeated character and turns each run into a
 * number, a name in the current language or literal text. The current date and time are filled in
 * by parsing the platform's text forms of them.
 */
#include "common/date_time_record.hpp"

#include "common/numbers.hpp"
#include "platform/date_time.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <limits>

namespace {

// Rounds towards minus infinity, where plain division rounds towards zero: -1 / 60 is 0 with a
// remainder and differing signs, so the result is -1. Carry needs this to borrow from the larger
// unit.
std::int64_t FloorDiv(const std::int64_t a, const std::int64_t b) {
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

// Sums are made in 64 bits and held at the limits of int here, so a huge shift or difference
// saturates instead of wrapping.
int ClampToInt(const std::int64_t value) {
    return int(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SecondsOfDay(const TDateTime& date) {
    return date.Hour * 3600 + date.Minute * 60 + date.Second;
}

// Brings `field` into 0..unit-1 and gives the whole units it held (negative below 0).
std::int64_t Carry(int& field, const std::int64_t total, const int unit) {
    // A total of -1 with unit 60 carries -1 and leaves -1 + 60 = 59 in the field; 125 carries 2
    // and leaves 5.
    const std::int64_t carried = FloorDiv(total, unit);
    field = int(total - carried * unit);
    return carried;
}

// Going through the day number lets month lengths and leap days sort themselves out. It runs even
// for a carry of 0, so an hour, minute or second shift also turns a date such as 31 February into
// a real one.
void AddDays(TDateTime& date, const std::int64_t days) {
    TDateTime::Conv_Julian2Date(ClampToInt(TDateTime::Conv_Date2Julian(date) + days), date);
}

void AddHours(TDateTime& date, const std::int64_t hours) {
    AddDays(date, Carry(date.Hour, date.Hour + hours, 24));
}

void AddMinutes(TDateTime& date, const std::int64_t minutes) {
    AddHours(date, Carry(date.Minute, date.Minute + minutes, 60));
}

// The carry ripples through minutes and hours into days: one second before 00:00:00 leaves 59 in
// Second, then 59 in Minute and 23 in Hour, each passing on -1, and the date moves back a day.
void AddSeconds(TDateTime& date, const std::int64_t seconds) {
    AddMinutes(date, Carry(date.Second, date.Second + seconds, 60));
}

// Works on a month index from 0, so January minus one month gives index -1, which becomes 11 with
// a carry of -1: December of the year before. Day is left alone, so 31 January plus one month
// holds day 31 in month 2.
void AddMonths(TDateTime& date, const std::int64_t months) {
    int monthIndex = 0;
    date.Year = ClampToInt(date.Year + Carry(monthIndex, date.Month - 1 + months, 12));
    date.Month = monthIndex + 1;
}

// Out-of-range indices name nothing.
template <std::size_t Count> std::string Name(const TDateTime::NameTable<Count>& table, const int index) {
    // The language picks the table row, so a language without a row also gives empty text. Indices
    // are checked while signed because a Month of 0 arrives here as -1.
    const int language = TDateTime::Language;
    if (language < 0 || language >= int(table.size()) || index < 0 || index >= int(Count)) {
        return {};
    }
    return std::string(table[std::size_t(language)][std::size_t(index)]);
}

// One letter gives the plain number and two give exactly two characters; other lengths give
// nothing, so callers handle the name forms first.
std::string NumberRun(const int number, const int runLength) {
    switch (runLength) {
    case 1:
        return std::to_string(number);
    case 2:
        return TDateTime::Get_String_Parser_Formater(number, 2);
    default:
        return {};
    }
}

// Counts code points rather than bytes, matching the positions Get_String finds in the decoded
// pattern, so accented literals are not cut apart.
std::string Slice(const std::string& text, const std::size_t start, const std::size_t count) {
    return platform::CodePointSlice(text, start, count);
}

// "05 Mar 2027"; a month name that is not English reads as January.
void SetDateFromText(TDateTime& date, const std::string& text) {
    date.Day = ccDecimalTextToInt(Slice(text, 0, 2));
    // The match position is turned into a month number: position 6 gives (6 + 1) / 3 + 1 = 3.
    const std::size_t found = TDateTime::MonthList.find(platform::AsciiUpper(Slice(text, 3, 3)));
    date.Month = found == std::string_view::npos ? 1 : int(found + 1) / 3 + 1;
    const std::size_t length = platform::CodePointCount(text);
    // The year is taken from the end of the text, whatever the length of the month name; the
    // length test keeps the unsigned subtraction from wrapping on short text.
    date.Year = ccDecimalTextToInt(Slice(text, length < 4 ? 0 : length - 4, 4));
}

// "21:07:44".
void SetTimeFromText(TDateTime& date, const std::string& text) {
    date.Hour = ccDecimalTextToInt(Slice(text, 0, 2));
    date.Minute = ccDecimalTextToInt(Slice(text, 3, 2));
    date.Second = ccDecimalTextToInt(Slice(text, 6, std::string::npos));
}

} // namespace

int TDateTime::Language = TDateTime::lngEnglish;

// Rows follow the values of Language and columns run from January, so lookups pass Month - 1.
const TDateTime::NameTable<12> TDateTime::txtMonth_Abbrv = {{
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    {"Janv", "Févr", "Mars", "Avr", "Mai", "Juin", "Juil", "Août", "Sept", "Oct", "Nov", "Déc"},
}};
const TDateTime::NameTable<12> TDateTime::txtMonth_Full = {{
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
     "November", "December"},
    {"Janvier", "Février", "Mars", "Avril", "Mai", "Juin", "Juillet", "Août", "Septembre", "Octobre",
     "Novembre", "Décembre"},
}};
// Sunday comes first because WeekDay returns 0 for it; the full names below keep the same order.
const TDateTime::NameTable<7> TDateTime::txtDay_Abbrv = {{
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    {"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"},
}};
const TDateTime::NameTable<7> TDateTime::txtDay_Full = {{
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"},
}};

std::shared_ptr<TDateTime> TDateTime::Create() {
    return std::make_shared<TDateTime>();
}

// Months, hours, minutes and seconds may also go backwards, borrowing from the larger units.
std::shared_ptr<TDateTime> TDateTime::Add(const std::string& unit, const int amount, const TDateTime& date) {
    std::shared_ptr<TDateTime> moved;
    // The pointer is still null, so Copy makes a new record and the caller's date stays unchanged.
    // An unknown unit returns that plain copy.
    date.Copy(moved);
    if (unit == "Y") {
        moved->Year = ClampToInt(std::int64_t(moved->Year) + amount);
    } else if (unit == "M") {
        AddMonths(*moved, amount);
    } else if (unit == "D") {
        AddDays(*moved, amount);
    } else if (unit == "H") {
        AddHours(*moved, amount);
    } else if (unit == "N") {
        AddMinutes(*moved, amount);
    } else if (unit == "S") {
        AddSeconds(*moved, amount);
    }
    return moved;
}

// Counts from a to b, negative when b is earlier. Years and months compare only those fields, so
// 31 December to 1 January is one year; hours ignore minutes, and minutes ignore seconds. An
// unknown unit gives 0.
int TDateTime::Diff(const std::string& unit, const TDateTime& a, const TDateTime& b) {
    const std::int64_t days = std::int64_t(Conv_Date2Julian(b)) - Conv_Date2Julian(a);
    std::int64_t difference = 0;
    if (unit == "Y") {
        difference = std::int64_t(b.Year) - a.Year;
    } else if (unit == "M") {
        difference = 12 * (std::int64_t(b.Year) - a.Year) + (b.Month - a.Month);
    } else if (unit == "D") {
        difference = days;
    } else if (unit == "H") {
        difference = 24 * days + (b.Hour - a.Hour);
    } else if (unit == "N") {
        difference = 1440 * days + (60 * b.Hour + b.Minute) - (60 * a.Hour + a.Minute);
    } else if (unit == "S") {
        difference = 86400 * days + SecondsOfDay(b) - SecondsOfDay(a);
    }
    return ClampToInt(difference);
}

std::string TDateTime::Get_String(const TDateTime& date, const std::string& pattern) {
    const std::u32string characters = platform::DecodeUtf8(pattern);
    std::string text;
    for (std::size_t start = 0; start < characters.size();) {
        // Extends the run while the character repeats: "DD/MM" yields "DD", "/" and "MM". The
        // position passed on is one past the run, counted from 1, hence end + 1.
        std::size_t end = start + 1;
        while (end < characters.size() && characters[end] == characters[start]) {
            ++end;
        }
        text += Get_String_Parser(pattern, characters[start], int(end + 1), int(end - start), date);
        start = end;
    }
    return text;
}

std::string TDateTime::Get_String_Parser(const std::string& pattern, const char32_t runCharacter,
                                         const int positionAfterRun, const int runLength,
                                         const TDateTime& date) {
    // Letters are matched in upper case only, with N for minutes because M is the month. A run of
    // an unsupported length, such as "YYY", produces no text.
    switch (runCharacter) {
    case U'Y':
        return runLength == 2 || runLength == 4 ? Get_String_Parser_Formater(date.Year, runLength) : "";
    case U'M':
        if (runLength == 3) {
            return Name(txtMonth_Abbrv, date.Month - 1);
        }
        return runLength == 4 ? Name(txtMonth_Full, date.Month - 1) : NumberRun(date.Month, runLength);
    case U'D':
        if (runLength == 3) {
            return Name(txtDay_Abbrv, WeekDay(date));
        }
        return runLength == 4 ? Name(txtDay_Full, WeekDay(date)) : NumberRun(date.Day, runLength);
    case U'H':
        return NumberRun(date.Hour, runLength);
    case U'N':
        return NumberRun(date.Minute, runLength);
    case U'S':
        return NumberRun(date.Second, runLength);
    default: {
        // Undoes the count from 1 to find where the run began, then copies it from the pattern as
        // literal text.
        const int start = positionAfterRun - 1 - runLength;
        return start < 0 || runLength < 0 ? "" : Slice(pattern, std::size_t(start), std::size_t(runLength));
    }
    }
}

std::string TDateTime::Get_String_Parser_Formater(const int number, const int width) {
    const std::string digits = std::to_string(number);
    if (width <= 0) {
        return {};
    }
    if (digits.size() < std::size_t(width)) {
        return std::string(std::size_t(width) - digits.size(), '0') + digits;
    }
    // Longer numbers keep their last digits, which is how "YY" turns 2027 into "27"; shorter ones
    // were zero-padded above, 5 becoming "05".
    return digits.substr(digits.size() - std::size_t(width));
}

int TDateTime::Conv_Date2Julian(const TDateTime& date) {
    const int y = date.Year;
    const int m = date.Month;
    // The term (m - 9) / 7 relies on truncation: it is -1 for January and February and 0
    // otherwise, so a leap day counts only from March on. 5 March 2027 gives 2461483.
    // Conv_Julian2Date is the inverse, so both must change together.
    return 367 * y - (7 * (y + 5001 + (m - 9) / 7)) / 4 + (275 * m) / 9 + date.Day + 1729777;
}

int TDateTime::Conv_Julian2Date(const int dayNumber, TDateTime& date) {
    int b = dayNumber + 1402;
    // Splits the count into four-year cycles of 1461 days that start on 1 March, which puts the
    // leap day last. For 2461483, c is 1685 and 1100 days remain.
    const int c = (b - 1) / 1461;
    b -= 1461 * c;
    // Gives the year within the cycle, 0 to 3. The second term is 1 only on day 1461, keeping 29
    // February in the fourth year instead of opening a fifth.
    const int d = (b - 1) / 365 - b / 1461;
    const int e = b - 365 * d + 30;
    const int f = (80 * e) / 2447;
    date.Day = e - (2447 * f) / 80;
    // Months run from March as f = 1, so January and February are 11 and 12; g then wraps the
    // month and moves the year on by one.
    const int g = f / 11;
    date.Month = f + 2 - 12 * g;
    date.Year = 4 * c + d + g - 4716;
    return 0;
}

// Returns 0 for Sunday to 6 for Saturday. January and February count as months 13 and 14 of the
// year before, so the leap day falls at the year's end. For 5 March 2027 the sum is 2525, leaving
// 5, Friday.
int TDateTime::WeekDay(const TDateTime& date) {
    const bool earlyMonth = date.Month == 1 || date.Month == 2;
    const int m = earlyMonth ? date.Month + 12 : date.Month;
    const int y = earlyMonth ? date.Year - 1 : date.Year;
    const int count = date.Day + (13 * m - 27) / 5 + y + y / 4 - y / 100 + y / 400;
    // The second modulo keeps the index from going negative when the sum is below zero.
    return (count % 7 + 7) % 7;
}

// Only the sign has a fixed meaning: the size is in days when the dates differ and in seconds when
// they match.
int TDateTime::compare(const TDateTime& other) const {
    const int days = Conv_Date2Julian(*this) - Conv_Date2Julian(other);
    return days != 0 ? days : SecondsOfDay(*this) - SecondsOfDay(other);
}

// An existing target is overwritten in place, so others sharing that record see the change; a null
// one gets a new record.
int TDateTime::Copy(std::shared_ptr<TDateTime>& target) const {
    if (!target) {
        target = Create();
    }
    *target = *this;
    return 0;
}

// Values are stored unchecked; a day beyond the month's end is resolved only when the date passes
// through the day number.
int TDateTime::Set_DateSerial(const int year, const int month, const int day) {
    Year = year;
    Month = month;
    Day = day;
    return 0;
}

int TDateTime::Set_TimeSerial(const int hour, const int minute, const int second) {
    Hour = hour;
    Minute = minute;
    Second = second;
    return 0;
}

int TDateTime::Set_DateTimeSerial(const int year, const int month, const int day, const int hour,
                                  const int minute, const int second) {
    Set_DateSerial(year, month, day);
    return Set_TimeSerial(hour, minute, second);
}

// Replaces only the date fields and leaves the time as it was; Set_TimeCurrent does the reverse.
int TDateTime::Set_DateCurrent() {
    SetDateFromText(*this, platform::CurrentDate());
    return 0;
}

int TDateTime::Set_TimeCurrent() {
    SetTimeFromText(*this, platform::CurrentTime());
    return 0;
}

// One reading of the clock, so that a record taken at midnight never pairs one day's date with the next
// day's time.
int TDateTime::Set_DateTimeCurrent() {
    const std::tm now = platform::LocalTimeNow();
    SetDateFromText(*this, platform::DateText(now));
    SetTimeFromText(*this, platform::TimeText(now));
    return 0;
}

int TDateTime::Debug_PrintDate() const {
    std::cout << Year << "/" << Month << "/" << Day << "  " << Hour << ":" << Minute << ":" << Second
              << std::endl;
    return 0;
}
