#pragma once

#include "platform/audio_backend.hpp"

#include <memory>
#include <vector>

namespace platform {

struct OpenALDevice;

// Output through OpenAL Soft on the default device. Sources are pooled: a source whose sound has ended or
// been released serves the next cue, so any number of effects can be played over a session.
class OpenALBackend final : public AudioBackend {
public:
    // Most sources the pool ever holds; OpenAL Soft's default limit.
    static constexpr int MAX_SOURCES = 256;

    // Null when no device or context can be opened.
    static std::shared_ptr<OpenALBackend> Open();
    explicit OpenALBackend(std::shared_ptr<OpenALDevice> device);
    ~OpenALBackend() override;
    OpenALBackend(const OpenALBackend&) = delete;
    OpenALBackend& operator=(const OpenALBackend&) = delete;

    std::shared_ptr<AudioBuffer> CreateBuffer(const SoundData& data) override;
    VoiceHandle Claim(const std::shared_ptr<AudioBuffer>& buffer, bool loop) override;
    void Release(VoiceHandle voice) override;
    void Play(VoiceHandle voice) override;
    void Pause(VoiceHandle voice) override;
    VoiceState State(VoiceHandle voice) const override;
    void SetGain(VoiceHandle voice, float gain) override;
    void SetPan(VoiceHandle voice, float pan) override;
    void SetPitch(VoiceHandle voice, float pitch) override;
    void Close() override;

private:
    struct Slot {
        unsigned source = 0;
        std::uint32_t generation = 0;
        bool claimed = false;
        std::shared_ptr<AudioBuffer> buffer;
    };

    Slot* Find(VoiceHandle voice);
    const Slot* Find(VoiceHandle voice) const;
    int FreeSlot();
    int AddSlot();
    void Detach(Slot& slot);

    std::shared_ptr<OpenALDevice> device_;
    std::vector<Slot> slots_;
};

} // namespace platform
