/*
 * Whole shots are played here, from a marble's roll-in to its end in the mass, in a fall or off
 * the board, with the real cannon, marbles and collision mask working together. Time moves through
 * Tick, in which the cannon reads the buttons first and the marbles are processed second, so a
 * press already shows in the marbles' states after the same tick. The tests hold marbles by shared
 * pointers, because a swap reorders the cannon's list and a landing or a finished dissolve takes
 * the shot out of it.
 */
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/playing.hpp"
#include "play/stats.hpp"

#include "cannon_shot_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST_F(CannonShot, TheFirstMarbleRollsInAtOnceAndIsReadyWhenItsCurveEnds) {
    Tick();
    ASSERT_EQ(playing.cannonBalls->Count(), 1u);
    const auto first = playing.cannonBalls->First();
    EXPECT_EQ(first->state, TBall::BALL_STATE_IN_CANNON_QUEUE);
    EXPECT_FLOAT_EQ(first->fading, 1.0f);

    // The curve's parameter grows by 0.01 a tick from the tick after the marble was made.
    int steps = 0;
    // Repeats the float additions instead of expecting 100 steps: rounding leaves the hundredth
    // sum of 0.01f just short of 1, so one more step is needed.
    for (float t = 0.0f; t < 1.0f; t += 0.01f) {
        ++steps;
    }
    EXPECT_EQ(TickUntilReady(), steps);
    EXPECT_EQ(playing.cannon->currentBall, first);
    EXPECT_EQ(first->state, TBall::BALL_STATE_READY_TO_FLY);
    // The step that ends the curve lands a hundredth of it beyond the end, on the cannon's centre.
    EXPECT_NEAR(first->x, 176.0f, 1.0f);
    EXPECT_NEAR(first->y, 244.0f, 1.0f);
    EXPECT_EQ(playing.cannonBalls->Count(), 1u);
}

TEST_F(CannonShot, TheSecondMarbleWaitsAtTheQueueStartFadingInBehindTheReadyOne) {
    TickUntilReady();
    // The second marble is made on the first tick after the ready state and has already taken a
    // fading step by the end of it: 0.11 at tick 1, 0.50 at tick 40.
    for (int tick = 1; tick <= 40; ++tick) {
        Tick();
        ASSERT_EQ(playing.cannonBalls->Count(), 2u);
        const auto second = playing.cannonBalls->Last();
        EXPECT_EQ(second->state, TBall::BALL_STATE_IN_CANNON_WAITING);
        EXPECT_NEAR(second->fading, 0.1f + 0.01f * float(tick), 1e-4) << tick;
        // Below the cannon the queue starts 78 to the right and 43 down.
        EXPECT_FLOAT_EQ(second->x, 254.0f);
        EXPECT_FLOAT_EQ(second->y, 287.0f);
    }
}

TEST_F(CannonShot, ASwapPutsTheWaitingMarbleInTheCannonAndTheReadyOneAtTheQueueStart) {
    TickUntilReady();
    // At the moment of readiness the list holds one marble. Without this extra tick First and Last
    // would be the same marble and there would be nothing to swap.
    Tick();
    const auto ready = playing.cannonBalls->First();
    const auto waiting = playing.cannonBalls->Last();
    Tick(0, 1);
    EXPECT_EQ(playing.cannon->currentBall, waiting);
    EXPECT_EQ(playing.cannonBalls->First(), waiting);
    EXPECT_EQ(waiting->state, TBall::BALL_STATE_READY_TO_FLY);
    EXPECT_NEAR(waiting->x, 176.0f, 1.0f);
    EXPECT_EQ(ready->state, TBall::BALL_STATE_IN_CANNON_WAITING);
    EXPECT_FLOAT_EQ(ready->x, 254.0f);
    EXPECT_FLOAT_EQ(ready->fading, 1.0f);

    // Swapped back, the first marble shoots at once without rolling in again.
    Tick(0, 1);
    EXPECT_EQ(playing.cannon->currentBall, ready);
    Tick(1);
    EXPECT_EQ(ready->state, TBall::BALL_STATE_FLYING);
}

TEST_F(CannonShot, WhileAShotFliesTheNextMarbleRollsInAndNoShotOrSwapIsTaken) {
    TickUntilReady();
    Tick();
    const auto shot = playing.cannonBalls->First();
    const auto next = playing.cannonBalls->Last();
    Tick(1, 1); // the shot goes first, so the swap finds it flying
    EXPECT_EQ(shot->state, TBall::BALL_STATE_FLYING);
    EXPECT_EQ(playing.cannonBalls->First(), shot);
    // Tick sets this flag to 1 between the cannon's step and the marbles' step, so a 0 here was
    // written by ProcessCannonBalls because of the flying shot. The cannon reads it on the next
    // tick.
    EXPECT_EQ(playing.allowNewBall, 0);
    EXPECT_EQ(playing.stats->numBallsShot, 1);
    EXPECT_EQ(next->state, TBall::BALL_STATE_IN_CANNON_QUEUE);
    // A held count of 1 is a fresh press again, so it is the cleared flag that refuses this shot,
    // not the button being held.
    Tick(1);
    EXPECT_EQ(playing.stats->numBallsShot, 1);
    EXPECT_EQ(playing.cannonBalls->Count(), 2u);
}

