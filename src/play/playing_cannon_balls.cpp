#include "platform/random.hpp"
#include "play/ball.hpp"
#include "play/playing.hpp"

// The cannon's supply: the marble in the cannon or on its way there, the one waiting behind it, and a shot
// for as long as it flies. A new marble comes only when the list is empty or holds nothing but the ready
// marble, so the cannon never holds more than two marbles besides a shot.

int TPlaying::ProcessCannonBalls() {
    const bool onlyReady =
        cannonBalls->Count() == 1 && cannonBalls->First()->state == TBall::BALL_STATE_READY_TO_FLY;
    if (cannonBalls->IsEmpty() || onlyReady) {
        AddNewCannonBall();
    }
    // A marble may leave the list in its own step, when it comes to rest or dies.
    for (const std::shared_ptr<TBall>& ball : cannonBalls->Elements()) {
        ball->Logic();
        if (ball->state == TBall::BALL_STATE_FLYING) {
            allowNewBall = 0;
        }
    }
    return 0;
}

int TPlaying::AddNewCannonBall() {
    auto ball = std::make_shared<TBall>();
    ball->Init(TBall::BALL_TYPE_CANNON_BALL, this, platform::GameRandom().Int(0, numBallsInLevel));
    ball->ProcessColorChange();
    cannonBalls->Add(ball);
    return 0;
}
