#pragma once

#include <cstdint>

namespace platform {

// The game's millisecond clock: counts up from an arbitrary start and wraps like a 32-bit int, so callers
// must expect a reading below the previous one now and then.
std::int32_t Millisecs();

// Blocks the calling thread; a count of 0 or less returns at once.
void Delay(int milliseconds);

} // namespace platform
