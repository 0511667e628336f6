#pragma once

#include <functional>
#include <memory>

class TGameImage;
class TLoadingScreen;
class TMenu;
class TSprite;

// What a screen does with its header sprite and its button menu, and what the loading bar does with the
// loading screen: those classes belong to the sprites, the widgets and the screens. The sprite calls are
// the sprite's own; the menu and loading-screen calls throw std::logic_error naming what is missing until
// their classes are wired in here.

// TSprite::Create: a sprite showing the picture with its handle at (x, y).
extern std::function<std::shared_ptr<TSprite>(std::shared_ptr<TGameImage> picture, float x, float y)>
    SpriteCreateHook;
// TSprite::Draw.
extern std::function<int(TSprite& sprite)> SpriteDrawHook;
// TMenu::Manage, TMenu::ManageNoSound and TMenu::Draw, each with the offset (x, y).
extern std::function<int(TMenu& menu, float x, float y)> MenuManageHook;
extern std::function<int(TMenu& menu, float x, float y)> MenuManageNoSoundHook;
extern std::function<int(TMenu& menu, float x, float y)> MenuDrawHook;
// TMenu::Kill.
extern std::function<int(TMenu& menu)> MenuKillHook;
// TLoadingScreen::Progress, then TLoadingScreen::Draw.
extern std::function<int(TLoadingScreen& screen)> LoadingScreenStepHook;
