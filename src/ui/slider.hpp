#pragma once

#include "gfx/sprite.hpp"

#include <memory>
#include <string>

class TGameImage;

// A horizontal bar with a dot that sets a value from 0 to 100 while a mouse button is held on it: the
// options screen's music and sound volumes. Both pictures come from the image folder with a top-left
// handle; the sprite's own `active` switches it on.
class TSlider : public TSprite {
public:
    inline static const std::string Ext = ".png";

    // A new, active slider at (left, top) with the value 50. `border` pixels at each end of the bar lie
    // outside the value range; `borderY` pixels above and below the bar still count as on it.
    static std::unique_ptr<TSlider> CreateSpecial(const std::string& bar, const std::string& dot, int left,
                                                  int top, int border, const std::string& name, int borderY);

    // The bar and the dot at their places; nothing while inactive. Scale, alpha, shadow and glow play no
    // part.
    int Draw() override;
    // The bar's size into w and h.
    int Init() override;

    virtual int Load(const std::string& bar, const std::string& dot, const std::string& name);
    // Missing pictures are fatal.
    virtual int LoadImages(const std::string& bar, const std::string& dot);
    // Clamps to 0..100 and puts the dot's centre on that place of the value range.
    virtual int SetValue(int value);
    // One logic tick: 1 when a held button set the value in this tick, else 0.
    virtual int Manage();

    std::shared_ptr<TGameImage> DotImage;
    int DotX = 0; // the dot's top-left corner
    int DotY = 0;
    int MouseOver = 0;
    int Value = 0;
    int Border = 0;
    int BorderY = 5;

protected:
    // Puts the loaded slider at (left, top) with the value 50, the dot level with the bar, and makes it
    // active.
    int Place(int left, int top, int border, int borderY);

private:
    // Pixels of slack at both ends of the bar in which the pointer still counts as on it.
    static constexpr int kEndSlack = 10;

    bool PointerInZone(int px, int py) const;
};
