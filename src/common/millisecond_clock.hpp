#pragma once

#include <cstdint>
#include <functional>

// A source of the 32-bit millisecond count that the game's timing reads.
using MillisecondClock = std::function<std::uint32_t()>;

// Makes `clock` the one the game reads; the program entry wires the platform's clock here before
// anything is timed. An empty clock unwires it again.
void WireGameClock(MillisecondClock clock);

// The wired clock's count now. Throws std::logic_error("clock not wired") while no clock is wired, so
// timing that runs too early fails loudly instead of measuring from zero.
std::uint32_t GameMillisecs();

// Milliseconds from the reading `earlier` to the reading `later`, right across the wrap of the count.
constexpr std::uint32_t MillisecsBetween(const std::uint32_t earlier, const std::uint32_t later) {
    return later - earlier;
}
