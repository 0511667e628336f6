/*
 * Holds one replaceable time source in a function-local static, built on first use, so wiring
 * works whatever order start-up code runs in.
 */
#include "common/millisecond_clock.hpp"

#include <stdexcept>
#include <utility>

namespace {

MillisecondClock& WiredClock() {
    static MillisecondClock clock;
    return clock;
}

} // namespace

void WireGameClock(MillisecondClock clock) {
    WiredClock() = std::move(clock);
}

std::uint32_t GameMillisecs() {
    const MillisecondClock& clock = WiredClock();
    if (!clock) {
        throw std::logic_error("clock not wired");
    }
    return clock();
}
