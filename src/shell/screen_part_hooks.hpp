#pragma once

#include <functional>

class TLoadingScreen;

// What the loading bar does with the loading screen, which belongs to the screens: the call throws
// std::logic_error naming what is missing until the loading screen is wired in here.

// TLoadingScreen::Progress, then TLoadingScreen::Draw.
extern std::function<int(TLoadingScreen& screen)> LoadingScreenStepHook;
