#pragma once

#include "gfx/sprite.hpp"

#include <memory>
#include <string>

class TGameImage;

// A horizontal slider for a value from 0 to 100 whose track fills from the left up to the value: a bar,
// the full track drawn over it up to the dot, and the dot. The value follows the pointer while a mouse
// button is held on the bar, as on the volume slider. All three pictures come from the image folder with
// a top-left handle; the sprite's own `active` switches it on.
class VLSlider : public TSprite {
public:
    // A new, active slider at (left, top) with the value 50. `border` pixels at each end of the bar lie
    // outside the value range; `borderY` pixels above and below the bar still count as on it; the dot
    // stands `dotYOffset` pixels below the bar's top.
    static std::shared_ptr<VLSlider> CreateSpecial(const std::string& bar, const std::string& dot, int left,
                                                   int top, int border, const std::string& name, int borderY,
                                                   const std::string& full, int dotYOffset);

    // The bar, the full track up to FullX, then the dot; nothing while inactive.
    int Draw() override;
    // The bar's size into w and h.
    int Init() override;

    virtual int Load(const std::string& bar, const std::string& dot, const std::string& name,
                     const std::string& full);
    // Missing pictures are fatal.
    virtual int LoadImages(const std::string& bar, const std::string& dot, const std::string& full);
    // Clamps to 0..100 and puts the dot's centre and the end of the full track on that place of the range.
    virtual int SetValue(int value);
    // One logic tick: 1 when a held button set the value in this tick, else 0.
    virtual int Manage();

    std::string Ext = ".png";
    std::shared_ptr<TGameImage> DotImage;
    std::shared_ptr<TGameImage> FullImage;
    int DotX = 0; // the dot's top-left corner
    int DotY = 0;
    int FullX = 0; // the width of the full track shown
    int MouseOver = 0;
    int Value = 0;
    int Border = 0;
    int BorderY = 5;

private:
    // Pixels of slack at both ends of the bar in which the pointer still counts as on it.
    static constexpr int kEndSlack = 10;

    bool PointerInZone(int px, int py) const;
};
