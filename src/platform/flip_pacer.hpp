#pragma once

#include "platform/draw_backend.hpp"

#include <cstdint>

struct SDL_Window;

namespace platform {

// Keeps flips that the display does not hold back to the pace of its refresh: a backend that shows frames
// without waiting for the display would otherwise show them as fast as the processor draws them.
class FlipPacer {
public:
    explicit FlipPacer(SDL_Window* window) : window_(window) {}

    // Owes the wait that the flip's kind asks for after a frame that did not wait for the display; the next
    // Delay takes it. Returns the wait owed, in milliseconds.
    int Keep(FlipSync sync);
    // The display's refresh period, in whole milliseconds.
    int RefreshMilliseconds() const;

private:
    std::uint64_t RefreshPeriod() const;
    // How long the flip's kind asks to wait from now, in counter ticks; notes the flip as made now.
    std::uint64_t WaitFor(FlipSync sync);

    SDL_Window* window_; // null: 60 Hz
    std::uint64_t nextPacedFlip_ = 0;
    std::uint64_t lastSynchronisedFlip_ = 0;
};

} // namespace platform
