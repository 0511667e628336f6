#include "shell/debug_var.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

TDebugVar::TDebugVar(MillisecondClock clock) : Clock(std::move(clock)) {}

int TDebugVar::Start() {
    Current = static_cast<int>(Clock());
    return 0;
}

int TDebugVar::Calc() {
    // Unsigned difference, so a measurement across the clock's wrap still comes out right.
    const std::uint32_t started = static_cast<std::uint32_t>(Current);
    Current = static_cast<int>(Clock() - started);
    maximum = std::min(std::max(maximum, Current), displayLimit);
    return 0;
}
