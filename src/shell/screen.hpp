#pragma once

#include <memory>
#include <string>

class TMenu;
class TSprite;

namespace platform {
class Image;
} // namespace platform

// A screen of the game: what it loads on arrival, its logic tick, its frame and what it drops on leaving.
// Exactly one is current (Game->Screens.CurrentTScreen); screens are made once and visited again and again.
class TScreen : public std::enable_shared_from_this<TScreen> {
public:
    TScreen();
    virtual ~TScreen();
    TScreen(const TScreen&) = delete;
    TScreen& operator=(const TScreen&) = delete;

    // Loads ImagePath + file as the background with its handle at the top-left corner; a picture that
    // cannot be loaded is fatal.
    virtual int ImageLoad(const std::string& file, int flags, int prepareFrames);
    // Makes the header sprite of ImagePath + file + Ext, centred on (x, y).
    virtual int HeaderLoad(const std::string& file, float x, float y, int prepareFrames);
    // Arrival: Load and Start, or only CoreStart while StopInit is set.
    virtual int PreStart();
    virtual int ResetStops();
    virtual int Load();
    // The game's pointer on, Escape back to the shell, then CoreStart. Screens that fade in start their
    // fade after this.
    virtual int Start();
    // Makes the screen current with no input left over and the scheduler restarted.
    virtual int CoreStart();
    virtual int PostFadeIn();
    virtual int PostFadeOut();
    // Drops the background, the header and the menu.
    virtual int Kill();
    // One logic tick; 1 tells a screen run inside a dialog that it has finished.
    virtual int Logic();
    virtual int Draw();
    // Names where Escape leads (the exit screen) and returns the fade-out length in ms, 0 for the usual.
    virtual int SetEscDestination();
    // Whether a level is being played on this screen now, which holds off the screensaver.
    virtual bool LevelInPlay() const { return false; }
    // The screen's own keys, read in every tick in which the game is neither paused nor inactive.
    virtual int SpecificKeys();

    std::shared_ptr<platform::Image> Image; // the full-screen background
    std::unique_ptr<TSprite> Header;
    std::string Ext = ".png"; // of the header picture
    std::unique_ptr<TMenu> Menu;
    std::string name;                     // shown only in the missing-destination error
    int StopKill = 0;                     // leaving the screen does not kill it
    int StopInit = 0;                     // arriving runs only CoreStart
    std::shared_ptr<TScreen> Destination; // a fixed successor, for screens that have one
};
