#include "screens/screens.hpp"

std::shared_ptr<TTitleScreen> TitleScreen;
std::shared_ptr<TGameScreen> GameScreen;
std::shared_ptr<TLoadScreen> LoadScreen;
std::shared_ptr<TLevelSelectScreen> LevelSelectScreen;
std::shared_ptr<TOptionsScreen> OptionsScreen;
std::shared_ptr<THelpScreen> HelpScreen;
std::shared_ptr<VLLoadingScreen> LoadingScreen;
std::shared_ptr<TState> states;
