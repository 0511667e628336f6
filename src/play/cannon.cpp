/*
 * Turns the pointer's position into an aim on each Logic call, tests it against the walls beside
 * the cannon and passes clicks on to the shot or the swap. The test leaves its verdict in
 * isWrongAngle, which Logic and Shoot read afterwards, so it has to run before both. Shooting
 * works on currentBall, while swapping reorders the board's cannonBalls queue and points
 * currentBall at its new front marble.
 */
#include "play/cannon.hpp"

#include "common/numbers.hpp"
#include "common/vl_mouse.hpp"
#include "platform/containers.hpp"
#include "play/ball.hpp"
#include "play/bezier.hpp"
#include "play/playing.hpp"
#include "resources/globals.hpp"

#include <utility>

namespace {

// Whether the aim points into the wall on that side: each side leaves its half of the circle, 10 degrees
// clear of the wall's face. The bounds themselves are allowed aims.
bool IntoWall(const int side, const int aim) {
    switch (side) {
    case TCannon::SIDE_RIGHT:
        return aim > -10 || aim < -170;
    case TCannon::SIDE_LEFT:
        // Aims run from -270 to 90, so the right half that stays allowed here comes in two pieces,
        // 10 to 90 and -270 to -190; the refused stretch between them is a single one, hence &&
        // where the other sides need ||.
        return aim < 10 && aim > -190;
    case TCannon::SIDE_BELOW:
        return aim < -80 || aim > 80;
    default:
        return aim > -100 || aim < -260;
    }
}

} // namespace

int TCannon::Init(const int tileX, const int tileY, TPlaying* owner) {
    playing = owner;
    x = float(TPlaying::TileAnchorX(tileX));
    y = float(TPlaying::TileAnchorY(tileY));
    currentBall.reset();
    isWrongAngle = 0;
    return 0;
}

int TCannon::Logic() {
    const int allowedAngle = angle;
    angle = AimAt(vmouse().x, vmouse().y);
    CheckWrongAngle();
    // The barrel falls back to the aim it had before this call, but isWrongAngle stays 1, so a
    // left click now shoots nothing.
    if (isWrongAngle != 0) {
        angle = allowedAngle;
    }
    if (vmouse().LeftClick() == 1) {
        Shoot();
    }
    if (vmouse().RightClick() == 1) {
        SwapBalls();
    }
    return 0;
}

int TCannon::AimAt(const int pointX, const int pointY) const {
    // A pointer straight above gives 90 - 90 = 0, one to the right 180 - 90 = 90, one to the left
    // 0 - 90 = -90.
    return ccTrunc(ccATan2(double(y) - double(pointY), double(x) - double(pointX)) - 90.0);
}

int TCannon::CheckWrongAngle() {
    isWrongAngle = 0;
    for (int side = 0; side < NUM_SIDES; ++side) {
        if (WallOnSide(side) != 0 && IntoWall(side, angle)) {
            isWrongAngle = 1;
        }
    }
    return 0;
}

int TCannon::WallOnSide(const int side) const {
    int probeX = ccTrunc(x);
    int probeY = ccTrunc(y);
    switch (side) {
    case SIDE_RIGHT:
        probeX = ccTrunc(x + float(globals()->TileWidth));
        break;
    case SIDE_LEFT:
        probeX = ccTrunc(x - float(2 * globals()->TileWidth));
        break;
    case SIDE_BELOW:
        probeY = ccTrunc(y + float(globals()->TileHeight));
        break;
    default:
        probeY = ccTrunc(y - float(globals()->TileHeight));
        break;
    }
    return playing->IsTileWallScreen(probeX, probeY);
}

int TCannon::Shoot() {
    if (isWrongAngle != 0 || playing->allowNewBall == 0) {
        return 0;
    }
    if (currentBall && currentBall->state == TBall::BALL_STATE_READY_TO_FLY) {
        currentBall->Shoot(float(angle));
    }
    playing->UpdateBallPeers();
    return 0;
}

int TCannon::SwapBalls() {
    TPlaying::TBallList& queue = *playing->cannonBalls;
    if (queue.Count() != 2) {
        return 0;
    }
    // These copies keep both marbles alive while the queue is cleared and refilled.
    const std::shared_ptr<TBall> ready = queue.First();
    const std::shared_ptr<TBall> waiting = queue.Last();
    if (ready->state != TBall::BALL_STATE_READY_TO_FLY ||
        waiting->state != TBall::BALL_STATE_IN_CANNON_WAITING) {
        return 0;
    }
    std::swap(ready->x, waiting->x);
    std::swap(ready->y, waiting->y);
    waiting->state = TBall::BALL_STATE_READY_TO_FLY;
    ready->state = TBall::BALL_STATE_IN_CANNON_WAITING;
    // The marble now in the cannon counts as arrived; the other rolls in again from the queue start.
    waiting->bezier->t = 1.0f;
    ready->bezier->t = 0.0f;
    waiting->fading = 1.0f;
    ready->fading = 1.0f;
    // The order must follow the states: the next swap takes the first marble as the ready one and
    // would do nothing otherwise.
    queue.Clear();
    queue.Add(waiting);
    queue.Add(ready);
    currentBall = waiting;
    return 0;
}
