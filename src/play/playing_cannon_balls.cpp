#include "play/playing.hpp"

#include "platform/random.hpp"
#include "play/ball.hpp"

// The cannon's queue: a marble is added when the queue is empty or holds only the ready marble, so between
// shots one marble is ready and one waits, fading in; during a flight the next one rolls into the cannon.

int TPlaying::ProcessCannonBalls() {
    if (cannonBalls->IsEmpty() ||
        (cannonBalls->Count() == 1 && cannonBalls->First()->state == TBall::BALL_STATE_READY_TO_FLY)) {
        AddNewCannonBall();
    }
    // A marble may leave the queue during its own tick (snapped, lost or dissolved); the walk goes on.
    for (const auto& ball : cannonBalls->Elements()) {
        ball->Logic();
        if (ball->state == TBall::BALL_STATE_FLYING) {
            allowNewBall = 0;
        }
    }
    return 0;
}

int TPlaying::AddNewCannonBall() {
    const auto ball = std::make_shared<TBall>();
    ball->Init(TBall::BALL_TYPE_CANNON_BALL, this, platform::GameRandom().Int(0, numBallsInLevel));
    ball->ProcessColorChange();
    cannonBalls->Add(ball);
    return 0;
}
