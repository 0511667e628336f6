/*
 * Passes window calls on to Window and draws the pause picture, over a dimmed screen if
 * DimWhenPaused is set.
 */
#include "common/drawing.hpp"
#include "common/screen_size.hpp"
#include "gfx/sprite.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "shell/game.hpp"

namespace {

constexpr float kPauseDim = 0.5f;

} // namespace

int TGame::SetWindowCoords() {
    return Window.SetWindowCoords();
}

int TGame::SetClientCoords() {
    return Window.SetClientCoords();
}

int TGame::SetFlipSync() {
    return Window.SetFlipSync();
}

int TGame::SpritePausedCreate(const std::shared_ptr<TGameImage>& image) {
    SpritePaused = TSprite::Create(image, 0.0f, 0.0f);
    SpritePaused->Centre();
    return 0;
}

int TGame::ShowPaused() {
    // Either flag is enough, but nothing shows until SpritePausedCreate has made the sprite.
    if ((Keys.Paused == 0 && Keys.Suspended == 0) || !SpritePaused) {
        return 0;
    }
    platform::SetBlend(platform::BlendMode::Alpha);
    if (Keys.DimWhenPaused != 0) {
        platform::SetColor(0, 0, 0);
        platform::SetAlpha(kPauseDim);
        platform::DrawRect(0.0f, 0.0f, float(ScreenWidth), float(ScreenHeight));
    }
    // After the dimming the colour is still black at half alpha, which would darken the sprite and
    // let the screen through.
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(1.0f);
    SpritePaused->Draw();
    return 0;
}
