#pragma once

#include "platform/audio_backend.hpp"

#include <memory>

namespace platform {

class Sound;

// A cheap handle through which the game plays one sound at a time. Volume, pan and rate belong to the
// channel and carry over to the next sound cued into it. Stopping a channel ends it for good.
class Channel {
public:
    static constexpr float MIN_RATE = 0.01f;
    static constexpr float MAX_RATE = 16.0f;

    explicit Channel(std::shared_ptr<AudioBackend> backend);
    // A channel dropped while it plays lets its sound play to the end; otherwise its voice is freed.
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    // Holds the sound paused at its start, replacing what the channel played before.
    void Cue(const Sound& sound);
    void Resume();
    void Pause();
    void Stop();

    // Each value is clamped into its range; NaN leaves the setting as it was.
    void SetVolume(float volume);
    void SetPan(float pan);
    void SetRate(float rate);

    // True while the sound is heard (also at volume 0); false when only cued, paused, ended or stopped.
    bool Playing() const;
    float Volume() const { return volume_; }
    float Pan() const { return pan_; }
    float Rate() const { return rate_; }

private:
    void Apply() const;

    std::shared_ptr<AudioBackend> backend_;
    VoiceHandle voice_;
    bool stopped_ = false;
    float volume_ = 1.0f;
    float pan_ = 0.0f;
    float rate_ = 1.0f;
};

} // namespace platform
