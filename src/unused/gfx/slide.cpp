/*
 * Plays a slide through its stages, each driven by one transition effect. Manage moves the
 * picture, advances the stage counter and switches stages; Draw turns that counter into a ratio
 * that sets the cross-fade, mask size or dimming. Both work from CurrentEffect, while stage_
 * records which place in the order that effect fills. A cross-fade also reaches into the slide
 * before, moving it and drawing it beneath.
 */
#include "unused/gfx/slide.hpp"

#include "common/drawing.hpp"
#include "common/screen_size.hpp"
#include "common/tick_delta.hpp"
#include "platform/draw_state.hpp"
#include "resources/game_image.hpp"
#include "unused/gfx/transition_effect.hpp"

std::shared_ptr<TSlide> TSlide::Create(const std::string& path, const int flags, const int centred,
                                       std::shared_ptr<TTransitionEffect> in,
                                       std::shared_ptr<TTransitionEffect> hold,
                                       std::shared_ptr<TTransitionEffect> out) {
    auto slide = std::make_shared<TSlide>();
    if (!path.empty()) {
        slide->Image = TGameImage::Create(path, flags, centred == 1 ? 1 : 0);
    }
    slide->InEffect = std::move(in);
    slide->HoldEffect = std::move(hold);
    slide->OutEffect = std::move(out);
    slide->Centred = centred;
    if (centred == 1) {
        slide->CentreCoords();
    }
    // stage_ starts as In, so the other branches must set it along with the effect. With no
    // effects at all CurrentEffect stays null, and Manage returns 1 at once.
    if (slide->InEffect) {
        slide->CurrentEffect = slide->InEffect;
    } else if (slide->HoldEffect) {
        slide->CurrentEffect = slide->HoldEffect;
        slide->stage_ = Stage::Hold;
    } else {
        slide->CurrentEffect = slide->OutEffect;
        slide->stage_ = Stage::Out;
    }
    return slide;
}

int TSlide::CentreCoords() {
    if (Image) {
        x = float(ScreenWidth / 2);
        y = float(ScreenHeight / 2);
    }
    return 0;
}

int TSlide::Kill() {
    // Letting go of the previous slide also ends this slide's hold on any chain of slides behind
    // it.
    Image = nullptr;
    LastSlide = nullptr;
    return 0;
}

int TSlide::StoreOriginalCoords() {
    ox = x;
    oy = y;
    return 0;
}

int TSlide::Manage() {
    if (!CurrentEffect) {
        return 1;
    }
    // The hook runs before the built-in motion and can replace it by returning 0. The stage
    // counter goes on either way.
    if (!UserManage || UserManage(*this) != 0) {
        MoveByStage();
        if (CurrentEffect->EffectType == TTransitionEffect::CrossFade && LastSlide) {
            // The slide before keeps scrolling and zooming by its own current effect; its counter
            // and its movement hook are not run.
            LastSlide->MoveByStage();
        }
    }
    Counter += Delta();
    const auto length = float(CurrentEffect->Length);
    if (Counter < length) {
        return 0;
    }
    // The excess is carried into the next stage to keep the timing even: 50.4 ticks in a stage of
    // 50 leave 0.4.
    Counter -= length;
    return NextStage() ? 0 : 1;
}

int TSlide::Draw() {
    // The picture is drawn solid unless a cross-fade switches to alpha blending below.
    platform::SetBlend(platform::BlendMode::Solid);
    const int kind = CurrentEffect ? CurrentEffect->EffectType : TTransitionEffect::Plain;
    const float ratio = StageRatio();
    if (kind == TTransitionEffect::CrossFade) {
        // Without a slide before it, the first slide fades in over whatever the screen holds.
        if (LastSlide) {
            // The older picture must come first, as the newer one is blended over it.
            LastSlide->DrawPicture();
            if (LastSlide->UserDraw) {
                platform::SetBlend(platform::BlendMode::Alpha);
                LastSlide->UserDraw(*LastSlide);
            }
            // DrawPicture leaves the slide's scale in force, and the hook above draws under it.
            platform::SetScale(1.0f, 1.0f);
        }
        platform::SetBlend(platform::BlendMode::Alpha);
        // The ratio serves as opacity: 12 ticks into a stage of 48, the new picture is drawn at
        // 0.25.
        platform::SetAlpha(ratio);
    }
    DrawPicture();
    platform::SetBlend(platform::BlendMode::Alpha);
    if (UserDraw) {
        UserDraw(*this);
    }
    // Scale and alpha are reset before the mask and the dimming, since DrawMask sets no alpha of
    // its own.
    platform::SetScale(1.0f, 1.0f);
    platform::SetAlpha(1.0f);
    if (!CurrentEffect) {
        return 0;
    }
    const TTransitionEffect& effect = *CurrentEffect;
    const bool masked = effect.MaskImage != nullptr;
    if (kind == TTransitionEffect::Plain || kind == TTransitionEffect::CrossFade) {
        if (masked) {
            DrawMask(effect.MaskEndSize);
        }
    } else if (kind == TTransitionEffect::FadeIn || kind == TTransitionEffect::FadeOut) {
        if (masked) {
            // Linear between the two sizes: from 4 to 0 at a ratio of 0.25 the mask is scaled by
            // 3.
            DrawMask(effect.MaskStartSize + (effect.MaskEndSize - effect.MaskStartSize) * ratio);
        }
        // A mask takes the place of the dimming unless the effect asks for both. At a ratio of
        // 0.25 a fade-in dims by 0.75 and a fade-out by 0.25.
        if (!masked || effect.MaskAndFade == 1) {
            ccDimScreen(kind == TTransitionEffect::FadeIn ? 1.0f - ratio : ratio);
        }
    }
    return 0;
}

int TSlide::DrawMask(const float size) const {
    if (!CurrentEffect || !CurrentEffect->MaskImage) {
        return 0;
    }
    platform::SetBlend(platform::BlendMode::Alpha);
    platform::SetScale(size, size);
    CurrentEffect->MaskImage->Draw(float(ScreenWidth / 2), float(ScreenHeight / 2));
    platform::SetScale(1.0f, 1.0f);
    return 0;
}

void TSlide::MoveByStage() {
    if (!CurrentEffect) {
        return;
    }
    // Speeds are subtracted, so a positive one moves the picture left or up: x 100 at speed 2 and
    // a delta of 1 becomes 98. Zoom is added.
    x -= CurrentEffect->ScrollSpeedX * Delta();
    y -= CurrentEffect->ScrollSpeedY * Delta();
    scale += CurrentEffect->ZoomSpeed * Delta();
}

// Stages are followed by position, not by effect, so one effect may serve as several stages.
bool TSlide::NextStage() {
    if (stage_ == Stage::In && HoldEffect) {
        stage_ = Stage::Hold;
        CurrentEffect = HoldEffect;
        return true;
    }
    // Also reached from In when there is no hold stage. From Out both tests fail, and the slide is
    // over.
    if (stage_ != Stage::Out && OutEffect) {
        stage_ = Stage::Out;
        CurrentEffect = OutEffect;
        return true;
    }
    return false;
}

// A stage of no length counts as run through.
float TSlide::StageRatio() const {
    // Tested before the division, which a length of 0 would break.
    if (!CurrentEffect || CurrentEffect->Length <= 0) {
        return 1.0f;
    }
    return Counter / float(CurrentEffect->Length);
}

void TSlide::DrawPicture() const {
    if (!Image) {
        return;
    }
    platform::SetScale(scale, scale);
    Image->Draw(x, y);
}
