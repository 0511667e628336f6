/*
 * Copies the screen as it stands, runs a blocking fade over the copy and then sets the end state
 * that matches the direction.
 */
#include "unused/gfx/fade_screen.hpp"

#include "common/drawing.hpp"
#include "common/screen_size.hpp"
#include "gfx/fade.hpp"
#include "platform/draw.hpp"
#include "platform/image.hpp"

#include <utility>

int ccFadeScreen(const int length, const int out, std::shared_ptr<platform::Channel> channel) {
    auto grab = platform::Image::CreateBlank(ScreenWidth, ScreenHeight);
    grab->SetHandle(0.0f, 0.0f);
    // Grabbed before the fade starts, since the fade works from this picture.
    platform::GrabImage(*grab, 0, 0);
    TFade fade;
    fade.Init(float(length), std::move(grab), std::move(channel));
    fade.FadeDo(out);
    if (out != 0) {
        fade.Zero();
    } else {
        fade.Full();
    }
    return ccRestoreSolidMode();
}
