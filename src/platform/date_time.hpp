#pragma once

#include <ctime>
#include <string>

namespace platform {

// The local calendar date and time of day, read once, so a date and a time taken from one reading
// always belong together (no midnight between them).
std::tm LocalTimeNow();

// "05 Mar 2027": two-digit day, English month abbreviation, four-digit year, whatever the locale.
std::string DateText(const std::tm& time);
// "21:07:44": two-digit hour (00..23), minute and second.
std::string TimeText(const std::tm& time);

std::string CurrentDate();
std::string CurrentTime();

} // namespace platform
