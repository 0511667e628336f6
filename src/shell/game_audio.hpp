#pragma once

#include <memory>
#include <string>

class TChannelArray;
class TGame;
class TGameSound;

namespace platform {
class Channel;
class Sound;
} // namespace platform

// The sound effects and the speech: their switches and volumes, the audio driver, the pool of effect
// channels, the speech channel and the click of the Escape key.
class TGameAudio {
public:
    // The game is asked for every step its subclasses may replace, the settings file among them.
    explicit TGameAudio(TGame& game);
    TGameAudio(const TGameAudio&) = delete;
    TGameAudio& operator=(const TGameAudio&) = delete;

    // A pool of `count` channels whose MaxVol is `count`, so it never turns a sound down while one is free.
    int ChannelsCreate(int count);
    // Stops and drops the pool; nothing without one.
    int ChannelsKill();
    // Silences every channel of the pool, each replaced by a fresh one in its place; the music, speech and
    // Escape channels and the one-shot effects play on.
    int SoundStop() const;
    // Starts the named audio driver; SoundDriver becomes the name, or "None" when it could not start and
    // the game runs silent. Writes the settings file, the settings-changed marker only with markChanged.
    int ChangeSoundDriver(const std::string& name, int markChanged);
    // A one-shot effect at the sound-effects volume on a channel of its own that nothing keeps.
    int SoundPlay(const std::shared_ptr<platform::Sound>& sound) const;
    int SoundPlaySameChannel(const std::shared_ptr<platform::Channel>& channel,
                             const std::shared_ptr<platform::Sound>& sound) const;
    // Plays on a new channel put into `channel` at the rate; an old channel still sounding is turned down.
    int SoundPlayReturnChannel(std::shared_ptr<platform::Channel>& channel,
                               const std::shared_ptr<platform::Sound>& sound, float rate) const;
    // The one road of every named sound to a channel: under the sound switch, the sound-effects volume, the
    // sound's own volume and pitch and the screen fade. The channel is never replaced; none plays nothing.
    int GameSoundPlay(const std::shared_ptr<platform::Channel>& channel, const TGameSound& sound,
                      float pan) const;
    // The share of a sound's volume that the screen fade leaves: its ratio while it runs, else 1.0.
    float ScreenFadeVolume() const;
    // Volumes are clamped to 0..100; save 1 writes the settings and the changed marker.
    int SoundSetVolume(int volume, int save);
    int SoundChangeVolume(int delta);
    int ToggleSound();
    int SoundOff();
    int SoundOn();
    int SpeechStop();
    // Plays unless speech is off or still talking; interrupt cuts the speech that plays.
    int SpeechPlay(const TGameSound& sound, int interrupt);
    int SpeechSetVolume(int volume, int save);
    int SpeechChangeVolume(int delta);
    int SpeechOff();
    // 1 when speech was off and is now on, else 0.
    int SpeechOn();
    // Fresh music and speech channels in place of the old ones, which are stopped.
    int StopChannels();
    // Loads the click of the Escape key from the sound folder; a missing file is fatal.
    int SetEscapeSound(const std::string& name);
    int EscapeSoundPlay();

    int Sound = 1;
    int Speech = 1;
    int SoundVolume = 100;
    int SpeechVolume = 100;
    std::shared_ptr<TGameSound> EscapeSound;
    std::shared_ptr<platform::Channel> EscapeChannel;
    std::string SoundDriver = "FreeAudio";
    std::shared_ptr<TChannelArray> Channels; // the pool of sound-effect channels
    std::shared_ptr<platform::Channel> SpeechChannel;
    int SpeechStopped = 0;

private:
    TGame& game_;
};
