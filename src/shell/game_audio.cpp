/*
 * Plays sound effects and speech under two switches and two volumes from 0 to 100, and looks after
 * the audio driver and the channel pool. A play call checks its switch and pointers, cues the
 * sound, sets the volume and only then resumes the channel. Steps that a subclass of the game may
 * replace go out through game_, and TGame's own versions lead back here. An effect takes its
 * volume as it starts, while a new speech volume also reaches the speech channel at once.
 */
#include "shell/game_audio.hpp"

#include "common/numbers.hpp"
#include "gfx/channel_array.hpp"
#include "gfx/game_sound.hpp"
#include "platform/audio.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game.hpp"
#include "shell/game_fade.hpp"

#include <string_view>

namespace {

// A channel reused while it still sounds is turned down before the new sound cuts in.
constexpr float kDuckedVolume = 0.1f;

// Every driver whose name starts so is one of OpenAL's, which have to be made selectable first.
constexpr std::string_view kOpenALPrefix = "OpenAL";

// Turns a setting into the factor a channel takes: 100 gives 1.0, 35 gives 0.35.
float VolumeOf(const int setting) {
    return float(setting) / 100.0f;
}

// Works on its own copy, so the caller's number stays as it was: 130 comes back as 100.
int Clamped100(int value) {
    ccRangeCheck100(value);
    return value;
}

// A stopped channel never plays again, so whoever goes on using the place gets a fresh one.
void Renew(std::shared_ptr<platform::Channel>& channel) {
    // A missing channel has nothing to stop but is still filled in, so StopChannels also creates
    // channels that were not there.
    if (channel) {
        channel->Stop();
    }
    channel = platform::AllocChannel();
}

void Duck(const std::shared_ptr<platform::Channel>& channel) {
    if (channel && channel->Playing()) {
        channel->SetVolume(kDuckedVolume);
    }
}

} // namespace

TGameAudio::TGameAudio(TGame& game) : game_(game) {}

int TGameAudio::ChannelsCreate(const int count) {
    Channels = TChannelArray::Create(count);
    Channels->MaxVol = float(count);
    return 0;
}

int TGameAudio::ChannelsKill() {
    if (Channels) {
        Channels->Kill();
        Channels = nullptr;
    }
    return 0;
}

int TGameAudio::ChangeSoundDriver(const std::string& name, const int markChanged) {
    if (name.starts_with(kOpenALPrefix)) {
        platform::EnableOpenALDrivers();
    }
    // Settled before the settings are written, so the file gets the outcome, "None" included, and
    // not just the wish.
    SoundDriver = platform::SetAudioDriver(name) ? name : "None";
    game_.IniUpdate(markChanged);
    game_.Screens.FixedRateLogic->Init();
    return 0;
}

int TGameAudio::SoundPlay(const std::shared_ptr<platform::Sound>& sound) const {
    if (Sound == 0 || !sound) {
        return 0;
    }
    const std::shared_ptr<platform::Channel> channel = platform::CueSound(*sound);
    // The volume goes on between cue and Resume, so the sound starts at it.
    channel->SetVolume(VolumeOf(SoundVolume));
    channel->Resume();
    return 0;
}

int TGameAudio::SoundPlaySameChannel(const std::shared_ptr<platform::Channel>& channel,
                                     const std::shared_ptr<platform::Sound>& sound) const {
    if (Sound == 0 || !channel || !sound) {
        return 0;
    }
    // Cued without ducking first, and the screen fade is not counted in, unlike GameSoundPlay.
    channel->Cue(*sound);
    channel->SetVolume(VolumeOf(SoundVolume));
    channel->Resume();
    return 0;
}

int TGameAudio::SoundPlayReturnChannel(std::shared_ptr<platform::Channel>& channel,
                                       const std::shared_ptr<platform::Sound>& sound,
                                       const float rate) const {
    if (Sound == 0 || !sound) {
        return 0;
    }
    // The old channel is only turned down, not stopped: its sound runs out quietly while the
    // caller's pointer moves on to the new one.
    Duck(channel);
    channel = platform::CueSound(*sound);
    channel->SetVolume(VolumeOf(SoundVolume));
    channel->SetRate(rate);
    channel->Resume();
    return 0;
}

