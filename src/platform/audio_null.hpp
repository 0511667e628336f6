#pragma once

#include "platform/audio_backend.hpp"

namespace platform {

// The silent output: sounds load and channels take every call, and nothing is ever heard.
class NullAudioBackend final : public AudioBackend {
public:
    std::shared_ptr<AudioBuffer> CreateBuffer(const SoundData& data) override;
    std::shared_ptr<AudioBuffer> CreateStream(const EncodedSound& bytes) override;
    VoiceHandle Claim(const std::shared_ptr<AudioBuffer>&, bool) override { return {}; }
    void Release(VoiceHandle) override {}
    void Play(VoiceHandle) override {}
    void Pause(VoiceHandle) override {}
    VoiceState State(VoiceHandle) const override { return VoiceState::None; }
    void SetGain(VoiceHandle, float) override {}
    void SetPan(VoiceHandle, float) override {}
    void SetPitch(VoiceHandle, float) override {}
    void Close() override {}
};

} // namespace platform
