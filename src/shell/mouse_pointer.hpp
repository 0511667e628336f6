#pragma once

#include "common/mouse_record.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Image;
} // namespace platform

// The game's mouse record with the game's own pointer picture and its optional sparkle trail.
class TMousePointer : public TMouseRecord {
public:
    // The pointer-trail hook, run once per logic tick.
    using ParticleFunction = std::function<int()>;
    // Drawing hook run after the pointer, with the pointer position.
    using UserDrawFunction = std::function<int(int x, int y)>;

    // Starts with an empty trail.
    TMousePointer();

    virtual int On();
    // Hides the pointer and stops its trail, whose sparkles are gone at once.
    virtual int Off();
    // Loads ImagePath + name + Ext as the pointer; its top-left corner is the hot spot. A missing picture
    // is fatal.
    virtual int Load(const std::string& name);
    virtual int CalcSize();
    // One logic tick of the trail: the trail hook, then the sparkles. 0 while the pointer is off, else 1.
    virtual int Manage();
    // The position from the desktop pointer, relative to the logical screen's top-left; neither scaled nor
    // clamped, so outside the window it leaves 0..799 and 0..599. Unchanged when the platform gives none.
    virtual int UpdateCoords();
    // The trail and the pointer in the drawing state's colour and alpha; in a window the position is first
    // taken from the desktop pointer, also while the pointer is off.
    virtual int Draw();

    int Active = 1;
    std::shared_ptr<platform::Image> Image;
    int ImageFrame = 0;
    std::string Ext = ".png";                // appended to the picture's name on loading
    int Rotation = 0;                        // degrees, for both pictures
    std::shared_ptr<platform::Image> Image2; // drawn under Image
    int Image2Frame = 0;
    int Image2xoff = 0;
    int Image2yoff = 0;
    float Image2Scale = 1.0f;
    int offsetx = 0; // hot spot inside Image
    int offsety = 0;
    ParticleFunction ParticleFunc;
    UserDrawFunction UserDraw;
    // Buttons pressed and released within one poll of the events (a tap on a touchpad, a quick click):
    // they are released in the next poll, so that the tick in between sees them held.
    bool pressedThisPoll[3] = {false, false, false};
    bool releaseDue[3] = {false, false, false};
};
