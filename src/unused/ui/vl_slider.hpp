#pragma once

#include "ui/slider.hpp"

#include <memory>
#include <string>

class TGameImage;

// The volume slider with a track that fills from the left up to the value: the bar, the full track drawn
// over it up to the dot, and the dot. Its pictures and the pointer rule are the plain slider's.
class VLSlider : public TSlider {
public:
    // A new, active slider at (left, top) with the value 50, as the plain slider's; the dot stands
    // `dotYOffset` pixels below the bar's top.
    static std::shared_ptr<VLSlider> CreateSpecial(const std::string& bar, const std::string& dot, int left,
                                                   int top, int border, const std::string& name, int borderY,
                                                   const std::string& full, int dotYOffset);

    using TSlider::Load;
    using TSlider::LoadImages;

    // The bar, the full track up to FullX, then the dot; nothing while inactive.
    int Draw() override;

    virtual int Load(const std::string& bar, const std::string& dot, const std::string& name,
                     const std::string& full);
    // Missing pictures are fatal.
    virtual int LoadImages(const std::string& bar, const std::string& dot, const std::string& full);
    // As the plain slider's, and the full track ends at the dot's centre.
    int SetValue(int value) override;

    std::shared_ptr<TGameImage> FullImage;
    int FullX = 0; // the width of the full track shown
};
