/*
 * Copies the drawing state and the logical screen's pixels on construction and puts both back on
 * destruction, so the borrowing lasts as long as the object's scope. The pixels go back first,
 * because drawing them changes the state that is then restored.
 */
#include "screens/kept_screen.hpp"

#include "platform/draw.hpp"
#include "platform/image.hpp"
#include "platform/logical_screen.hpp"

namespace {

void Restore(const platform::DrawState& state) {
    platform::SetColor(state.color.red, state.color.green, state.color.blue);
    platform::SetAlpha(state.alpha);
    platform::SetBlend(state.blend);
    platform::SetRotation(state.rotation);
    platform::SetScale(state.scaleX, state.scaleY);
    platform::SetOrigin(state.originX, state.originY);
    platform::SetViewport(state.viewport.x, state.viewport.y, state.viewport.width, state.viewport.height);
    platform::SetClearColor(state.clearColor.red, state.clearColor.green, state.clearColor.blue);
    platform::SetMaskColor(state.maskColor.red, state.maskColor.green, state.maskColor.blue);
    platform::SetAutoMidHandle(state.autoMidHandle);
    platform::SetImageFont(state.imageFont);
}

// The screen as it was, pixel for pixel: unmasked, unfiltered, unscaled and opaque.
void DrawBack(const platform::Pixmap& pixels) {
    const auto picture = platform::Image::Create(pixels, 1, 0);
    // Without a picture the pixels stay as the borrower left them, but the destructor still
    // restores the state.
    if (!picture) {
        return;
    }
    picture->SetHandle(0.0f, 0.0f);
    // The borrower may have left a colour, scale or viewport behind that would change the copy as
    // it is drawn.
    Restore(platform::DrawState{});
    platform::DrawImage(*picture, 0.0f, 0.0f);
}

} // namespace

TKeptScreen::TKeptScreen()
    : state_(platform::CurrentDrawState()),
      pixels_(platform::GrabPixmap(0, 0, platform::kLogicalWidth, platform::kLogicalHeight)) {}

TKeptScreen::~TKeptScreen() {
    DrawBack(pixels_);
    Restore(state_);
}