TEST_F(CannonShot, AStraightShotFliesUpAndSnapsUnderTheMarbleItMeets) {
    const auto met = WallMarble(160.0f, 84.0f, 0);
    // The other colour keeps the group at two marbles, the shot and the one it met, so the shot
    // stays in the wall. With three of one colour the group would fall, as in the wall bonus test.
    WallMarble(192.0f, 84.0f, 1);
    const auto shot = Fire(176, 100);
    EXPECT_EQ(shot->state, TBall::BALL_STATE_IN_WALL_QUEUE);
    // Spot 4 of the marble it met: half a marble to the right and one row down.
    EXPECT_FLOAT_EQ(shot->x, 176.0f);
    // From the met marble at (160, 84), half a marble is 16 and a row is 28: 160 + 16 = 176 and 84
    // + 28 = 112.
    EXPECT_FLOAT_EQ(shot->y, 112.0f);
    EXPECT_FLOAT_EQ(shot->velocity, 0.0f);
    EXPECT_EQ(shot->hasHitWall, 0);
    // Spots count from 1 and the array from 0, so spot 4 is index 3.
    EXPECT_EQ(met->peers[3], shot.get());
    EXPECT_TRUE(playing.levelBalls->Contains(shot));
    EXPECT_FALSE(playing.cannonBalls->Contains(shot));
    EXPECT_NE(playing.cannon->currentBall, shot);
    EXPECT_EQ(played.front(), "SHOOT");
    EXPECT_EQ(playing.deadlocks, 0);
}

TEST_F(CannonShot, AGroupClearedByAShotThatReboundedEarnsTheWallBonus) {
    struct Case {
        int pointerX, pointerY;
        float firstX, secondX; // the two marbles of the shot's colour in the first line
        float restX, restY;    // where the shot joins them
        int hitWall;
    };
    // The second pointer lies 124 right of and 124 above the cannon at (176, 244), hence 45
    // degrees. In both rows the shot rests midway between its two marbles.
    const Case cases[] = {
        {176, 100, 160.0f, 192.0f, 176.0f, 112.0f, 0}, // straight up between them
        {300, 120, 224.0f, 256.0f, 240.0f, 112.0f, 1}, // off the right wall at 45 degrees
    };
    float scores[2] = {};
    for (const Case& c : cases) {
        playing.levelBalls->Clear();
        playing.cannonBalls->Clear();
        playing.cannon->currentBall = nullptr;
        // New stats make scoreAdder hold this round's points alone; the back pointer has to be set
        // again because it belongs to the replaced object.
        playing.stats = std::make_shared<TStats>();
        playing.stats->playing = &playing;
        Point(176, 100);
        const auto first = WallMarble(c.firstX, 84.0f, 0);
        const auto second = WallMarble(c.secondX, 84.0f, 0);
        const auto shot = Fire(c.pointerX, c.pointerY);
        EXPECT_EQ(shot->hasHitWall, c.hitWall) << c.pointerX;
        EXPECT_FLOAT_EQ(shot->x, c.restX) << c.pointerX;
        EXPECT_FLOAT_EQ(shot->y, c.restY) << c.pointerX;
        EXPECT_EQ(shot->state, TBall::BALL_STATE_FALLING) << c.pointerX;
        EXPECT_EQ(first->state, TBall::BALL_STATE_FALLING) << c.pointerX;
        EXPECT_EQ(second->state, TBall::BALL_STATE_FALLING) << c.pointerX;
        scores[c.hitWall] = playing.stats->scoreAdder;
    }
    // Both rounds clear three marbles of one colour, so the points for the group cancel out and
    // the bonus remains.
    EXPECT_FLOAT_EQ(scores[1] - scores[0], float(TStats::SCORE_HIT_WALL_BONUS));
}

TEST_F(CannonShot, AShotThroughAGapInTheWallsDissolvesOffTheBoardAndTheNextShotCanCome) {
    // The free tile in the middle of the top row is the gap, in the same column as the cannon
    // (tile 3) near the bottom.
    LayTiles({"122272221", "177777771", "177777771", "177777771", "177777771", "177777771", "177737771",
              "111111111"});
    // The fixture's constructor stamped the mask before these tiles were laid; the gap exists for
    // the shot only after stamping again.
    StampWallMask(playing);
    testing::internal::CaptureStdout();
    const auto shot = Fire(176, 100);
    EXPECT_EQ(shot->state, TBall::BALL_STATE_DISSOLVE);
    EXPECT_LT(shot->y, 36.0f); // above the board's top edge
    EXPECT_EQ(playing.allowNewBall, 1);
    // Fire returns as soon as the shot stops flying, while it is still dissolving. These ticks let
    // it die and leave the list, and let the next marble roll in.
    for (int tick = 0; tick < 200; ++tick) {
        Tick();
    }
    const std::string traces = testing::internal::GetCapturedStdout();
    EXPECT_EQ(shot->state, TBall::BALL_STATE_DEAD);
    EXPECT_FALSE(playing.cannonBalls->Contains(shot));
    std::size_t reports = 0;
    // Searching on from one past the last hit counts the separate reports, so a report repeated on
    // later ticks would show up as more than one.
    for (std::size_t at = traces.find("Marble left the board"); at != std::string::npos;
         at = traces.find("Marble left the board", at + 1)) {
        ++reports;
    }
    EXPECT_EQ(reports, 1u) << traces;
    EXPECT_TRUE(Ready());
    Tick(1);
    EXPECT_EQ(playing.stats->numBallsShot, 2);
}

} // namespace
