#include "shell/game.hpp"
#include "shell/vantorel_game.hpp"

int TGame::MusicLoad(const std::string& fileName, const int looped) {
    return MusicPart.MusicLoad(fileName, looped);
}

int TGame::MusicSet(const std::shared_ptr<platform::Sound>& sample, const std::string& fileName,
                    const int looped) {
    return MusicPart.MusicSet(sample, fileName, looped);
}

int TGame::MusicStop() {
    return MusicPart.MusicStop();
}

int TGame::MusicPlay(const int fadeIn, const int customVolume, const int silent) {
    return MusicPart.MusicPlay(fadeIn, customVolume, silent);
}

int TGame::MusicNone() {
    return MusicPart.MusicNone();
}

int TGame::GetMusicVolume() {
    return MusicPart.GetMusicVolume();
}

float TGame::MusicFadeInCalc() {
    return MusicPart.MusicFadeInCalc();
}

float TGame::MusicFadeOutCalc() {
    return MusicPart.MusicFadeOutCalc();
}

int TGame::MusicFadeInApply() {
    return MusicPart.MusicFadeInApply();
}

int TGame::MusicFadeOutApply() {
    return MusicPart.MusicFadeOutApply();
}

int TGame::MusicFadeInManage() {
    return MusicPart.MusicFadeInManage();
}

int TGame::MusicFadeOutManage() {
    return MusicPart.MusicFadeOutManage();
}

int TGame::MusicFadeOutSet(const int ms) {
    return MusicPart.MusicFadeOutSet(ms);
}

int TGame::MusicSetVolume(const int volume, const int save) {
    return MusicPart.MusicSetVolume(volume, save);
}

int TGame::MusicChangeVolume(const int delta) {
    return MusicPart.MusicChangeVolume(delta);
}

int TGame::ToggleMusic() {
    return MusicPart.ToggleMusic();
}

int TGame::MusicOff() {
    return MusicPart.MusicOff();
}

int TGame::MusicOn() {
    return MusicPart.MusicOn();
}

float TGame::PauseFadeCalc() {
    return MusicPart.PauseFadeCalc();
}

int TGame::PauseFadeApply() {
    return MusicPart.PauseFadeApply();
}

int TGame::PauseFadeManage() {
    return MusicPart.PauseFadeManage();
}

int TVantorelGame::MusicStreamLoad(const std::string& fileName, const int looped) {
    return MusicLoad(fileName, looped);
}

int TVantorelGame::MusicStreamPlay() {
    return MusicPlay(1, 0, 0);
}

int TVantorelGame::MusicStreamStop() {
    return MusicStop();
}
