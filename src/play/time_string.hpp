#pragma once

#include <string>

// A time in milliseconds as whole minutes, a colon and two-digit seconds ("1:05"); the minutes are never
// wrapped into hours.
std::string MillisecsToTimeString(int ms);
