/*
 * Forwards the music calls made on the game object to its music part, where the state lives; the
 * stream calls use the same track and channel as ordinary music.
 */
#include "shell/game.hpp"
#include "shell/vantorel_game.hpp"

int TGame::MusicFadeOutSet(const int ms) {
    return MusicPart.MusicFadeOutSet(ms);
}

int TGame::MusicOff() {
    return MusicPart.MusicOff();
}

int TGame::MusicOn() {
    return MusicPart.MusicOn();
}

int TVantorelGame::MusicStreamLoad(const std::string& fileName, const int looped) {
    return MusicPart.MusicLoad(fileName, looped);
}

int TVantorelGame::MusicStreamPlay() {
    return MusicPart.MusicPlay(1, 0, 0);
}

int TVantorelGame::MusicStreamStop() {
    return MusicPart.MusicStop();
}
