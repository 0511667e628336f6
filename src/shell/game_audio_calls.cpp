/*
 * Hands the game's sound calls on to Audio unchanged; TGameAudio makes several of them through its
 * TGame reference, which lets a subclass's replacement step in before its own code.
 */
#include "shell/game.hpp"
#include "shell/vantorel_game.hpp"

int TGame::ChangeSoundDriver(const std::string& name, const int markChanged) {
    return Audio.ChangeSoundDriver(name, markChanged);
}

int TGame::GameSoundPlay(const std::shared_ptr<platform::Channel>& channel, const TGameSound& sound,
                         const float pan) {
    return Audio.GameSoundPlay(channel, sound, pan);
}

float TGame::ScreenFadeVolume() const {
    return Audio.ScreenFadeVolume();
}

int TGame::SoundOff() {
    return Audio.SoundOff();
}

int TGame::SoundOn() {
    return Audio.SoundOn();
}

int TVantorelGame::SoundStop() {
    return Audio.SoundStop();
}
