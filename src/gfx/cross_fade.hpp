#pragma once

#include <memory>

class TAnimation;

namespace platform {
class Image;
}

// A cross-fade between two pictures in game time: the first drawn opaque, the second over it ever more
// opaque, advanced once per logic tick; the in-game screen changes its background with one.
class TCrossFade {
public:
    TCrossFade() = default;
    virtual ~TCrossFade() = default;
    TCrossFade(const TCrossFade&) = delete;
    TCrossFade& operator=(const TCrossFade&) = delete;

    // A cross-fade over `length` ms, already running.
    static std::unique_ptr<TCrossFade> Create(std::shared_ptr<platform::Image> image1,
                                              std::shared_ptr<platform::Image> image2, int length);

    // Image1 in solid blend, then Image2 in alpha blend as far as the fade has come; leaves the alpha blend
    // and alpha 1. Returns 0.
    virtual int Draw();
    // Stores the pictures and starts a new animation of `length` ms. Returns 0.
    virtual int Init(std::shared_ptr<platform::Image> image1, std::shared_ptr<platform::Image> image2,
                     int length);
    // One logic tick; the fade is over once Anim is no longer Active. Returns 0.
    virtual int Manage();
    virtual int SetImage1Coords(float x, float y);
    virtual int SetImage2Coords(float x, float y);

    std::shared_ptr<platform::Image> Image1; // opaque, underneath
    std::shared_ptr<platform::Image> Image2; // faded in on top
    float X1 = 0.0f;                         // where the pictures' handles are drawn
    float Y1 = 0.0f;
    float X2 = 0.0f;
    float Y2 = 0.0f;
    std::shared_ptr<TAnimation> Anim;
};
