/*
 * Splits a duration by whole-number division, dropping leftover milliseconds, so 65999 gives
 * "1:05".
 */
#include "play/time_string.hpp"

#include "common/strings.hpp"

std::string MillisecsToTimeString(const int ms) {
    const int minutes = ms / 60000;
    const int seconds = (ms - minutes * 60000) / 1000;
    return std::to_string(minutes) + ":" + ccPadWithZeros(std::to_string(seconds), 2);
}
