/*
 * Draws a slider from three pictures: the bar, a full track cut to the current value, and the dot.
 * CreateSpecial loads the pictures, places the slider and then sets the dot's height from the
 * placed position. SetValue works out the cut width in advance, and Draw only reads it.
 */
#include "unused/ui/vl_slider.hpp"

#include "common/drawing.hpp"
#include "common/host_folders.hpp"
#include "common/numbers.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "resources/game_image.hpp"

std::shared_ptr<VLSlider> VLSlider::CreateSpecial(const std::string& bar, const std::string& dot,
                                                  const int left, const int top, const int border,
                                                  const std::string& name, const int borderY,
                                                  const std::string& full, const int dotYOffset) {
    auto slider = std::make_shared<VLSlider>();
    slider->Load(bar, dot, name, full);
    slider->Place(left, top, border, borderY);
    slider->DotY = ccTrunc(slider->y + float(dotYOffset));
    return slider;
}

int VLSlider::Draw() {
    if (active == 0) {
        return 0;
    }
    platform::SetBlend(platform::BlendMode::Alpha);
    platform::DrawImage(*image->image, x, y, 0);
    ccDrawImageArea(*FullImage->image, x, y, 0.0f, 0.0f, float(FullX), float(FullImage->h), 0);
    platform::DrawImage(*DotImage->image, float(DotX), float(DotY), 0);
    return 0;
}

int VLSlider::Load(const std::string& bar, const std::string& dot, const std::string& sliderName,
                   const std::string& full) {
    SetName(sliderName);
    LoadImages(bar, dot, full);
    return Init();
}

int VLSlider::LoadImages(const std::string& bar, const std::string& dot, const std::string& full) {
    TSlider::LoadImages(bar, dot);
    FullImage = TGameImage::Create(HostFolders()->ImageFolder() + full + Ext, -1, 0);
    return 0;
}

int VLSlider::SetValue(const int value) {
    TSlider::SetValue(value);
    // Reads Value rather than the argument, so the base call must come first. The border is kept
    // free at both ends: with w 200, Border 10 and Value 50 the width is 10 + 0.5 * 180 = 100.
    FullX = ccTrunc(float(Border) + float(Value) / 100.0f * float(w - 2 * Border));
    return 0;
}
