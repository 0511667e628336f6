#pragma once

#include <memory>

class TChannelArray;
class TGameSound;

namespace platform {
class Channel;
} // namespace platform

// The running game's sound routing and its volumes.
class THostSound {
public:
    virtual ~THostSound() = default;

    // The one road of every named sound to a channel.
    virtual int GameSoundPlay(const std::shared_ptr<platform::Channel>& channel, const TGameSound& sound,
                              float pan) = 0;
    // Plays the sound once on a channel of its own at the sound-effects volume, unless sound is off.
    virtual int SoundPlayEffect(const TGameSound& sound) = 0;
    // The pool of sound-effect channels; null before the audio is set up.
    virtual TChannelArray* EffectChannels() = 0;
    // The sound-effects volume, 0..100.
    virtual int EffectsVolume() const = 0;
};

// The running game's sound; null before start-up makes the game object.
THostSound* HostSound();
