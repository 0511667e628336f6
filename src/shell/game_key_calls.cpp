#include "shell/game.hpp"

int TGame::ReadKeys() {
    return Keys.ReadKeys();
}

int TGame::TogglePause() {
    return Keys.TogglePause();
}

int TGame::Pause() {
    return Keys.Pause();
}

int TGame::UnPause() {
    return Keys.UnPause();
}
