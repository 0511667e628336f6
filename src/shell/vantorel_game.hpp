#pragma once

#include "shell/game.hpp"

// This game's own kind of game object; start-up makes the global Game one of these.
class TVantorelGame : public TGame {
public:
    // Silences every channel of the pool, each replaced by a fresh one in its place; the music, speech and
    // Escape channels and the one-shot effects play on.
    virtual int SoundStop();
};
