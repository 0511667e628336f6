#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

// A calendar date and time of day that can be moved, compared and written out by a pattern such as
// "YYYY-MM-DD HHNNSS". Nothing checks the ranges of the fields.
class TDateTime {
public:
    template <std::size_t Count> using NameTable = std::array<std::array<std::string_view, Count>, 2>;

    static constexpr std::string_view MonthList = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
    static constexpr int lngEnglish = 0;
    static constexpr int lngFrench = 1;

    // The language of the month and weekday names; English unless someone changes it.
    static int Language;
    // By language, then by month from January or weekday from Sunday.
    static const NameTable<12> txtMonth_Abbrv;
    static const NameTable<12> txtMonth_Full;
    static const NameTable<7> txtDay_Abbrv;
    static const NameTable<7> txtDay_Full;

    static std::shared_ptr<TDateTime> Create();
    // The date moved by `amount` of the unit "Y", "M", "D", "H", "N" (minutes) or "S"; larger units carry.
    // Any other unit gives an unchanged copy.
    static std::shared_ptr<TDateTime> Add(const std::string& unit, int amount, const TDateTime& date);
    // b - a in whole units of `unit`; 0 for an unknown unit.
    static int Diff(const std::string& unit, const TDateTime& a, const TDateTime& b);
    // Each run of equal characters of the pattern is replaced by Get_String_Parser.
    static std::string Get_String(const TDateTime& date, const std::string& pattern);
    // One run: `runCharacter` repeated `runLength` times, ending just before the 1-based `positionAfterRun`.
    static std::string Get_String_Parser(const std::string& pattern, char32_t runCharacter,
                                         int positionAfterRun, int runLength, const TDateTime& date);
    // The number with "0" in front up to the width, or its last `width` characters.
    static std::string Get_String_Parser_Formater(int number, int width);
    // A day count in which consecutive days differ by 1 (the Julian calendar's leap years).
    static int Conv_Date2Julian(const TDateTime& date);
    // Sets the date fields of `date` from a day number; the time stays. Returns 0.
    static int Conv_Julian2Date(int dayNumber, TDateTime& date);
    // 0 = Sunday .. 6 = Saturday.
    static int WeekDay(const TDateTime& date);

    // Negative when this record is earlier than `other`, 0 when equal, positive when later.
    int compare(const TDateTime& other) const;
    // Copies the fields into `target`, creating a record there when it is null. Returns 0.
    int Copy(std::shared_ptr<TDateTime>& target) const;
    int Set_DateSerial(int year, int month, int day);
    int Set_TimeSerial(int hour, int minute, int second);
    int Set_DateTimeSerial(int year, int month, int day, int hour, int minute, int second);
    // The local date and time, read from the platform's date and time texts.
    int Set_DateCurrent();
    int Set_TimeCurrent();
    int Set_DateTimeCurrent();
    // Writes "year/month/day  hour:minute:second" as one line to standard output.
    int Debug_PrintDate() const;

    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};