int TGameAudio::GameSoundPlay(const std::shared_ptr<platform::Channel>& channel, const TGameSound& sound,
                              const float pan) const {
    if (Sound == 0 || !channel || !sound.sound) {
        return 0;
    }
    Duck(channel);
    channel->Cue(*sound.sound);
    // With SoundVolume 80, a sound volume of 0.5 and a fade ratio of 0.25 this gives 0.8 * 0.5 *
    // 0.25 = 0.1. It also overwrites the ducked volume, which lasts only across the cue.
    channel->SetVolume(VolumeOf(SoundVolume) * sound.volume * game_.ScreenFadeVolume());
    channel->SetPan(pan);
    channel->SetRate(sound.pitch);
    channel->Resume();
    return 0;
}

// Goes by Active and not by Ratio alone: a finished fade-out leaves Ratio at 0, yet effects
// started after it get their full share.
float TGameAudio::ScreenFadeVolume() const {
    return game_.Screens.GameFade->Active != 0 ? game_.Screens.GameFade->Ratio : 1.0f;
}

// Effects already sounding keep their old volume; the new one counts from the next start.
int TGameAudio::SoundSetVolume(const int volume, const int save) {
    SoundVolume = Clamped100(volume);
    if (save == 1) {
        game_.IniUpdate(1);
        game_.Screens.FixedRateLogic->Init();
    }
    return 0;
}

// From 95 a delta of 10 makes 105, which is cut to 100. The settings are saved even when the
// volume was at its limit already.
int TGameAudio::SoundChangeVolume(const int delta) {
    return SoundSetVolume(Clamped100(SoundVolume + delta), 1);
}

int TGameAudio::ToggleSound() {
    if (Sound != 0) {
        game_.SoundOff();
    } else {
        game_.SoundOn();
    }
    // Written after the switch has changed, so the file holds the new state.
    game_.IniUpdate(1);
    game_.Screens.FixedRateLogic->Init();
    return 0;
}

// Only refuses new effects; those already playing go on until SoundStop or their end.
int TGameAudio::SoundOff() {
    Sound = 0;
    return 0;
}

int TGameAudio::SoundOn() {
    Sound = 1;
    return 0;
}

int TGameAudio::SpeechStop() {
    if (Speech != 0 && SpeechChannel && SpeechChannel->Playing()) {
        // The fresh channel needs no volume here, since SpeechPlay sets it with each speech.
        Renew(SpeechChannel);
    }
    return 0;
}

int TGameAudio::SpeechPlay(const TGameSound& sound, const int interrupt) {
    if (Speech == 0 || !SpeechChannel || !sound.sound) {
        return 0;
    }
    if (SpeechChannel->Playing() && interrupt == 0) {
        return 0;
    }
    SpeechChannel->Cue(*sound.sound);
    SpeechChannel->SetVolume(VolumeOf(SpeechVolume));
    SpeechChannel->Resume();
    SpeechStopped = 0;
    return 0;
}

int TGameAudio::SpeechSetVolume(const int volume, const int save) {
    SpeechVolume = Clamped100(volume);
    if (SpeechChannel) {
        SpeechChannel->SetVolume(VolumeOf(SpeechVolume));
    }
    if (save == 1) {
        game_.IniUpdate(1);
        game_.Screens.FixedRateLogic->Init();
    }
    return 0;
}

int TGameAudio::SpeechChangeVolume(const int delta) {
    return SpeechSetVolume(Clamped100(SpeechVolume + delta), 1);
}

// Pauses instead of stopping, so that SpeechOn can take the speech up where it was left.
int TGameAudio::SpeechOff() {
    Speech = 0;
    if (SpeechChannel) {
        SpeechChannel->Pause();
    }
    return 1;
}

int TGameAudio::SpeechOn() {
    if (Speech == 1) {
        return 0;
    }
    Speech = 1;
    if (SpeechChannel && SpeechStopped == 0) {
        SpeechChannel->Resume();
    }
    return 1;
}

int TGameAudio::StopChannels() {
    Renew(game_.MusicPart.MusicChannel);
    Renew(SpeechChannel);
    return 0;
}

int TGameAudio::SetEscapeSound(const std::string& name) {
    // SoundPath ends in a slash, so the name goes in bare, without folder or extension.
    EscapeSound = TGameSound::Create(game_.Folders.SoundPath + name + ".wav", 0);
    return 0;
}

int TGameAudio::EscapeSoundPlay() {
    if (EscapeSound) {
        EscapeSound->PlayInChannel(EscapeChannel, 0.0f);
    }
    return 0;
}

int TGameAudio::SoundStop() const {
    if (!Channels) {
        return 0;
    }
    for (const std::shared_ptr<TGameChannel>& channel : Channels->Elements()) {
        // Only the platform channel inside each pool entry is exchanged; the entry itself stays,
        // so pointers to it remain good.
        Renew(channel->Channel);
    }
    return 0;
}
