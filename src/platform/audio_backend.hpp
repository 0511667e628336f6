#pragma once

#include "platform/audio_encoded.hpp"

#include <cstdint>
#include <memory>

namespace platform {

struct SoundData;

// A sound's samples as the output holds them; freed by the output that made them when the last user goes.
class AudioBuffer {
public:
    virtual ~AudioBuffer() = default;
};

// Names one use of an output voice. Once the voice is released or recycled for another sound, a handle to
// the old use answers to nothing.
struct VoiceHandle {
    int slot = -1;
    std::uint32_t generation = 0;

    bool Valid() const { return slot >= 0; }
};

enum class VoiceState { None, Cued, Playing, Paused, Ended };

// The output behind sounds and channels: OpenAL or silence. Values reach it already in range (gain 0..1,
// pan -1..1, pitch above 0); every call with a stale or invalid handle does nothing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Null when the output cannot hold the sound.
    virtual std::shared_ptr<AudioBuffer> CreateBuffer(const SoundData& data) = 0;
    // A long sound, decoded a little at a time while a voice plays it; null when the output cannot play
    // it. An output that cannot stream decodes it whole into a buffer.
    virtual std::shared_ptr<AudioBuffer> CreateStream(const EncodedSound& bytes);
    // A voice holding the buffer at its start, not yet playing; invalid when no voice is free.
    virtual VoiceHandle Claim(const std::shared_ptr<AudioBuffer>& buffer, bool loop) = 0;
    virtual void Release(VoiceHandle voice) = 0;
    // Starts or continues a cued or paused voice; a playing or ended one is left alone.
    virtual void Play(VoiceHandle voice) = 0;
    virtual void Pause(VoiceHandle voice) = 0;
    virtual VoiceState State(VoiceHandle voice) const = 0;
    virtual void SetGain(VoiceHandle voice, float gain) = 0;
    virtual void SetPan(VoiceHandle voice, float pan) = 0;
    virtual void SetPitch(VoiceHandle voice, float pitch) = 0;
    // Ends all output; afterwards every call does nothing.
    virtual void Close() = 0;
};

} // namespace platform
