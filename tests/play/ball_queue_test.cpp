#include "play/ball.hpp"

#include "play/ball_fixture.hpp"

#include <gtest/gtest.h>

namespace {

// The cannon's queue as the play field runs it each tick.
class BallQueue : public BallFixture {
protected:
    BallQueue() { Walls({{2, 3}}); }

    void QueueTick() { board.ProcessCannonBalls(); }

    // Runs queue ticks up to and including tick `last` of the level.
    void RunTo(const int last) {
        for (; tick < last; ++tick) {
            QueueTick();
        }
    }

    int tick = 0; // queue ticks run so far
};

} // namespace

TEST_F(BallQueue, TheFirstMarbleRollsAtOnceAndTheSecondFadesInBesideTheReadyOne) {
    RunTo(1);
    ASSERT_EQ(board.cannonBalls->Count(), 1u);
    const auto first = board.cannonBalls->First();
    EXPECT_EQ(first->state, TBall::BALL_STATE_IN_CANNON_QUEUE);
    EXPECT_EQ(first->fading, 1.0f); // never drawn at the waiting alpha

    RunTo(101);
    EXPECT_EQ(first->state, TBall::BALL_STATE_IN_CANNON_QUEUE);
    EXPECT_EQ(board.cannonBalls->Count(), 1u);
    RunTo(102);
    EXPECT_EQ(first->state, TBall::BALL_STATE_READY_TO_FLY);
    EXPECT_EQ(board.cannon->currentBall, first);
    EXPECT_EQ(board.cannonBalls->Count(), 1u);

    RunTo(103);
    ASSERT_EQ(board.cannonBalls->Count(), 2u);
    const auto second = board.cannonBalls->Last();
    EXPECT_EQ(second->state, TBall::BALL_STATE_IN_CANNON_WAITING);
    EXPECT_NEAR(second->fading, 0.11f, 1e-5f);
    EXPECT_EQ(second->x, 190.0f);
    EXPECT_EQ(second->y, 159.0f);
    RunTo(148);
    EXPECT_NEAR(second->fading, 0.56f, 1e-4f);
    RunTo(200);
    EXPECT_EQ(second->fading, 1.0f);
    EXPECT_EQ(second->state, TBall::BALL_STATE_IN_CANNON_WAITING);
    EXPECT_EQ(board.cannonBalls->Count(), 2u); // two marbles and no third while one is ready
}

TEST_F(BallQueue, AfterAShotTheWaitingMarbleRollsInTheNextTickAndAThirdFollowsItsArrival) {
    RunTo(150);
    const auto first = board.cannonBalls->First();
    const auto second = board.cannonBalls->Last();
    ASSERT_EQ(first->state, TBall::BALL_STATE_READY_TO_FLY);
    first->Shoot(float(board.cannon->angle));
    // The shot comes to rest at once; the cannon still names it, and it no longer counts as ready.
    board.cannonBalls->Remove(first);
    first->state = TBall::BALL_STATE_IN_WALL_QUEUE;

    RunTo(151);
    EXPECT_EQ(second->state, TBall::BALL_STATE_IN_CANNON_QUEUE);
    EXPECT_EQ(second->fading, 1.0f);
    EXPECT_EQ(board.cannonBalls->Count(), 1u);
    RunTo(252);
    EXPECT_EQ(second->state, TBall::BALL_STATE_READY_TO_FLY);
    EXPECT_EQ(board.cannon->currentBall, second);
    EXPECT_EQ(board.cannonBalls->Count(), 1u);
    RunTo(253);
    EXPECT_EQ(board.cannonBalls->Count(), 2u);
    EXPECT_EQ(board.cannonBalls->Last()->state, TBall::BALL_STATE_IN_CANNON_WAITING);
}
