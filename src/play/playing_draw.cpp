#include "common/drawing.hpp"
#include "common/numbers.hpp"
#include "common/screen_size.hpp"
#include "common/text_drawing.hpp"
#include "common/vl_mouse.hpp"
#include "gfx/sine_counter.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/line_position.hpp"
#include "play/play_host.hpp"
#include "play/play_images.hpp"
#include "play/playing.hpp"
#include "play/stats.hpp"
#include "play/stats_message.hpp"
#include "resources/globals.hpp"
#include "resources/vl_image.hpp"
#include "ui/bitmap_font.hpp"
#include "ui/bitmap_fonts.hpp"

#include <array>
#include <memory>
#include <vector>

// One frame of the board, back to front: tiles, the marble mass, the aiming sight, the cannon with its
// queue, the ball wall's edges, the falling marbles, the score messages, the end panel and the flash.

namespace {

// Half the width of the sight's base, which straddles the cannon's centre.
constexpr float SIGHT_HALF_BASE = 10.0f;
// The sight's long sides soften over one pixel: a nearly upright aim would otherwise climb in tall steps.
constexpr float SIGHT_FEATHER = 1.0f;

// The edge pictures of the ball wall by the open side of its edge record; EDGE_NONE has none.
constexpr std::array<std::shared_ptr<VLImage> TPlayImages::*, 4> kBallWallEdges{
    &TPlayImages::levelWallLeft, &TPlayImages::levelWallRight, &TPlayImages::levelWallTop,
    &TPlayImages::levelWallBottom};

void DrawEachBall(const TPlaying::TBallList* balls, const int count) {
    if (!balls) {
        return;
    }
    for (const std::shared_ptr<TBall>& ball : balls->Elements()) {
        ball->Draw(count);
    }
}

// A message keeps its alpha in force even while it is not shown; the board's last step puts alpha back.
void DrawStatsMessage(const std::shared_ptr<TStatsMessage>& message) {
    if (!message) {
        return;
    }
    platform::SetAlpha(message->fader);
    if (message->active == 0 || !message->position || !gameFonts().BitMapFontPrice) {
        return;
    }
    vlDrawBitmapText(message->text, message->position->GetCurrentX(0), message->position->GetCurrentY(0),
                     *gameFonts().BitMapFontPrice, 1, 0, 0, 0);
}

} // namespace

int TPlaying::Draw() {
    // A refused level leaves no board to show: its cannon was never placed and its marbles never laid.
    if (levelRead == 0) {
        return 0;
    }
    DrawLevel();
    if (state == GAME_STATE_LEVEL_FINISH) {
        DrawFinishLevel();
    } else if (state == GAME_STATE_DEADLOCK) {
        DrawDeadlock();
    }
    if (drawFlash > 0) {
        // The flash counts frames drawn, so it lasts as many frames at any frame rate.
        platform::SetColor(255, 255, 255);
        ccDrawRect(0.0f, 0.0f, float(ScreenWidth), float(ScreenHeight));
        drawFlash -= 1;
    }
    return 0;
}

int TPlaying::DrawLevel() {
    DrawTiles();
    DrawLevelBalls();
    const bool menuShown = host != nullptr && host->GameMenuActive() != 0;
    if (state == GAME_STATE_PLAYING && !menuShown) {
        DrawMouseSight();
    }
    if (cannon) {
        cannon->DrawBase();
    }
    DrawCannonBalls();
    if (cannon) {
        cannon->Draw();
    }
    DrawBallWallEdgeTiles();
    DrawFallingBalls();
    if (stats) {
        DrawStatsMessage(stats->chainMessage);
        DrawStatsMessage(stats->comboMessage);
    }
    platform::SetAlpha(1.0f);
    return 0;
}

int TPlaying::DrawMouseSight() {
    if (!cannon || cannon->isWrongAngle != 0) {
        return 0;
    }
    // The cannon's angle lies across the aiming line, so the base runs through the cannon's centre at right
    // angles to the shot, and the tip is the pointer.
    const double angle = double(cannon->angle);
    const std::vector<platform::Point> corners{{cannon->x + SIGHT_HALF_BASE * float(ccCos(angle - 180.0)),
                                                cannon->y + SIGHT_HALF_BASE * float(ccSin(angle - 180.0))},
                                               {float(vmouse().x), float(vmouse().y)},
                                               {cannon->x + SIGHT_HALF_BASE * float(ccCos(angle - 360.0)),
                                                cannon->y + SIGHT_HALF_BASE * float(ccSin(angle - 360.0))}};
    platform::SetAlpha(0.5f);
    platform::SetColor(0, 250, 0);
    platform::DrawPoly(0.0f, 0.0f, corners, SIGHT_FEATHER);
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(1.0f);
    return 0;
}

int TPlaying::DrawCannonBalls() {
    DrawEachBall(cannonBalls.get(), 0);
    return 0;
}

int TPlaying::DrawBallWallEdgeTiles() {
    for (const TEdgeTileBallWall& edge : ballWallEdges) {
        if (edge.img < TEdgeTileBallWall::EDGE_LEFT || edge.img > TEdgeTileBallWall::EDGE_BELOW) {
            continue;
        }
        const auto& picture =
            (*playImages).*kBallWallEdges[std::size_t(edge.img - TEdgeTileBallWall::EDGE_LEFT)];
        if (picture) {
            picture->Draw(float(edge.x), float(edge.y));
        }
    }
    return 0;
}

int TPlaying::DrawFallingBalls() {
    DrawEachBall(fallingBalls.get(), 0);
    return 0;
}

int TPlaying::DrawLevelBalls() {
    // The moving wall reads these counts of the last frame to decide whether the mass slides on.
    numVisibelBalls = 0;
    numNotVisibelBalls = 0;
    if (!levelBalls) {
        return 0;
    }
    // While the player aims the mass stands still: its marbles are then repeated as they were drawn, and
    // only counted.
    TakeBallsLook();
    bool drawn = false;
    ballRun.Draw(ballsLook, [&] {
        DrawEachBall(levelBalls.get(), 1);
        drawn = true;
    });
    if (!drawn) {
        levelBalls->ForEachUnchanged([](const TBall& ball) { ball.CountShown(); });
    }
    return 0;
}

void TPlaying::TakeBallsLook() {
    TBallsLook& look = ballsLook;
    look.balls.clear();
    bool glowing = false;
    bool turning = false;
    levelBalls->ForEachUnchanged([&](const TBall& ball) {
        look.balls.push_back(ball.Look());
        glowing = glowing || look.balls.back().glowing;
        turning = turning || ball.state == TBall::BALL_STATE_READY_TO_FLY;
    });
    look.pulsing = glowing && warningPulse;
    look.pulse = look.pulsing ? warningPulse->ratio : 0.0f;
    look.cannonAngle = turning && cannon ? cannon->angle : 0;
    look.moveX = ballMoveX;
    look.moveY = ballMoveY;
    look.ballWidth = globals()->BallWidth;
    look.ballHeight = globals()->BallHeight;
    const std::shared_ptr<VLImage>& glow = ballImgs[TBall::GLOW_IMAGE];
    look.glowPicture = look.pulsing && glow ? glow->Stamp() : 0;
}
