#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TGameImage;

namespace platform {
class Image;
}

// The steps of start-up loading that belong to the screens: the load screen and the loading screen. Those
// parts fill them in when they are made; a loader that meets an empty one stops with a std::logic_error
// naming it, never skipping the step.
struct TStartupHooks {
    // Runs the load screen's Load and Start and makes it the current screen without a fade.
    std::function<void()> enterLoadScreen;
    // Moves the loading screen's bar one step, draws the loading screen and flips (LoadingScreen.MoveBar).
    std::function<void()> moveBar;
    // Draws the loading screen's bar (LoadingScreen.LoadingBar.Draw).
    std::function<void()> drawLoadingBar;
};

TStartupHooks& vlStartupHooks();

// The loading screen's background (the TITLESCREEN picture) and the "loading" picture over it.
// Shared with the image bank, whose TITLESCREEN entry holds the background too.
std::shared_ptr<platform::Image>& loadingIMageBackground();
std::shared_ptr<platform::Image>& loadingImage();

// Every function returns 0.

// Points the resource opener of the text and ini loaders at the global pakManager, whichever one it holds
// when an item is opened; start-up calls it once it has made pakManager.
int vlUsePakManagerForResources();
// The game uses no particle-effect library; its particles are sprites.
int LoadParticleEffects();
// GameText becomes a new table read from the loose file "gametext.txt" of the text folder.
int MakeTextClass();
// PreLoadImages, then the load screen becomes current.
int LoadData();
// The pictures needed before and on the loading screen: dialog and pause pictures, the pointer, the
// backgrounds and particles of the resource pack, and the loading screen's two pictures.
int PreLoadImages();
// The loaders of the load screen's first draw; between them they move the loading bar 11 times.
int LoadSounds();
int LoadImages();
int LoadMusic();
// The loading screen's own picture: background, "loading" picture and bar, centred on the screen.
int LoadingScreenDraw();

// The resource-pack pictures PreLoadImages takes, in order.
const std::vector<std::string>& vlPackPictureNames();
// The names LoadImages asks the image database for, in order, repeats included.
const std::vector<std::string>& vlStartupDatabaseImages();
