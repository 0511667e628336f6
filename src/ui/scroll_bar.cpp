/*
 * Keeps one value in two forms, ValuePrecise and the slider's pixel position, and draws and moves
 * the slider that shows it. Arrow clicks change the value first and derive the position from it; a
 * drag changes the position first and derives the value. Both paths then round into Value and
 * refresh the disabled state of the arrows. Manage does one tick of this, and SetArrows needs the
 * slider, size and coordinates that Create fills in.
 */
#include "ui/scroll_bar.hpp"

#include "common/host_input.hpp"
#include "common/host_timing.hpp"
#include "common/mouse_record.hpp"
#include "common/numbers.hpp"
#include "common/tick_delta.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "resources/game_image.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"

#include <algorithm>

TScrollBar::TScrollBar() = default;

TScrollBar::~TScrollBar() = default;

std::unique_ptr<TScrollBar> TScrollBar::Create(std::shared_ptr<TGameImage> slider, const int size,
                                               const double valueMax, const float x, const float y,
                                               const int vertical) {
    auto bar = std::make_unique<TScrollBar>();
    bar->Slider = std::move(slider);
    bar->Size = size;
    // StepBy clamps between 0 and ValueMax, and std::clamp requires the lower bound not to exceed
    // the upper one.
    bar->ValueMax = valueMax >= 0.0 ? valueMax : 0.0;
    bar->X = x;
    bar->Y = y;
    bar->Vertical = vertical;
    return bar;
}

int TScrollBar::DisableButtons() {
    if (!Menu) {
        return 0;
    }
    const auto disable = [this](const std::string& name, const bool atEnd) {
        if (const auto button = Menu->FindButton(name); button && button->ImageDisabled) {
            button->Disabled = atEnd ? 1 : 0;
        }
    };
    // StepBy's clamp lands exactly on the bounds, so exact comparison finds them. With
    // ValuePrecise and ValueMax both 0, both arrows are disabled.
    disable(UpName, ValuePrecise == 0.0);
    disable(DownName, ValuePrecise == ValueMax);
    return 0;
}

int TScrollBar::Draw() {
    if (Background) {
        platform::DrawImage(*Background->image, BackgroundX, BackgroundY, 0);
    }
    if (Menu) {
        Menu->Draw(0.0f, 0.0f);
    }
    const float along = float(SliderPosition) * Scale;
    const float sx = Vertical != 0 ? X : X + along;
    const float sy = Vertical != 0 ? Y + along : Y;
    platform::SetScale(Scale, Scale);
    platform::DrawImage(*Slider->image, sx, sy, 0);
    if (SliderGlow > 0.0f) {
        platform::SetBlend(platform::BlendMode::Light);
        platform::SetAlpha(SliderGlow);
        platform::DrawImage(*Slider->image, sx, sy, 0);
        platform::SetAlpha(1.0f);
        platform::SetBlend(platform::BlendMode::Alpha);
    }
    platform::SetScale(1.0f, 1.0f);
    return 0;
}

// Draw dereferences Slider, so the bar must not be drawn once this has run.
int TScrollBar::Kill() {
    Background = nullptr;
    Slider = nullptr;
    if (Menu) {
        Menu->Kill();
    }
    return 0;
}

int TScrollBar::Manage() {
    ManageArrows();
    // The fade runs before the two tests below, so a hovered or dragged slider shows the full
    // GlowMax. From 0.5 at 0.02 per tick, a Delta of 1 fades it out in about 25 ticks.
    if (SliderGlow > 0.0f) {
        SliderGlow = std::max(0.0f, SliderGlow - GlowSpeed * Delta());
    }
    const TMouseRecord& mouse = *HostInput()->MouseRecord();
    if (FixedGlowOnMO != 0 && PointerOnSlider(mouse.x, mouse.y)) {
        SliderGlow = GlowMax;
    }
    if (SliderSelected != 0) {
        SliderGlow = GlowMax;
    }
    ManageDrag();
    return 0;
}

int TScrollBar::SetArrows(const std::string& upImage, const std::string& downImage, const int repeatMs) {
    Menu = TMenu::Create("buttonMO", "buttonclick", 0.0f, 0.0f, 0);
    const auto up = Menu->AddQuickAuto(upImage, "");
    const auto down = Menu->AddQuickAuto(downImage, "");
    UpName = upImage;
    DownName = downImage;
    for (const auto& button : {up, down}) {
        button->ClickDisabled = 0;
        button->MouseClickDuration = HostTiming()->CalcAnimLength(repeatMs);
    }
    if (Vertical != 0) {
        for (const auto& button : {up, down}) {
            // A slider 20 wide and a button 16 wide give an offset of 2; a wider button gets a
            // negative offset and sticks out on both sides.
            button->x = X + float((Slider->w - button->w) / 2);
        }
        up->y = Y - float(up->h);
        down->y = Y + float(Size);
    } else {
        for (const auto& button : {up, down}) {
            button->y = Y + float((Slider->h - button->h) / 2);
        }
        up->x = X - float(up->w);
        down->x = X + float(Size);
    }
    Menu->CalcCoords();
    Menu->StoreOriginalCoords();
    for (const auto& button : {up, down}) {
        button->ClickWhenDown = 1;
        button->SetupMouseRepeat(400, 100);
    }
    return DisableButtons();
}

