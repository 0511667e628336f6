#include "platform/clock.hpp"

#include <chrono>
#include <thread>

namespace platform {

std::int32_t Millisecs() {
    // The monotonic clock runs from system start, not process start: the game seeds its random numbers
    // from this count at start-up, and a count that began at 0 each run would give every run the same game.
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ms));
}

void Delay(const int milliseconds) {
    if (milliseconds > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

} // namespace platform
