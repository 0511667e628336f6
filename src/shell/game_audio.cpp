#include "common/numbers.hpp"
#include "gfx/channel_array.hpp"
#include "gfx/game_sound.hpp"
#include "platform/audio.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_fade.hpp"
#include "shell/vantorel_game.hpp"

#include <string_view>

namespace {

// A channel reused while it still sounds is turned down before the new sound cuts in.
constexpr float kDuckedVolume = 0.1f;

// Every driver whose name starts so is one of OpenAL's, which have to be made selectable first.
constexpr std::string_view kOpenALPrefix = "OpenAL";

float VolumeOf(const int setting) {
    return float(setting) / 100.0f;
}

int Clamped100(int value) {
    ccRangeCheck100(value);
    return value;
}

// A stopped channel never plays again, so whoever goes on using the place gets a fresh one.
void Renew(std::shared_ptr<platform::Channel>& channel) {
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

int TGame::ChannelsCreate(const int count) {
    Channels = TChannelArray::Create(count);
    Channels->MaxVol = float(count);
    return 0;
}

int TGame::ChannelsKill() {
    if (Channels) {
        Channels->Kill();
        Channels = nullptr;
    }
    return 0;
}

int TGame::ChangeSoundDriver(const std::string& name, const int markChanged) {
    if (name.starts_with(kOpenALPrefix)) {
        platform::EnableOpenALDrivers();
    }
    SoundDriver = platform::SetAudioDriver(name) ? name : "None";
    IniUpdate(markChanged);
    FixedRateLogic->Init();
    return 0;
}

int TGame::SoundPlay(const std::shared_ptr<platform::Sound>& sound) {
    if (Sound == 0 || !sound) {
        return 0;
    }
    const std::shared_ptr<platform::Channel> channel = platform::CueSound(*sound);
    channel->SetVolume(VolumeOf(SoundVolume));
    channel->Resume();
    return 0;
}

int TGame::SoundPlaySameChannel(const std::shared_ptr<platform::Channel>& channel,
                                const std::shared_ptr<platform::Sound>& sound) {
    if (Sound == 0 || !channel || !sound) {
        return 0;
    }
    channel->Cue(*sound);
    channel->SetVolume(VolumeOf(SoundVolume));
    channel->Resume();
    return 0;
}

int TGame::SoundPlayReturnChannel(std::shared_ptr<platform::Channel>& channel,
                                  const std::shared_ptr<platform::Sound>& sound, const float rate) {
    if (Sound == 0 || !sound) {
        return 0;
    }
    Duck(channel);
    channel = platform::CueSound(*sound);
    channel->SetVolume(VolumeOf(SoundVolume));
    channel->SetRate(rate);
    channel->Resume();
    return 0;
}

int TGame::GameSoundPlay(const std::shared_ptr<platform::Channel>& channel, const TGameSound& sound,
                         const float pan) {
    if (Sound == 0 || !channel || !sound.sound) {
        return 0;
    }
    Duck(channel);
    channel->Cue(*sound.sound);
    channel->SetVolume(VolumeOf(SoundVolume) * sound.volume * ScreenFadeVolume());
    channel->SetPan(pan);
    channel->SetRate(sound.pitch);
    channel->Resume();
    return 0;
}

float TGame::ScreenFadeVolume() const {
    return GameFade->Active != 0 ? GameFade->Ratio : 1.0f;
}

int TGame::SoundSetVolume(const int volume, const int save) {
    SoundVolume = Clamped100(volume);
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic->Init();
    }
    return 0;
}

int TGame::SoundChangeVolume(const int delta) {
    return SoundSetVolume(Clamped100(SoundVolume + delta), 1);
}

int TGame::ToggleSound() {
    if (Sound != 0) {
        SoundOff();
    } else {
        SoundOn();
    }
    IniUpdate(1);
    FixedRateLogic->Init();
    return 0;
}

int TGame::SoundOff() {
    Sound = 0;
    return 0;
}

int TGame::SoundOn() {
    Sound = 1;
    return 0;
}

int TGame::SpeechStop() {
    if (Speech != 0 && SpeechChannel && SpeechChannel->Playing()) {
        Renew(SpeechChannel);
    }
    return 0;
}

int TGame::SpeechPlay(const TGameSound& sound, const int interrupt) {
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

int TGame::SpeechSetVolume(const int volume, const int save) {
    SpeechVolume = Clamped100(volume);
    if (SpeechChannel) {
        SpeechChannel->SetVolume(VolumeOf(SpeechVolume));
    }
    if (save == 1) {
        IniUpdate(1);
        FixedRateLogic->Init();
    }
    return 0;
}

int TGame::SpeechChangeVolume(const int delta) {
    return SpeechSetVolume(Clamped100(SpeechVolume + delta), 1);
}

int TGame::SpeechOff() {
    Speech = 0;
    if (SpeechChannel) {
        SpeechChannel->Pause();
    }
    return 1;
}

int TGame::SpeechOn() {
    if (Speech == 1) {
        return 0;
    }
    Speech = 1;
    if (SpeechChannel && SpeechStopped == 0) {
        SpeechChannel->Resume();
    }
    return 1;
}

int TGame::StopChannels() {
    Renew(MusicChannel);
    Renew(SpeechChannel);
    return 0;
}

int TGame::SetEscapeSound(const std::string& name) {
    EscapeSound = TGameSound::Create(SoundPath + name + ".wav", 0);
    return 0;
}

int TGame::EscapeSoundPlay() {
    if (EscapeSound) {
        EscapeSound->PlayInChannel(EscapeChannel, 0.0f);
    }
    return 0;
}

int TVantorelGame::SoundStop() {
    if (!Channels) {
        return 0;
    }
    for (const std::shared_ptr<TGameChannel>& channel : Channels->Elements()) {
        Renew(channel->Channel);
    }
    return 0;
}
