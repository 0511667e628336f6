#include "play/ball.hpp"

#include "common/host_sound.hpp"
#include "common/numbers.hpp"
#include "common/screen_size.hpp"
#include "common/tick_delta.hpp"
#include "play/bezier.hpp"
#include "play/cannon.hpp"
#include "play/playing.hpp"
#include "play/stats.hpp"
#include "resources/sound_bank.hpp"

namespace {

// Where a new cannon marble's queue starts and how its curve bends, for a wall on one side of the cannon.
struct TQueueSide {
    int probeX; // tiles from the cannon to the tile that is probed for a wall
    int probeY;
    int startX; // the queue start, in pixels from the cannon
    int startY;
    int bendX1; // the control points, in pixels from the queue start
    int bendY1;
    int bendX2;
    int bendY2;
};

// Probed in this order, a later wall overriding an earlier one. The left probe looks two tiles over, and
// the offsets are not exact quarter turns of one another: the levels are laid out for these very numbers.
constexpr TQueueSide QUEUE_SIDES[] = {
    {1, 0, 43, -78, 20, 40, -14, 80},    // right
    {-2, 0, -40, 77, -20, -40, 14, -80}, // left
    {0, 1, 78, 43, -40, 15, -80, -16},   // below
    {0, -1, -78, -42, 40, -18, 80, 14},  // above
};

constexpr float CURVE_STEP = 0.01f;
constexpr float FADE_IN_STEP = 0.01f;
constexpr float DISSOLVE_STEP = 0.01f;
constexpr float DISSOLVED = 0.1f;
constexpr float WAITING_ALPHA = 0.1f;
// Fewer marbles than this on the board and the cannon's marbles keep to the colours still there.
constexpr std::size_t COLOUR_CHANGE_BELOW = 6;

} // namespace

int TBall::Init(const int kind, TPlaying* const owner, const int colour) {
    playing = owner;
    speedx = 0.0f;
    speedy = 0.0f;
    velocity = 0.0f;
    angle = 0.0f;
    ballColor = colour;
    looseBallTag = 0;
    flyCounter = 0.0f;
    peers.fill(nullptr);
    if (kind == BALL_TYPE_WALL_BALL) {
        state = BALL_STATE_IN_WALL_QUEUE;
        fading = 1.0f;
        return 0;
    }
    state = BALL_STATE_IN_CANNON_WAITING;
    CannonQueueEndX = ccTrunc(playing->cannon->x);
    CannonQueueEndY = ccTrunc(playing->cannon->y);
    bezier = std::make_shared<TBezier>();
    for (const TQueueSide& side : QUEUE_SIDES) {
        const int probeX = ccTrunc(playing->cannon->x + float(side.probeX * globals()->TileWidth));
        const int probeY = ccTrunc(playing->cannon->y + float(side.probeY * globals()->TileHeight));
        if (playing->IsTileWallScreen(probeX, probeY) != 0) {
            CannonQueueStartX = CannonQueueEndX + side.startX;
            CannonQueueStartY = CannonQueueEndY + side.startY;
            bezier->Init(CannonQueueStartX, CannonQueueStartY, CannonQueueStartX + side.bendX1,
                         CannonQueueStartY + side.bendY1, CannonQueueStartX + side.bendX2,
                         CannonQueueStartY + side.bendY2, CannonQueueEndX, CannonQueueEndY, CURVE_STEP, 0, 0,
                         0);
        }
    }
    x = float(CannonQueueStartX);
    y = float(CannonQueueStartY);
    visible = 1.0f;
    fading = WAITING_ALPHA;
    return 0;
}

int TBall::Shoot(const float cannonAngle) {
    Launch(cannonAngle);
    playing->stats->numBallsShot += 1;
    if (const auto sound = sounds()->Find("shoot")) {
        HostSound()->SoundPlayEffect(*sound);
    }
    return 0;
}

int TBall::Launch(const float cannonAngle) {
    // The cannon's 0 is straight up, the flight's straight to the right.
    angle = cannonAngle - 90.0f;
    velocity = globals()->ballVelocity;
    state = BALL_STATE_FLYING;
    return 0;
}

int TBall::Logic() {
    switch (state) {
    case BALL_STATE_IN_CANNON_QUEUE:
        return LogicInCannonQueue();
    case BALL_STATE_IN_CANNON_WAITING:
        return LogicInCannonWaiting();
    case BALL_STATE_FLYING:
        return LogicFlying();
    case BALL_STATE_FALLING:
        return LogicFalling();
    case BALL_STATE_READY_TO_FLY:
        return ProcessColorChange();
    case BALL_STATE_DISSOLVE:
        return LogicDissolve();
    default:
        return 0;
    }
}

int TBall::LogicFalling() {
    // The fall runs at a fixed step per tick, whatever Delta says.
    fallVelY += fallGravity;
    x += fallVelX;
    y += fallVelY;
    if (y > float(ScreenHeight)) {
        const std::shared_ptr<TBall> self = shared_from_this();
        if (playing->fallingBalls) {
            playing->fallingBalls->Remove(self);
        }
        state = BALL_STATE_DEAD;
        visible = 0.0f;
    }
    return 0;
}

int TBall::LogicDissolve() {
    visible -= DISSOLVE_STEP * Delta();
    if (visible < DISSOLVED) {
        const std::shared_ptr<TBall> self = shared_from_this();
        playing->cannonBalls->Remove(self);
        state = BALL_STATE_DEAD;
    }
    return 0;
}

int TBall::LogicInCannonWaiting() {
    if (fading < 1.0f) {
        fading += FADE_IN_STEP * Delta();
        if (fading > 1.0f) {
            fading = 1.0f;
        }
    }
    const std::shared_ptr<TBall>& ready = playing->cannon->currentBall;
    if (!ready || ready->state != BALL_STATE_READY_TO_FLY) {
        state = BALL_STATE_IN_CANNON_QUEUE;
        fading = 1.0f;
    }
    return ProcessColorChange();
}

int TBall::ProcessColorChange() {
    const TPlaying::TBallList* const wall = playing->levelBalls.get();
    if (wall == nullptr || wall->IsEmpty() || wall->Count() >= COLOUR_CHANGE_BELOW) {
        return 0;
    }
    for (const std::shared_ptr<TBall>& ball : wall->Elements()) {
        if (ball->ballColor == ballColor) {
            return 0;
        }
    }
    ballColor = wall->Last()->ballColor;
    return 0;
}

int TBall::LogicInCannonQueue() {
    bezier->MovePoint(x, y);
    if (bezier->IsFinished() != 0) {
        state = BALL_STATE_READY_TO_FLY;
        playing->cannon->currentBall = shared_from_this();
    }
    return ProcessColorChange();
}
