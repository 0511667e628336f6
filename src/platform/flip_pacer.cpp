#include "platform/flip_pacer.hpp"

#include <SDL.h>

namespace platform {

void FlipPacer::Keep(FlipSync sync) {
    if (sync == FlipSync::Immediate)
        return;
    const std::uint64_t period = RefreshPeriod();
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (sync == FlipSync::Paced) {
        // After a stall the pace starts afresh instead of rushing to catch up.
        if (nextPacedFlip_ < now || nextPacedFlip_ > now + period)
            nextPacedFlip_ = now;
        else
            SDL_Delay(Uint32((nextPacedFlip_ - now) * 1000 / frequency));
        nextPacedFlip_ += period;
        return;
    }
    // A flip that waits for the vertical blank comes no sooner than three quarters of a refresh after the
    // one before.
    if (lastSynchronisedFlip_ != 0 && now - lastSynchronisedFlip_ < period * 3 / 4) {
        SDL_Delay(Uint32((lastSynchronisedFlip_ + period - now) * 1000 / frequency));
        now = SDL_GetPerformanceCounter();
    }
    lastSynchronisedFlip_ = now;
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
