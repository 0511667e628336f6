/*
 * Forwards the game object's key step to its TGameKeys part.
 */
#include "shell/game.hpp"

int TGame::ReadKeys() {
    return Keys.ReadKeys();
}
