/*
 * Takes an overlay through a fade-in, one job and a fade-out with two animations that Load
 * creates, so Load must come before Show. Show resets the fade-in, Logic advances both animations,
 * and Draw runs the job once FadeIn is no longer active. Hide hands over to the fade-out, and
 * Logic clears Active when that ends. Load resets HasGenerated but Show does not, so showing the
 * overlay again without a Load does not repeat the job.
 */
#include "unused/screens/generate_screen.hpp"

#include "common/drawing.hpp"
#include "common/screen_size.hpp"
#include "common/text_drawing.hpp"
#include "gfx/animation.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "resources/game_image.hpp"
#include "resources/image_bank.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_music.hpp"
#include "shell/game_screens.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/vantorel_game.hpp"

namespace {

constexpr float VEIL_ALPHA = 0.5f;

} // namespace

int VLGenerateScreen::Load() {
    FadeIn = TAnimation::Create(FADE_MS, 0, 0, 0, 0);
    FadeOut = TAnimation::Create(FADE_MS, 0, 0, 0, 0);
    Active = 0;
    HasGenerated = 0;
    Game->MusicPart.FadeMusic = 0;
    return 0;
}

int VLGenerateScreen::Kill() {
    TScreen::Kill();
    FadeIn = nullptr;
    FadeOut = nullptr;
    return 0;
}

int VLGenerateScreen::Show() {
    Active = 1;
    MouseState = Game->Screens.Mouse->Active;
    FadeIn->Reset();
    ccFlushAll();
    return 0;
}

int VLGenerateScreen::Hide() {
    // Draw switches the pointer on after the job, so it goes off again here if it was off when the
    // overlay opened.
    if (MouseState == 0) {
        Game->Screens.Mouse->Off();
    }
    FadeOut->Reset();
    // With a fade-in phase of 30 and its Counter at 10, the fade-out begins at 20.
    FadeOut->Counter = FadeIn->PhaseLength(0) - FadeIn->Counter;
    FadeIn->Active = 0;
    ccFlushAll();
    return 0;
}

int VLGenerateScreen::Logic() {
    if (Active == 1) {
        FadeIn->Manage();
        if (FadeOut->Manage() == 1) {
            Active = 0;
            return 0;
        }
        // The base screen's logic keeps running during the fade-in but rests while the fade-out is
        // active.
        if (FadeOut->Active == 0) {
            TScreen::Logic();
        }
    }
    return FadeOut->Active == 0 ? 1 : 0;
}

int VLGenerateScreen::Draw() {
    if (Active == 0) {
        return 0;
    }
    // The veil peaks at half opacity: a ratio of 0.5 gives an alpha of 0.25, and with no fade
    // running it is 0.5.
    const float veil = FadeIn->Active != 0    ? VEIL_ALPHA * FadeIn->GetRatioInvSine()
                       : FadeOut->Active != 0 ? VEIL_ALPHA * FadeOut->GetRatioSine()
                                              : VEIL_ALPHA;
    platform::SetBlend(platform::BlendMode::Alpha);
    platform::SetColor(0, 0, 0);
    platform::SetAlpha(veil);
    platform::DrawRect(0.0f, 0.0f, float(ScreenWidth), float(ScreenHeight));
    platform::SetAlpha(1.0f);
    platform::SetColor(255, 255, 255);
    const float alpha = FadeOut->Active != 0  ? FadeOut->GetRatio()
                        : FadeIn->Active != 0 ? FadeIn->GetRatioInv()
                                              : 1.0f;
    if (alpha != 1.0f) {
        platform::SetAlpha(alpha);
        textDrawingState().ccTextAlpha = alpha;
    }
    ccDrawImage(*images()->Find(HeaderImage)->image, float(ScreenWidth) / 2.0f, float(ScreenHeight) / 2.0f);
    // Both alphas are shared drawing state, so they return to 1 before anything else is drawn.
    if (alpha != 1.0f) {
        platform::SetAlpha(1.0f);
        textDrawingState().ccTextAlpha = 1.0f;
    }
    // Placed after the picture is drawn, because the job blocks this call until it returns. An
    // empty GenerateFunction is skipped, as calling it would throw, but still counts as done.
    if (FadeIn->Active == 0 && HasGenerated == 0) {
        if (GenerateFunction) {
            GenerateFunction();
        }
        HasGenerated = 1;
        Game->Screens.Mouse->On();
    }
    return 1;
}
