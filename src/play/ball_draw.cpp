/*
 * Draws a marble in one of three ways, chosen from its state and `visible`: fading as it
 * dissolves, whole, or as the strip that has come out from behind the wall. Alpha, rotation,
 * colour and blend are shared drawing state, so a method that changes them sets plain values again
 * before it returns. The tallies are kept apart from the drawing, so a marble can be counted
 * without being drawn.
 */
#include "play/ball.hpp"

#include "common/drawing.hpp"
#include "common/numbers.hpp"
#include "gfx/sine_counter.hpp"
#include "platform/draw_state.hpp"
#include "play/cannon.hpp"
#include "play/playing.hpp"
#include "resources/game_image.hpp"
#include "resources/vl_image.hpp"

namespace {

// Half a marble: how far the part of a marble that has come out is drawn from the marble's centre.
constexpr float HALF_MARBLE = 16.0f;

// The part of a marble that has come out from behind the wall's edge along one axis, for a wall that moves
// by `step` (-1, 0 or +1) on it.
struct TWindow {
    int offset = 0;
    int size = 0;
};

// With a side of 32 pixels and `visible` 0.25, step 1 gives offset 24 and size 8, step -1 gives
// offset 0 and size 8, and step 0 keeps the full side.
TWindow ShownWindow(const int step, const int fullSize, const float visible) {
    if (step > 0) {
        const int offset = ccTrunc(float(fullSize) * (1.0f - visible));
        return {offset, fullSize - offset};
    }
    if (step < 0) {
        return {0, ccTrunc(float(fullSize) * visible)};
    }
    return {0, fullSize};
}

} // namespace

int TBall::Draw(const int count) {
    if (state == BALL_STATE_DISSOLVE) {
        DrawDissolving();
    } else if (visible == 1.0f) {
        DrawShown();
    } else {
        DrawComingOut();
    }
    if (count != 0) {
        CountShown();
    }
    return 0;
}

void TBall::CountShown() const {
    if (state == BALL_STATE_DISSOLVE) {
        return;
    }
    // Any part come out counts as shown; a hidden marble counts only while it waits in the wall.
    if (!(visible <= 0.0f)) {
        playing->numVisibelBalls += 1;
    } else if (state == BALL_STATE_IN_WALL_QUEUE) {
        playing->numNotVisibelBalls += 1;
    }
}

TBall::TLook TBall::Look() const {
    const VLImage* const image = ColourImage();
    return {image ? image->Stamp() : 0, x, y, visible, fading, state, stopsBallMovement != 0};
}

VLImage* TBall::ColourImage() const {
    if (ballColor < 0 || ballColor >= TPlaying::NUM_BALLS_IMAGES) {
        return nullptr;
    }
    return playing->ballImgs[std::size_t(ballColor)].get();
}

void TBall::DrawDissolving() const {
    platform::SetAlpha(visible);
    if (VLImage* const image = ColourImage()) {
        image->Draw(x, y);
    }
    platform::SetAlpha(1.0f);
}

void TBall::DrawShown() const {
    platform::SetAlpha(fading);
    if (state == BALL_STATE_READY_TO_FLY) {
        platform::SetRotation(float(playing->cannon->angle));
    }
    if (VLImage* const image = ColourImage()) {
        image->Draw(x, y);
    }
    platform::SetRotation(0.0f);
    // The glow comes after the rotation is reset, so it is not turned with a loaded marble, but
    // before alpha is, so it fades with the marble.
    if (stopsBallMovement != 0 && playing->warningPulse) {
        DrawWarningGlow();
    }
    platform::SetAlpha(1.0f);
}

void TBall::DrawWarningGlow() const {
    // A ratio of 1 gives the full tint of 255, 180, 180; a ratio of -1 gives 0 for all three.
    const float pulse = (1.0f + playing->warningPulse->ratio) / 2.0f;
    platform::SetColor(ccTrunc(255.0f * pulse), ccTrunc(180.0f * pulse), ccTrunc(180.0f * pulse));
    platform::SetBlend(platform::BlendMode::Light);
    if (const auto& glow = playing->ballImgs[GLOW_IMAGE]) {
        glow->Draw(x, y);
    }
    platform::SetColor(255, 255, 255);
    platform::SetBlend(platform::BlendMode::Alpha);
}

void TBall::DrawComingOut() const {
    // An axis with step 0 keeps its full size whatever `visible` is, so without this a hidden
    // marble would be drawn whole when neither axis moves.
    if (visible <= 0.0f) {
        return;
    }
    const TWindow across = ShownWindow(playing->ballMoveX, globals()->BallWidth, visible);
    const TWindow down = ShownWindow(playing->ballMoveY, globals()->BallHeight, visible);
    const VLImage* const image = ColourImage();
    if (across.size > 0 && down.size > 0 && image != nullptr && image->image && image->image->image) {
        const float hidden = 1.0f - visible;
        // At `visible` 0.25 and step 1 the shift is 16 * 0.75 = 12 pixels, the distance from the
        // middle of a 32 pixel picture to the middle of its last 8 columns.
        ccDrawImageRect(*image->image->image, ccTrunc(x + float(playing->ballMoveX) * HALF_MARBLE * hidden),
                        ccTrunc(y + float(playing->ballMoveY) * HALF_MARBLE * hidden), across.offset,
                        down.offset, across.size, down.size);
    }
}
