/*
 * Keeps a channel's settings apart from the voice that plays them: each setter stores its clamped
 * value and passes it to the current voice, and Cue sends all three to the voice it claims. With
 * no voice held the output ignores these calls, yet the stored settings still reach the next sound
 * cued.
 */
#include "platform/audio_channel.hpp"

#include "platform/audio_sound.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

void ClampInto(float& setting, float value, float low, float high) {
    if (!std::isnan(value)) {
        setting = std::clamp(value, low, high);
    }
}

} // namespace

Channel::Channel(std::shared_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

Channel::~Channel() {
    if (backend_->State(voice_) != VoiceState::Playing) {
        backend_->Release(voice_);
    }
}

void Channel::Cue(const Sound& sound) {
    if (stopped_) {
        return;
    }
    // Released before the claim, so that with every other voice busy the channel can still get its
    // own one back.
    backend_->Release(voice_);
    voice_ = backend_->Claim(sound.Buffer(), sound.Loops());
    Apply();
}

void Channel::Resume() {
    backend_->Play(voice_);
}

void Channel::Pause() {
    backend_->Pause(voice_);
}

void Channel::Stop() {
    backend_->Release(voice_);
    voice_ = {};
    stopped_ = true;
}

void Channel::SetVolume(const float volume) {
    ClampInto(volume_, volume, 0.0f, 1.0f);
    backend_->SetGain(voice_, volume_);
}

void Channel::SetPan(const float pan) {
    ClampInto(pan_, pan, -1.0f, 1.0f);
    backend_->SetPan(voice_, pan_);
}

void Channel::SetRate(const float rate) {
    ClampInto(rate_, rate, MIN_RATE, MAX_RATE);
    backend_->SetPitch(voice_, rate_);
}

bool Channel::Playing() const {
    return backend_->State(voice_) == VoiceState::Playing;
}

void Channel::Apply() const {
    backend_->SetGain(voice_, volume_);
    backend_->SetPan(voice_, pan_);
    backend_->SetPitch(voice_, rate_);
}

} // namespace platform
