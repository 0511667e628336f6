#pragma once

#include <memory>
#include <string>

namespace platform {
class Channel;
class Sound;
} // namespace platform

// A named, loaded sound effect with its own playback rate and volume; the sound banks hold these.
class TGameSound {
public:
    // A new sound on which Load has run.
    static std::shared_ptr<TGameSound> Create(const std::string& path, int flags);

    // Names the sound after the file (upper-cased, without folder and extension) and loads it; a sound
    // that cannot be loaded is fatal. pitch and volume are left as they are.
    int Load(const std::string& path, int flags);
    // Plays the sound on the channel held by `channel` (none plays nothing) at the given pan, through
    // Game->GameSoundPlay.
    int PlayInChannel(const std::shared_ptr<platform::Channel>& channel, float pan) const;

    std::string name;
    std::shared_ptr<platform::Sound> sound;
    float pitch = 1.0f;  // playback rate, 1.0 as recorded
    float volume = 1.0f; // factor 0..1 on the sound-effects volume
};
