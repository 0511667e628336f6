/*
 * Maps a dot on a horizontal bar to a value from 0 to 100 and back. The pictures must be loaded
 * before SetValue runs, as it reads the bar's width and the dot's picture; CreateSpecial keeps
 * that order. Manage turns the pointer's place into a value and passes it to SetValue, which moves
 * the dot.
 */
#include "ui/slider.hpp"

#include "common/host_folders.hpp"
#include "common/host_input.hpp"
#include "common/mouse_record.hpp"
#include "common/numbers.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "resources/game_image.hpp"

#include <algorithm>

std::unique_ptr<TSlider> TSlider::CreateSpecial(const std::string& bar, const std::string& dot,
                                                const int left, const int top, const int border,
                                                const std::string& name, const int borderY) {
    auto slider = std::make_unique<TSlider>();
    slider->Load(bar, dot, name);
    slider->Place(left, top, border, borderY);
    return slider;
}

int TSlider::Place(const int left, const int top, const int border, const int borderY) {
    x = float(left);
    y = float(top);
    Border = border;
    BorderY = borderY;
    SetValue(50);
    DotY = ccTrunc(y);
    active = 1;
    return 0;
}

int TSlider::Draw() {
    if (active == 0) {
        return 0;
    }
    platform::SetBlend(platform::BlendMode::Alpha);
    platform::DrawImage(*image->image, x, y, 0);
    platform::DrawImage(*DotImage->image, float(DotX), float(DotY), 0);
    return 0;
}

int TSlider::Init() {
    TSprite::Init();
    return GetSize();
}

int TSlider::Load(const std::string& bar, const std::string& dot, const std::string& sliderName) {
    SetName(sliderName);
    // Init measures the bar's picture, so the pictures have to be loaded first.
    LoadImages(bar, dot);
    return Init();
}

int TSlider::LoadImages(const std::string& bar, const std::string& dot) {
    const std::string folder = HostFolders()->ImageFolder();
    image = TGameImage::Create(folder + bar + Ext, -1, 0);
    DotImage = TGameImage::Create(folder + dot + Ext, -1, 0);
    return 0;
}

int TSlider::SetValue(const int value) {
    Value = std::clamp(value, 0, 100);
    const float range = float(w - 2 * Border);
    // With x 100, w 220 and Border 10 the range is 200 pixels, so value 25 lies at 100 + 10 + 50 =
    // 160; w2 is then taken off to get the dot's left edge.
    DotX = ccTrunc(x + float(Border) + float(Value) / 100.0f * range - DotImage->w2);
    return 0;
}

int TSlider::Manage() {
    if (active == 0) {
        return 0;
    }
    const TMouseRecord& mouse = *HostInput()->MouseRecord();
    if (!PointerInZone(mouse.x, mouse.y)) {
        MouseOver = 0;
        return 0;
    }
    MouseOver = 1;
    if (mouse.GetMb() == 0) {
        return 0;
    }
    const float px = float(mouse.x);
    // If the borders leave no range, these two cases cover every pointer position, so the division
    // below never meets a zero width.
    if (px <= x + float(Border)) {
        SetValue(0);
    } else if (px >= x + float(w - Border)) {
        SetValue(100);
    } else {
        SetValue(ccRound((px - x - float(Border)) / float(w - 2 * Border) * 100.0f));
    }
    return 1;
}

bool TSlider::PointerInZone(const int px, const int py) const {
    const float fx = float(px);
    const float fy = float(py);
    // kEndSlack lets the pointer overshoot an end and still set 0 or 100.
    return x - float(kEndSlack) <= fx && fx < x + float(w + kEndSlack) && y - float(BorderY) <= fy &&
           fy < y + float(h + BorderY);
}
