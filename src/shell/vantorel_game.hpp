#pragma once

#include "shell/game.hpp"

#include <string>

// This game's own kind of game object; start-up makes the global Game one of these.
class TVantorelGame : public TGame {
public:
    // The streamed music of other systems; this audio layer decodes a track whole, so they are the loaded
    // track's MusicLoad, MusicPlay (with the fade-in) and MusicStop.
    virtual int MusicStreamLoad(const std::string& fileName, int looped);
    virtual int MusicStreamPlay();
    virtual int MusicStreamStop();
    // Silences every channel of the pool, each replaced by a fresh one in its place; the music, speech and
    // Escape channels and the one-shot effects play on.
    virtual int SoundStop();
};