int TScrollBar::SetBackground(std::shared_ptr<TGameImage> background, const float x, const float y) {
    Background = std::move(background);
    BackgroundX = x;
    BackgroundY = y;
    return 0;
}

int TScrollBar::SetCoords(const float x, const float y) {
    const float dx = x - X;
    const float dy = y - Y;
    X = x;
    Y = y;
    if (Menu) {
        for (const std::string& name : {UpName, DownName}) {
            if (const auto button = Menu->FindButton(name)) {
                button->MoveBy(dx, dy);
            }
        }
    }
    BackgroundX += dx;
    BackgroundY += dy;
    return 0;
}

int TScrollBar::SliderSetPosition(const double value) {
    // With Size 200, a slider of 20 and ValueMax 9, each unit is 180 / 9 = 20 pixels, so value 3
    // gives position 60. ValuePrecise and Value stay as they are, and a ValueMax of 0 skips the
    // division.
    SliderPosition = ValueMax == 0.0 ? 0 : ccRound(float(value * (double(Size - SliderLength()) / ValueMax)));
    return 0;
}

// The reverse of SliderSetPosition: at 20 pixels per unit, position 65 gives 3.25, and Value
// becomes 3. The slider itself is not snapped to the rounded value.
int TScrollBar::ValueCalc() {
    const double pixelsPerValue = ValueMax == 0.0 ? 0.0 : double(Size - SliderLength()) / ValueMax;
    // A track no longer than its slider has nowhere to move it, so only the value 0 fits.
    ValuePrecise = pixelsPerValue > 0.0 ? double(SliderPosition) / pixelsPerValue : 0.0;
    return ValueRound();
}

int TScrollBar::ValueRound() {
    Value = ccRound(float(ValuePrecise));
    return 0;
}

int TScrollBar::SliderLength() const {
    return Vertical != 0 ? Slider->h : Slider->w;
}

bool TScrollBar::PointerOnSlider(const int px, const int py) const {
    const float fx = float(px);
    const float fy = float(py);
    const float along = float(SliderPosition);
    if (Vertical != 0) {
        return X <= fx && fx < X + float(Slider->w) && Y + along <= fy && fy < Y + along + float(Slider->h);
    }
    return Y <= fy && fy < Y + float(Slider->h) && X + along <= fx && fx < X + along + float(Slider->w);
}

float TScrollBar::AlongTrack(const int px, const int py) const {
    return Vertical != 0 ? float(py) - Y : float(px) - X;
}

void TScrollBar::ManageArrows() {
    if (!Menu) {
        return;
    }
    Menu->Manage(0.0f, 0.0f);
    const auto up = Menu->FindButton(UpName);
    // The range tests matter for arrows without a disabled picture, which DisableButtons leaves
    // clickable at the ends.
    if (up && up->Clicked != 0 && ValuePrecise > 0.0) {
        StepBy(-ValueStep);
    }
    const auto down = Menu->FindButton(DownName);
    if (down && down->Clicked != 0 && ValuePrecise < ValueMax) {
        StepBy(ValueStep);
    }
}

void TScrollBar::StepBy(const double step) {
    ValuePrecise = std::clamp(ValuePrecise + step, 0.0, ValueMax);
    ValueRound();
    SliderSetPosition(ValuePrecise);
    DisableButtons();
}

void TScrollBar::ManageDrag() {
    const TMouseRecord& mouse = *HostInput()->MouseRecord();
    if (mouse.GetMb() == 0) {
        SliderSelected = 0;
        return;
    }
    if (SliderSelected == 0) {
        if (PointerOnSlider(mouse.x, mouse.y)) {
            SliderSelected = 1;
            // Track start 100, position 30, pointer at 137: the offset is 37 - 30 = 7. With the
            // pointer moved to 150, the slider goes to 50 - 7 = 43 and so does not jump to the
            // pointer.
            SliderOffset = ccTrunc(AlongTrack(mouse.x, mouse.y) - float(SliderPosition));
        }
        return;
    }
    SliderPosition = ccTrunc(AlongTrack(mouse.x, mouse.y) - float(SliderOffset));
    // Taking the minimum first makes 0 win when the slider is longer than the track and the upper
    // limit is negative.
    SliderPosition = std::max(0, std::min(SliderPosition, Size - SliderLength()));
    ValueCalc();
    DisableButtons();
}
