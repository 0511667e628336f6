#pragma once

#include <cstdint>

namespace platform {

// The game's millisecond clock: counts up from an arbitrary start and wraps like a 32-bit int, so callers
// must expect a reading below the previous one now and then.
std::int32_t Millisecs();

// Blocks the calling thread, after the wait it owes; a count of 0 or less takes only what is owed.
void Delay(int milliseconds);
// Notes a wait that the thread owes from now: the next Delay or PayOwedDelay takes it, in the same sleep
// as its own, so that a frame's pacing and its rest wake the program once.
void OweDelay(int milliseconds);
// Takes the wait owed, if any is left.
void PayOwedDelay();

} // namespace platform
