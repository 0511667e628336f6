#include "platform/flip_pacer.hpp"

#include "platform/clock.hpp"

#include <SDL.h>

namespace platform {

namespace {

int Milliseconds(const std::uint64_t ticks) {
    return int(ticks * 1000 / SDL_GetPerformanceFrequency());
}

} // namespace

int FlipPacer::Keep(FlipSync sync) {
    const std::uint64_t wait = WaitFor(sync);
    if (wait == 0)
        return 0;
    // The loop's own rest after the flip comes next: both are taken in one sleep.
    OweDelay(Milliseconds(wait));
    if (sync == FlipSync::VerticalBlank)
        lastSynchronisedFlip_ += wait;
    return Milliseconds(wait);
}

int FlipPacer::RefreshMilliseconds() const {
    return Milliseconds(RefreshPeriod());
}

std::uint64_t FlipPacer::WaitFor(FlipSync sync) {
    if (sync == FlipSync::Immediate)
        return 0;
    const std::uint64_t period = RefreshPeriod();
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (sync == FlipSync::Paced) {
        std::uint64_t wait = 0;
        // After a stall the pace starts afresh instead of rushing to catch up.
        if (nextPacedFlip_ < now || nextPacedFlip_ > now + period)
            nextPacedFlip_ = now;
        else
            wait = nextPacedFlip_ - now;
        nextPacedFlip_ += period;
        return wait;
    }
    // A flip that waits for the vertical blank comes no sooner than three quarters of a refresh after the
    // one before.
    const std::uint64_t wait = lastSynchronisedFlip_ != 0 && now - lastSynchronisedFlip_ < period * 3 / 4
                                   ? lastSynchronisedFlip_ + period - now
                                   : 0;
    lastSynchronisedFlip_ = now;
    return wait;
}

std::uint64_t FlipPacer::RefreshPeriod() const {
    SDL_DisplayMode mode{};
    const int displayIndex = window_ ? SDL_GetWindowDisplayIndex(window_) : -1;
    const int hertz =
        displayIndex >= 0 && SDL_GetCurrentDisplayMode(displayIndex, &mode) == 0 && mode.refresh_rate > 0
            ? mode.refresh_rate
            : 60;
    return SDL_GetPerformanceFrequency() / std::uint64_t(hertz);
}

} // namespace platform
