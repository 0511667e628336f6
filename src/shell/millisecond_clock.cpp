/*
 * Holds the one clock function the shell reads; it must be wired before the first reading, or
 * ShellMillisecs throws.
 */
#include "shell/millisecond_clock.hpp"

#include <stdexcept>
#include <utility>

namespace {

MillisecondClock& WiredClock() {
    // Made at the first call, so wiring does not depend on the order of static initialisation.
    static MillisecondClock clock;
    return clock;
}

} // namespace

void WireShellClock(MillisecondClock clock) {
    WiredClock() = std::move(clock);
}

std::uint32_t ShellMillisecs() {
    const MillisecondClock& clock = WiredClock();
    if (!clock) {
        throw std::logic_error("clock not wired");
    }
    return clock();
}
