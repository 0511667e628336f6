#pragma once

#include <functional>

class TLoadingScreen;
class TMenu;

// What a screen does with its button menu, and what the loading bar does with the loading screen: those
// classes belong to the widgets and the screens. Each call throws std::logic_error naming what is missing
// until its class is wired in here.

// TMenu::Manage, TMenu::ManageNoSound and TMenu::Draw, each with the offset (x, y).
extern std::function<int(TMenu& menu, float x, float y)> MenuManageHook;
extern std::function<int(TMenu& menu, float x, float y)> MenuManageNoSoundHook;
extern std::function<int(TMenu& menu, float x, float y)> MenuDrawHook;
// TMenu::Kill.
extern std::function<int(TMenu& menu)> MenuKillHook;
// TLoadingScreen::Progress, then TLoadingScreen::Draw.
extern std::function<int(TLoadingScreen& screen)> LoadingScreenStepHook;
