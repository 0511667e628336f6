#include "shell/game.hpp"
#include "shell/vantorel_game.hpp"

int TGame::ChannelsCreate(const int count) {
    return Audio.ChannelsCreate(count);
}

int TGame::ChannelsKill() {
    return Audio.ChannelsKill();
}

int TGame::ChangeSoundDriver(const std::string& name, const int markChanged) {
    return Audio.ChangeSoundDriver(name, markChanged);
}

int TGame::SoundPlay(const std::shared_ptr<platform::Sound>& sound) {
    return Audio.SoundPlay(sound);
}

int TGame::SoundPlaySameChannel(const std::shared_ptr<platform::Channel>& channel,
                                const std::shared_ptr<platform::Sound>& sound) {
    return Audio.SoundPlaySameChannel(channel, sound);
}

int TGame::SoundPlayReturnChannel(std::shared_ptr<platform::Channel>& channel,
                                  const std::shared_ptr<platform::Sound>& sound, const float rate) {
    return Audio.SoundPlayReturnChannel(channel, sound, rate);
}

int TGame::GameSoundPlay(const std::shared_ptr<platform::Channel>& channel, const TGameSound& sound,
                         const float pan) {
    return Audio.GameSoundPlay(channel, sound, pan);
}

float TGame::ScreenFadeVolume() const {
    return Audio.ScreenFadeVolume();
}

int TGame::SoundSetVolume(const int volume, const int save) {
    return Audio.SoundSetVolume(volume, save);
}

int TGame::SoundChangeVolume(const int delta) {
    return Audio.SoundChangeVolume(delta);
}

int TGame::ToggleSound() {
    return Audio.ToggleSound();
}

int TGame::SoundOff() {
    return Audio.SoundOff();
}

int TGame::SoundOn() {
    return Audio.SoundOn();
}

int TGame::SpeechStop() {
    return Audio.SpeechStop();
}

int TGame::SpeechPlay(const TGameSound& sound, const int interrupt) {
    return Audio.SpeechPlay(sound, interrupt);
}

int TGame::SpeechSetVolume(const int volume, const int save) {
    return Audio.SpeechSetVolume(volume, save);
}

int TGame::SpeechChangeVolume(const int delta) {
    return Audio.SpeechChangeVolume(delta);
}

int TGame::SpeechOff() {
    return Audio.SpeechOff();
}

int TGame::SpeechOn() {
    return Audio.SpeechOn();
}

int TGame::StopChannels() {
    return Audio.StopChannels();
}

int TGame::SetEscapeSound(const std::string& name) {
    return Audio.SetEscapeSound(name);
}

int TGame::EscapeSoundPlay() {
    return Audio.EscapeSoundPlay();
}

int TVantorelGame::SoundStop() {
    return Audio.SoundStop();
}
