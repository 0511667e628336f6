/*
 * Turns a count of finished loading steps into a revealed width and draws the bar at that width.
 * Init has to run first, because it takes w and h from the bar picture: Centre needs w to place
 * the bar, and SetSteps divides w into pixels per step. Progress then updates Position, which Draw
 * reads without changing it.
 */
#include "ui/loading_bar.hpp"

#include "common/drawing.hpp"
#include "common/screen_size.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"

#include <utility>

namespace {

// Null is accepted because the empty and final pictures are optional.
void TopLeftHandle(platform::Image* image) {
    if (image != nullptr) {
        image->SetHandle(0.0f, 0.0f);
    }
}

} // namespace

int TLoadingBar::Init(std::shared_ptr<platform::Image> image, std::shared_ptr<platform::Image> emptyImage,
                      std::shared_ptr<platform::Image> finalImage) {
    Image = std::move(image);
    EmptyImage = std::move(emptyImage);
    FinalImage = std::move(finalImage);
    TopLeftHandle(Image.get());
    TopLeftHandle(EmptyImage.get());
    TopLeftHandle(FinalImage.get());
    x = 0;
    y = 0;
    w = Image ? Image->Width() : 0;
    h = Image ? Image->Height() : 0;
    Position = 0.0f;
    Steps = 0.0f;
    StepSize = 0.0f;
    CurrentStep = 0;
    Finished = 0;
    return 0;
}

int TLoadingBar::Centre(const int top) {
    // An odd pixel is dropped: a screen width of 800 and a bar of 301 give x = 249.
    x = (ScreenWidth - w) / 2;
    y = top;
    return 0;
}

int TLoadingBar::SetSteps(const int steps) {
    Steps = float(steps);
    // A bar 400 pixels wide with 8 steps gets 50 pixels per step.
    StepSize = float(w) / Steps;
    return 0;
}

int TLoadingBar::SetBackgroundColour(const int red, const int green, const int blue) {
    BgR = red;
    BgG = green;
    BgB = blue;
    return 0;
}

int TLoadingBar::SetBorderColour(const int red, const int green, const int blue) {
    BorderR = red;
    BorderG = green;
    BorderB = blue;
    return 0;
}

int TLoadingBar::Progress() {
    ++CurrentStep;
    // Worked out from the count rather than added up, so rounding does not build up over many
    // steps.
    Position = float(CurrentStep) * StepSize;
    if (float(CurrentStep) == Steps) {
        Finished = 1;
    }
    return 0;
}

int TLoadingBar::Draw() {
    if (Mode == 1 && !Image) {
        return 0;
    }
    // The final picture replaces the bar completely; without one, drawing goes on below with the
    // full bar.
    if (Finished != 0 && FinalImage) {
        platform::SetBlend(platform::BlendMode::Alpha);
        if (DrawEmptyUnderFinal == 1 && EmptyImage) {
            platform::DrawImage(*EmptyImage, float(x), float(y));
        }
        platform::DrawImage(*FinalImage, float(x), float(y));
        return 1;
    }
    DrawUnderBar();
    if (Image && Position > 0.0f) {
        ccDrawImageArea(*Image, float(x), float(y), 0.0f, 0.0f, Position, float(h), 0);
    }
    platform::SetBlend(platform::BlendMode::Solid);
    return 1;
}

// Also chooses the blend for the bar picture that Draw puts on top: solid in mode 0, alpha in
// modes 1 and 2.
int TLoadingBar::DrawUnderBar() const {
    switch (Mode) {
    case 0:
        platform::SetBlend(platform::BlendMode::Solid);
        platform::SetColor(BgR, BgG, BgB);
        platform::DrawRect(float(x), float(y), float(w), float(h));
        platform::SetColor(BorderR, BorderG, BorderB);
        ccDrawRectOutline(x, y, w, h);
        // Back to white, so the border colour does not carry over into later drawing.
        platform::SetColor(255, 255, 255);
        break;
    case 1:
        platform::SetBlend(platform::BlendMode::Alpha);
        // The load screen asks for this mode whether or not the empty picture's file exists.
        if (EmptyImage) {
            platform::DrawImage(*EmptyImage, float(x), float(y));
        }
        break;
    case 2:
        platform::SetBlend(platform::BlendMode::Alpha);
        break;
    default:
        break;
    }
    return 0;
}
