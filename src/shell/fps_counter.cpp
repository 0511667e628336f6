#include "shell/fps_counter.hpp"

#include "common/strings.hpp"

#include <cstdint>
#include <utility>

namespace {

// A period lasts until the clock is past its start by more than this.
constexpr std::uint32_t kPeriodMs = 1001;

} // namespace

TFPSCounter::TFPSCounter(MillisecondClock clock) : Clock(std::move(clock)) {}

int TFPSCounter::Init() {
    counter = 0;
    time = static_cast<int>(Clock());
    framerate = 0;
    minimum = 999;
    return TTrackingVar::Init();
}

std::string TFPSCounter::GetDisplay() const {
    return Label + ccPadWithZeros(std::to_string(Current), displayLimitChars) + "/" +
           ccPadWithZeros(std::to_string(minimum), displayLimitChars);
}

int TFPSCounter::Calc() {
    ++counter;
    // Unsigned difference, so a period across the clock's wrap still ends on time.
    if (Clock() - static_cast<std::uint32_t>(time) <= kPeriodMs) {
        return 0;
    }
    framerate = counter;
    counter = 0;
    time = static_cast<int>(Clock());
    if (framerate > maximum) {
        maximum = framerate;
    }
    if (framerate < minimum) {
        minimum = framerate;
    }
    Current = framerate;
    return 0;
}
