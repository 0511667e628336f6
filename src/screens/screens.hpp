#pragma once

#include <memory>

class TGameScreen;
class THelpScreen;
class TLevelSelectScreen;
class TLoadScreen;
class TOptionsScreen;
class TState;
class TTitleScreen;
class VLLoadingScreen;

// The game's screens, one of each, made at start-up and visited again and again; null until then. In one
// place so that all of them can be let go at once.
struct TScreenSet {
    // Every screen back to null, as before start-up made them.
    void Reset() { *this = TScreenSet(); }

    std::shared_ptr<TTitleScreen> TitleScreen;
    std::shared_ptr<TGameScreen> GameScreen;
    std::shared_ptr<TLoadScreen> LoadScreen;
    std::shared_ptr<TLevelSelectScreen> LevelSelectScreen;
    std::shared_ptr<TOptionsScreen> OptionsScreen;
    std::shared_ptr<THelpScreen> HelpScreen;
    // The loading bar's screen; never current itself, it draws the start-up loading pass.
    std::shared_ptr<VLLoadingScreen> LoadingScreen;
    // The in-game screen's flags, made at start-up.
    std::shared_ptr<TState> states;
};

extern TScreenSet screenSet;
