#pragma once

#include "platform/audio_backend.hpp"
#include "platform/audio_channel.hpp"
#include "platform/audio_sound.hpp"

#include <memory>
#include <utility>
#include <vector>

// An output whose voices really play once resumed, so channels on it can be found sounding; it logs every
// gain with the slot of the voice that it reached.
class FakeVoices final : public platform::AudioBackend {
public:
    std::shared_ptr<platform::AudioBuffer> CreateBuffer(const platform::SoundData&) override {
        return std::make_shared<platform::AudioBuffer>();
    }
    platform::VoiceHandle Claim(const std::shared_ptr<platform::AudioBuffer>&, bool) override {
        states.push_back(platform::VoiceState::Cued);
        return {int(states.size()) - 1, 1};
    }
    void Release(platform::VoiceHandle voice) override { Set(voice, platform::VoiceState::None); }
    void Play(platform::VoiceHandle voice) override { Set(voice, platform::VoiceState::Playing); }
    void Pause(platform::VoiceHandle voice) override { Set(voice, platform::VoiceState::Paused); }
    platform::VoiceState State(platform::VoiceHandle voice) const override {
        return voice.Valid() ? states[std::size_t(voice.slot)] : platform::VoiceState::None;
    }
    void SetGain(platform::VoiceHandle voice, float gain) override { gains.emplace_back(voice.slot, gain); }
    void SetPan(platform::VoiceHandle, float) override {}
    void SetPitch(platform::VoiceHandle, float) override {}
    void Close() override {}

    // A channel on this output that is playing a sound.
    static std::shared_ptr<platform::Channel> Sounding(const std::shared_ptr<FakeVoices>& voices) {
        auto channel = std::make_shared<platform::Channel>(voices);
        channel->Cue(platform::Sound(std::make_shared<platform::AudioBuffer>(), false));
        channel->Resume();
        return channel;
    }

    std::vector<platform::VoiceState> states;
    std::vector<std::pair<int, float>> gains;

private:
    void Set(platform::VoiceHandle voice, platform::VoiceState state) {
        if (voice.Valid()) {
            states[std::size_t(voice.slot)] = state;
        }
    }
};
