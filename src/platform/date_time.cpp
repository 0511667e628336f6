/*
 * Formats a broken-down local time as fixed-width date and time texts, either from a reading the
 * caller passes in or from the clock directly.
 */
#include "platform/date_time.hpp"

#include <array>
#include <cstdio>

namespace platform {

namespace {

// The game reads these texts back by their English month names, so they never follow the locale.
constexpr std::array<const char*, 12> monthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

const char* MonthAbbreviation(const int month) {
    return month >= 0 && month < 12 ? monthAbbreviations[month] : "???";
}

} // namespace

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string DateText(const std::tm& time) {
    char text[32];
    // tm_year counts from 1900, so 127 prints as 2027.
    std::snprintf(text, sizeof text, "%02d %s %04d", time.tm_mday, MonthAbbreviation(time.tm_mon),
                  time.tm_year + 1900);
    return text;
}

std::string TimeText(const std::tm& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.tm_hour, time.tm_min, time.tm_sec);
    return text;
}

// Reads the clock anew, apart from CurrentTime's own reading.
std::string CurrentDate() {
    return DateText(LocalTimeNow());
}

std::string CurrentTime() {
    return TimeText(LocalTimeNow());
}

} // namespace platform
