#pragma once

#include <memory>
#include <string>

class TGameImage;

// What the running game shows besides the screens: its pointer and pause pictures, the scroll shift and
// the full-screen state.
class THostDisplay {
public:
    virtual ~THostDisplay() = default;

    // Loads the game's pointer picture of that name.
    virtual int LoadPointer(const std::string& name) = 0;
    // Makes the sprite shown while the game is paused.
    virtual int SpritePausedCreate(const std::shared_ptr<TGameImage>& image) = 0;
    // Where sprites drawn scrolled are shifted to; this game never scrolls.
    virtual float ScrollOffsetX() const = 0;
    virtual float ScrollOffsetY() const = 0;
    // Whether the game shows in full screen, which a web page must leave first.
    virtual int IsFullScreen() const = 0;
};

// The running game's display; null before start-up makes the game object.
THostDisplay* HostDisplay();
