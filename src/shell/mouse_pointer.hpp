#pragma once

#include <functional>
#include <memory>
#include <string>

class TParticleList;

namespace platform {
class Image;
} // namespace platform

// The game's mouse record: pointer position, held buttons and presses as the event pump delivers them,
// and the game's own pointer picture with its optional sparkle trail.
class TMousePointer {
public:
    // The pointer-trail hook, run once per logic tick.
    using ParticleFunction = std::function<int()>;
    // Drawing hook run after the pointer, with the pointer position.
    using UserDrawFunction = std::function<int(int x, int y)>;

    // Starts with an empty trail.
    TMousePointer();
    virtual ~TMousePointer() = default;
    TMousePointer(const TMousePointer&) = delete;
    TMousePointer& operator=(const TMousePointer&) = delete;

    virtual int On();
    // Hides the pointer and stops its trail, whose sparkles are gone at once.
    virtual int Off();
    // Loads ImagePath + name + Ext as the pointer; its top-left corner is the hot spot. A missing picture
    // is fatal.
    virtual int Load(const std::string& name);
    virtual int CalcSize();
    // Position and buttons from the platform's polled mouse, for loops that run without the event pump.
    virtual int Update();
    // One logic tick of the trail: the trail hook, then the sparkles. 0 while the pointer is off, else 1.
    virtual int Manage();
    // The position from the desktop pointer, relative to the logical screen's top-left; neither scaled nor
    // clamped, so outside the window it leaves 0..799 and 0..599. Unchanged when the platform gives none.
    virtual int UpdateCoords();
    // Releases every held button and forgets the presses.
    virtual int ClearButtons();
    virtual int ClearMouseHit();
    virtual int GetMb() const;
    // The presses of this tick; with `clear` set they are taken, so one press reaches one reader only.
    virtual int GetMh(int clear);
    virtual int CalcButtonTotals();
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
    int x = 0; // logical screen pixels; outside the window they leave 0..799 and 0..599
    int y = 0;
    int z = 0; // the sum of all wheel steps; readers keep their own baseline
    int w = 0; // size of Image
    int h = 0;
    int b1 = 0; // buttons held: 1 left, 2 right, 3 middle
    int b2 = 0;
    int b3 = 0;
    int mb = 0; // b1 + b2 + b3
    int h1 = 0; // presses since the hits were last cleared
    int h2 = 0;
    int h3 = 0;
    int mh = 0;      // h1 + h2 + h3
    int offsetx = 0; // hot spot inside Image
    int offsety = 0;
    ParticleFunction ParticleFunc;
    std::shared_ptr<TParticleList> ParticleList; // the trail's sparkles
    float SparkleCounter = 0.0f;                 // logic ticks until the trail's next sparkle
    int SparkleLength = 15;                      // logic ticks between two sparkles
    UserDrawFunction UserDraw;
};
