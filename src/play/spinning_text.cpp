/*
 * Runs a picture through a timed spin-in, hold and fade-out at the centre of the screen. Init must
 * come first, as Logic does nothing in stage 0. Logic counts the stage's ticks down and moves on
 * to the next, Draw derives size, turn and alpha from the same counter, and Finish reports the
 * last stage.
 */
#include "play/spinning_text.hpp"

#include "common/screen_size.hpp"
#include "common/tick_delta.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"

#include <array>

namespace {

constexpr int STAGE_SPIN_IN = 1;
constexpr int STAGE_FADE_OUT = 3;
constexpr int STAGE_DONE = 4;
// Both the length of the fade and its divisor, so the alpha runs from 1 down to 0.
constexpr float FADE_TICKS = 100.0f;
constexpr float FULL_TURN = 360.0f;

// Ticks of each stage, by stage; the spin-in takes its length from the banner.
constexpr std::array<float, 5> kStageTicks = {0.0f, 0.0f, 250.0f, FADE_TICKS, 0.0f};

} // namespace

int VLSpinningText::Init(const std::shared_ptr<platform::Image>& picture) {
    spinningMessageCounter = SPINNING_MESSAGE_TIME;
    spinMessageState = STAGE_SPIN_IN;
    image = picture;
    x = float(ScreenWidth / 2);
    y = float(ScreenHeight / 2);
    return 0;
}

int VLSpinningText::Logic() {
    if (spinMessageState < STAGE_SPIN_IN || spinMessageState >= STAGE_DONE) {
        return 0;
    }
    spinningMessageCounter -= Delta();
    if (spinningMessageCounter <= 0.0f) {
        ++spinMessageState;
        // Ticks overshot in the old stage are dropped, and one call advances one stage at most.
        spinningMessageCounter = kStageTicks[std::size_t(spinMessageState)];
    }
    return 0;
}

int VLSpinningText::Draw() {
    if (spinMessageState == STAGE_SPIN_IN) {
        // With 105 of 420 ticks left, grown is 0.75: three quarters of the size, turned by 270
        // degrees.
        const float grown = (SPINNING_MESSAGE_TIME - spinningMessageCounter) / SPINNING_MESSAGE_TIME;
        platform::SetScale(grown, grown);
        platform::SetRotation(grown * FULL_TURN);
    }
    if (spinMessageState == STAGE_FADE_OUT) {
        platform::SetAlpha(spinningMessageCounter / FADE_TICKS);
    }
    if (image) {
        platform::DrawImage(*image, x, y, 0);
    }
    // The draw state is shared, so later drawing would inherit the banner's scale and turn.
    platform::SetScale(1.0f, 1.0f);
    platform::SetRotation(0.0f);
    if (spinMessageState == STAGE_FADE_OUT) {
        platform::SetAlpha(1.0f);
    }
    return 0;
}

int VLSpinningText::Finish() const {
    return spinMessageState == STAGE_DONE ? 1 : 0;
}
