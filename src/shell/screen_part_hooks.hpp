#pragma once

#include <functional>
#include <memory>

class TGameImage;
class TLoadingScreen;
class TSprite;

// What a screen does with its header sprite, and what the loading bar does with the loading screen: those
// classes belong to the sprites and the screens. The sprite calls are the sprite's own; the loading-screen
// call throws std::logic_error naming what is missing until its class is wired in here.

// TSprite::Create: a sprite showing the picture with its handle at (x, y).
extern std::function<std::shared_ptr<TSprite>(std::shared_ptr<TGameImage> picture, float x, float y)>
    SpriteCreateHook;
// TSprite::Draw.
extern std::function<int(TSprite& sprite)> SpriteDrawHook;
// TLoadingScreen::Progress, then TLoadingScreen::Draw.
extern std::function<int(TLoadingScreen& screen)> LoadingScreenStepHook;
