/*
 * Saves animations and sine counters to a stream as plain integers and builds new objects from
 * them. Each record starts with a flag telling whether an object follows, then holds its fields in
 * a fixed order without names or lengths. Save and load must therefore change together, or every
 * later field is read from the wrong place. Animation floats keep their exact bits, while sine
 * counter values are cut to whole numbers.
 */
#include "unused/gfx/counter_records.hpp"

#include "common/numbers.hpp"
#include "gfx/animation.hpp"
#include "gfx/sine_counter.hpp"
#include "platform/stream.hpp"

#include <bit>
#include <cstddef>

namespace {

// Stores the float's bit pattern, not its rounded value, so ReadFloat gets back exactly the same
// number: 1.5 travels as the integer 0x3FC00000.
void WriteFloat(platform::Stream& stream, const float value) {
    stream.WriteInt(std::bit_cast<std::int32_t>(value));
}

float ReadFloat(platform::Stream& stream) {
    return std::bit_cast<float>(stream.ReadInt());
}

// The fraction is lost for good: 2.75 is written as 2 and loads as 2.0. The reader must convert
// the integer, not reinterpret its bits as ReadFloat does.
void WriteTruncated(platform::Stream& stream, const float value) {
    stream.WriteInt(ccTrunc(value));
}

// Nothing may be read into or past the phase table, whatever the record says.
void RequireInTable(const int phases, const int phase) {
    // The phase must lie below the count, as phases are numbered from 0: with 4 phases, 3 passes
    // and 4 throws.
    if (phases < 1 || phases > TAnimation::MAX_PHASES || phase < 0 || phase >= phases) {
        throw platform::StreamError("Error reading from stream");
    }
}

} // namespace

int vlSaveTAnimation(platform::Stream* const stream, const TAnimation* const animation) {
    if (!stream) {
        return 0;
    }
    // A missing animation is still written, as a lone 0, so that the loader gives null and the
    // next record starts where it is expected.
    if (!animation) {
        stream->WriteInt(0);
        return 0;
    }
    stream->WriteInt(1);
    stream->WriteInt(animation->Active);
    WriteFloat(*stream, animation->Counter);
    stream->WriteInt(animation->CurrentPhase);
    stream->WriteInt(animation->Cycle);
    stream->WriteInt(animation->Finished);
    stream->WriteInt(animation->LeaveActive);
    stream->WriteInt(animation->Reverse);
    // The count has to precede the lengths, because the loader needs it to know how many follow.
    stream->WriteInt(animation->TotalPhases);
    for (int phase = 0; phase < animation->TotalPhases; ++phase) {
        WriteFloat(*stream, animation->PhaseLength(phase));
    }
    return 0;
}

std::shared_ptr<TAnimation> vlLoadTAnimation(platform::Stream* const stream) {
    // The stream is tested before the flag is read from it. Null stands both for no stream and for
    // a saved null, and any flag other than 0 counts as present.
    if (!stream || stream->ReadInt() == 0) {
        return nullptr;
    }
    auto animation = std::make_shared<TAnimation>();
    animation->Active = stream->ReadInt();
    animation->Counter = ReadFloat(*stream);
    animation->CurrentPhase = stream->ReadInt();
    animation->Cycle = stream->ReadInt();
    animation->Finished = stream->ReadInt();
    animation->LeaveActive = stream->ReadInt();
    animation->Reverse = stream->ReadInt();
    animation->TotalPhases = stream->ReadInt();
    // This check must come before the loop, which uses the count just read to index the fixed
    // Length table. When it throws, the half-filled animation is released and the caller gets
    // none.
    RequireInTable(animation->TotalPhases, animation->CurrentPhase);
    for (int phase = 0; phase < animation->TotalPhases; ++phase) {
        animation->Length[std::size_t(phase)] = ReadFloat(*stream);
    }
    return animation;
}

int vlSaveTSineCounter(platform::Stream* const stream, const TSineCounter* const counter) {
    if (!stream) {
        return 0;
    }
    if (!counter) {
        stream->WriteInt(0);
        return 0;
    }
    stream->WriteInt(1);
    WriteTruncated(*stream, counter->Counter);
    WriteTruncated(*stream, counter->EndPoint);
    WriteTruncated(*stream, counter->ratio);
    WriteTruncated(*stream, counter->Speed);
    WriteTruncated(*stream, counter->StartPoint);
    return 0;
}

std::shared_ptr<TSineCounter> vlLoadTSineCounter(platform::Stream* const stream) {
    // Only a flag of exactly 1 counts as present here, unlike in the animation loader. With any
    // other value the fields are left unread.
    if (!stream || stream->ReadInt() != 1) {
        return nullptr;
    }
    auto counter = std::make_shared<TSineCounter>();
    counter->Counter = float(stream->ReadInt());
    counter->EndPoint = float(stream->ReadInt());
    counter->ratio = float(stream->ReadInt());
    counter->Speed = float(stream->ReadInt());
    counter->StartPoint = float(stream->ReadInt());
    return counter;
}
