#pragma once

#include <functional>
#include <memory>

class TLoadingScreen;

// What the game object does with its own loading screen, which belongs to the screens: they put both in
// before the game runs. Without them the game object has no loading screen and TGame::MoveBar stops with
// a std::logic_error.

// Makes the loading screen each new game object owns.
extern std::function<std::shared_ptr<TLoadingScreen>()> MakeLoadingScreenHook;
// TLoadingScreen::Progress, then TLoadingScreen::Draw.
extern std::function<int(TLoadingScreen& screen)> LoadingScreenStepHook;
