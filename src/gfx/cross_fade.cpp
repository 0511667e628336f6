/*
 * Draws one picture over another with an opacity taken from an animation. Init starts that
 * animation, Manage advances it and Draw only reads it, so drawing more often than ticking does
 * not speed up the fade.
 */
#include "gfx/cross_fade.hpp"

#include "gfx/animation.hpp"
#include "platform/draw.hpp"
#include "platform/image.hpp"

#include <cmath>
#include <utility>

std::unique_ptr<TCrossFade> TCrossFade::Create(std::shared_ptr<platform::Image> image1,
                                               std::shared_ptr<platform::Image> image2, const int length) {
    auto fade = std::make_unique<TCrossFade>();
    fade->Init(std::move(image1), std::move(image2), length);
    return fade;
}

int TCrossFade::Draw() {
    platform::SetBlend(platform::BlendMode::Solid);
    if (Image1) {
        platform::DrawImage(*Image1, X1, Y1, 0);
    }
    // Image1 is drawn before this switch so that it stays opaque; only Image2 gets the fade's
    // alpha.
    platform::SetBlend(platform::BlendMode::Alpha);
    // A fade of no length has no ratio to show; it is simply over.
    const float shown = Anim ? Anim->GetRatioInv() : 1.0f;
    platform::SetAlpha(std::isnan(shown) ? 1.0f : shown);
    if (Image2) {
        platform::DrawImage(*Image2, X2, Y2, 0);
    }
    platform::SetAlpha(1.0f);
    return 0;
}

int TCrossFade::Init(std::shared_ptr<platform::Image> image1, std::shared_ptr<platform::Image> image2,
                     const int length) {
    Image1 = std::move(image1);
    Image2 = std::move(image2);
    // A second Init replaces the running animation and so starts again from the beginning; the
    // coordinates stay.
    Anim = TAnimation::Create(length, 0, 0, 0, 0);
    return Anim->Start();
}

int TCrossFade::Manage() {
    // Before Init there is no animation, and Draw then takes the fade as over.
    if (Anim) {
        Anim->Manage();
    }
    return 0;
}

int TCrossFade::SetImage1Coords(const float x, const float y) {
    X1 = x;
    Y1 = y;
    return 0;
}

int TCrossFade::SetImage2Coords(const float x, const float y) {
    X2 = x;
    Y2 = y;
    return 0;
}
