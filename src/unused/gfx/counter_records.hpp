#pragma once

#include <memory>

class TAnimation;
class TSineCounter;

namespace platform {
class Stream;
} // namespace platform

// Binary records of animations and sine counters in a little-endian stream. A null stream writes and
// reads nothing; a null object is written as the single int 0 and read back as null.

int vlSaveTAnimation(platform::Stream* stream, const TAnimation* animation);
// Throws platform::StreamError for a record cut short or a phase count or phase outside the table.
std::shared_ptr<TAnimation> vlLoadTAnimation(platform::Stream* stream);

// The angles and the ratio are stored truncated to whole numbers.
int vlSaveTSineCounter(platform::Stream* stream, const TSineCounter* counter);
// Only a presence flag of exactly 1 is followed by a counter.
std::shared_ptr<TSineCounter> vlLoadTSineCounter(platform::Stream* stream);
