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

// The game's screens, one of each, made at start-up and visited again and again; null until then.
extern std::shared_ptr<TTitleScreen> TitleScreen;
extern std::shared_ptr<TGameScreen> GameScreen;
extern std::shared_ptr<TLoadScreen> LoadScreen;
extern std::shared_ptr<TLevelSelectScreen> LevelSelectScreen;
extern std::shared_ptr<TOptionsScreen> OptionsScreen;
extern std::shared_ptr<THelpScreen> HelpScreen;
// The loading bar's screen; never current itself, it draws the start-up loading pass.
extern std::shared_ptr<VLLoadingScreen> LoadingScreen;
// The in-game screen's flags, made at start-up.
extern std::shared_ptr<TState> states;
