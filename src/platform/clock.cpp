#include "platform/clock.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

// The end of the wait that the thread's last flip asked for and has not yet taken.
thread_local SteadyClock::time_point owedUntil{};

} // namespace

std::int32_t Millisecs() {
    // The monotonic clock runs from system start, not process start: the game seeds its random numbers
    // from this count at start-up, and a count that began at 0 each run would give every run the same game.
    const auto sinceStart = SteadyClock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

void Delay(const int milliseconds) {
    const SteadyClock::time_point from = std::max(SteadyClock::now(), owedUntil);
    owedUntil = {};
    const SteadyClock::time_point until = from + std::chrono::milliseconds(std::max(milliseconds, 0));
    if (until > SteadyClock::now()) {
        std::this_thread::sleep_until(until);
    }
}

void OweDelay(const int milliseconds) {
    if (milliseconds > 0) {
        owedUntil = std::max(owedUntil, SteadyClock::now() + std::chrono::milliseconds(milliseconds));
    }
}

void PayOwedDelay() {
    if (owedUntil != SteadyClock::time_point{}) {
        Delay(0);
    }
}

} // namespace platform
