#pragma once

#include "shell/game.hpp"

#include <string>

// This game's own kind of game object; start-up makes the global Game one of these.
class TVantorelGame : public TGame {
public:
    // The game's logic tick: a paused or inactive game runs on for the first 5 s after start-up, Command+Q
    // is recognised, and the click tracker follows the mouse.
    int LogicWrapper() override;
    // Super+Q or Control+Q asks to quit, taken up at the next tick's window check.
    virtual int CheckCommandQForMac();
    // The streamed music of other systems; this audio layer decodes a track whole, so they are the loaded
    // track's MusicLoad, MusicPlay (with the fade-in) and MusicStop.
    virtual int MusicStreamLoad(const std::string& fileName, int looped);
    virtual int MusicStreamPlay();
    virtual int MusicStreamStop();
    // Silences every channel of the pool, each replaced by a fresh one in its place; the music, speech and
    // Escape channels and the one-shot effects play on.
    virtual int SoundStop();
};
