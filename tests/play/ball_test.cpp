/*
 * Checks a marble's life as its Logic is called tick by tick: waiting beside the cannon, rolling
 * along a curve to it, being shot, falling or dissolving, and leaving its list when it dies. The
 * tests build marbles through the fixture, often force a state or a start value, and then count
 * ticks to the next change. Walls have to be on the grid before a cannon marble is made, since
 * Init picks its start and curve from them.
 */
#include "play/ball.hpp"

#include "gfx/sine_counter.hpp"
#include "play/ball_fixture.hpp"
#include "play/bezier.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Ball = BallFixture;

void Ticks(TBall& ball, const int count) {
    for (int tick = 0; tick < count; ++tick) {
        ball.Logic();
    }
}

} // namespace

TEST_F(Ball, AWallMarbleStartsOpaqueInTheWallAndHidden) {
    const auto ball = WallBall(3);
    EXPECT_EQ(ball->state, TBall::BALL_STATE_IN_WALL_QUEUE);
    EXPECT_EQ(ball->fading, 1.0f);
    EXPECT_EQ(ball->visible, 0.0f);
    EXPECT_EQ(ball->ballColor, 3);
    EXPECT_EQ(ball->playing, &board);
    EXPECT_EQ(ball->bezier, nullptr);
    EXPECT_EQ(ball->BALL_FLY_COUNTER_LIMIT, 1200);
}

// The cannon stands on tile (2, 2), and the cells are column and row. Where several walls qualify,
// one probe overrides another: below wins over right, and above wins when there are walls on all
// four sides. The curve runs from the start through two bends to the cannon at (112, 116).
TEST_F(Ball, TheQueueStartAndCurveFollowTheWallBesideTheCannon) {
    const struct {
        const char* side;
        std::set<std::pair<int, int>> walls;
        int startX;
        int startY;
        float bendX1;
        float bendY1;
        float bendX2;
        float bendY2;
    } cases[] = {
        {"right", {{3, 2}}, 155, 38, 175, 78, 141, 118},
        {"left, two tiles over", {{0, 2}}, 72, 193, 52, 153, 86, 113},
        {"below", {{2, 3}}, 190, 159, 150, 174, 110, 143},
        {"above", {{2, 1}}, 34, 74, 74, 56, 114, 88},
        {"right and below: the later probe wins", {{3, 2}, {2, 3}}, 190, 159, 150, 174, 110, 143},
        {"all four sides", {{3, 2}, {0, 2}, {2, 3}, {2, 1}}, 34, 74, 74, 56, 114, 88},
    };
    for (const auto& c : cases) {
        Walls(c.walls);
        const auto ball = CannonBall(2);
        EXPECT_EQ(ball->state, TBall::BALL_STATE_IN_CANNON_WAITING) << c.side;
        EXPECT_EQ(ball->CannonQueueStartX, c.startX) << c.side;
        EXPECT_EQ(ball->CannonQueueStartY, c.startY) << c.side;
        EXPECT_EQ(ball->CannonQueueEndX, 112) << c.side;
        EXPECT_EQ(ball->CannonQueueEndY, 116) << c.side;
        EXPECT_EQ(ball->x, float(c.startX)) << c.side;
        EXPECT_EQ(ball->y, float(c.startY)) << c.side;
        const TBezier& curve = *ball->bezier;
        EXPECT_EQ(curve.ax, float(c.startX)) << c.side;
        EXPECT_EQ(curve.bx, c.bendX1) << c.side;
        EXPECT_EQ(curve.by, c.bendY1) << c.side;
        EXPECT_EQ(curve.cx, c.bendX2) << c.side;
        EXPECT_EQ(curve.cy, c.bendY2) << c.side;
        EXPECT_EQ(curve.dx, 112.0f) << c.side;
        EXPECT_EQ(curve.dy, 116.0f) << c.side;
        EXPECT_EQ(curve.baseSpeed, 0.01f) << c.side;
        EXPECT_EQ(curve.reset, 0) << c.side;
        EXPECT_EQ(ball->visible, 1.0f) << c.side;
        EXPECT_EQ(ball->fading, 0.1f) << c.side;
    }
}

TEST_F(Ball, AWallOneTileLeftOfTheCannonIsNoLeftWall) {
    Walls({{1, 2}});
    const auto ball = CannonBall();
    EXPECT_EQ(ball->CannonQueueStartX, 0);
    EXPECT_EQ(ball->CannonQueueStartY, 0);
}

// The start stays at 0, 0. The 500 ticks are almost five times the 102 that a marble beside a wall
// needs, so it is not merely slow.
TEST_F(Ball, WithoutAWallBesideTheCannonTheMarbleNeverReachesIt) {
    const auto ball = CannonBall();
    EXPECT_EQ(ball->x, 0.0f);
    EXPECT_EQ(ball->y, 0.0f);
    Ticks(*ball, 500);
    EXPECT_EQ(ball->state, TBall::BALL_STATE_IN_CANNON_QUEUE);
    EXPECT_EQ(board.cannon->currentBall, nullptr);
}

// Tick 1 just changes the state, and the marble is still at x = 190. Ticks 2 to 101 match 100
// steps of the curve's 0.01, and tick 102 makes the marble ready and names it in the cannon.
TEST_F(Ball, AMarbleRollsWhileTheCannonHoldsNoReadyOneAndIsReadyOnTheHundredAndSecondTick) {
    Walls({{2, 3}});
    const auto first = CannonBall();
    first->Logic(); // no ready marble: it starts to roll at once, opaque
    EXPECT_EQ(first->state, TBall::BALL_STATE_IN_CANNON_QUEUE);
    EXPECT_EQ(first->fading, 1.0f);
    EXPECT_EQ(first->x, 190.0f);
    for (int tick = 2; tick <= 101; ++tick) {
        first->Logic();
        ASSERT_EQ(first->state, TBall::BALL_STATE_IN_CANNON_QUEUE) << tick;
    }
    first->Logic();
    EXPECT_EQ(first->state, TBall::BALL_STATE_READY_TO_FLY);
    EXPECT_EQ(board.cannon->currentBall, first);
    EXPECT_NEAR(first->x, 112.0f, 1.0f);
    EXPECT_NEAR(first->y, 116.0f, 1.0f);
}

// Fading starts at 0.1 and gains 0.01 a tick, so 45 ticks give 0.55. After 145 ticks it is held at
// exactly 1.
TEST_F(Ball, AMarbleBesideAReadyOneWaitsFadingInUntilTheShot) {
    Walls({{2, 3}});
    const auto first = CannonBall();
    Ticks(*first, 102);
    ASSERT_EQ(first->state, TBall::BALL_STATE_READY_TO_FLY);
    const auto second = CannonBall();
    Ticks(*second, 45);
    EXPECT_EQ(second->state, TBall::BALL_STATE_IN_CANNON_WAITING);
    EXPECT_NEAR(second->fading, 0.55f, 1e-4f);
    EXPECT_EQ(second->x, 190.0f);
    Ticks(*second, 100);
    EXPECT_EQ(second->fading, 1.0f);

    const auto third = CannonBall();
    // Ten ticks bring the third marble to about 0.2. Once the first is flying the cannon has no
    // ready marble, so the next tick starts the roll and sets fading straight to 1.
    Ticks(*third, 10);
    first->Shoot(0.0f);
    third->Logic(); // not yet opaque, it still rolls off fully opaque
    EXPECT_EQ(third->state, TBall::BALL_STATE_IN_CANNON_QUEUE);
    EXPECT_EQ(third->fading, 1.0f);
}

TEST_F(Ball, AShotFliesTheCannonsAimAndCountsItself) {
    const auto ball = CannonBall();
    ball->Shoot(30.0f);
    // The marble's angle is the cannon's less 90 degrees: 30 - 90 = -60. The speed is the
    // fixture's ballVelocity.
    EXPECT_EQ(ball->angle, -60.0f);
    EXPECT_EQ(ball->velocity, 4.0f);
    EXPECT_EQ(ball->state, TBall::BALL_STATE_FLYING);
    EXPECT_EQ(board.stats->numBallsShot, 1);
    EXPECT_EQ(gameHost->effects, std::vector<std::string>{"SHOOT"});
}

// The change needs one to five marbles on the wall and none of the cannon marble's colour among
// them. It then takes the colour of the last in the list: 0 becomes 5 for {1, 2, 3, 4, 5}.
TEST_F(Ball, ANearlyClearedBoardLendsACannonMarbleAColourStillOnIt) {
    const struct {
        std::vector<int> wall;
        int before;
        int after;
    } cases[] = {
        {{1, 2, 3, 4, 5, 1}, 0, 0}, // six marbles: no change
        {{1, 2, 3, 4, 5}, 0, 5},    // five, none of its colour: the last one's
        {{1, 0, 3, 4, 5}, 0, 0},    // its colour is still there
        {{}, 0, 0},                 // an empty board changes nothing
    };
    for (const auto& c : cases) {
        // The wall list starts anew for each case, while cannon marbles from earlier cases stay in
        // their own list and must not affect the count.
        board.levelBalls->Clear();
        for (const int colour : c.wall) {
            WallBall(colour);
        }
        for (const int state : {TBall::BALL_STATE_IN_CANNON_WAITING, TBall::BALL_STATE_IN_CANNON_QUEUE,
                                TBall::BALL_STATE_READY_TO_FLY}) {
            const auto ball = CannonBall(c.before);
            ball->state = state;
            ball->Logic();
            EXPECT_EQ(ball->ballColor, c.after) << c.wall.size() << " marbles, state " << state;
        }
    }
}

// Speed grows by 0.02 a tick and is then added to y. After 31 ticks the marble has fallen 9.92 and
// is still above 600; tick 32 makes it 10.56. By then the speed is 32 x 0.02 = 0.64 and x has
// moved 32 x -0.1 = -3.2.
TEST_F(Ball, AFallingMarbleGainsSpeedEveryTickAndDiesBelowTheScreen) {
    board.fallingBalls = std::make_unique<TPlaying::TBallList>();
    const auto ball = WallBall(1, 300.0f, 590.0f);
    // WallBall puts the marble on the wall's list, so it is moved by hand to the falling list, the
    // one it must leave when it dies.
    board.levelBalls->Remove(ball);
    board.fallingBalls->Add(ball);
    ball->state = TBall::BALL_STATE_FALLING;
    ball->fallGravity = 0.02f;
    ball->fallVelX = -0.1f;
    ball->visible = 1.0f;
    Delta() = 0.3f; // the fall keeps its own step
    int ticks = 0;
    while (ball->state == TBall::BALL_STATE_FALLING && ticks < 1000) {
        ball->Logic();
        ++ticks;
    }
    // 0.02 (1 + 2 + ... + n) > 10 first for n = 32.
    EXPECT_EQ(ticks, 32);
    EXPECT_NEAR(ball->fallVelY, 0.64f, 1e-4f);
    EXPECT_NEAR(ball->x, 300.0f - 3.2f, 1e-3f);
    EXPECT_GT(ball->y, 600.0f);
    EXPECT_EQ(ball->state, TBall::BALL_STATE_DEAD);
    EXPECT_EQ(ball->visible, 0.0f);
    EXPECT_TRUE(board.fallingBalls->IsEmpty());
}

// Visibility drops by 0.01 a tick and the marble dies once it is below 0.1. After 90 ticks it is
// at about 0.1, which is not yet enough, so the 91st ends it.
TEST_F(Ball, ADissolvingMarbleLeavesTheCannonsMarblesOnceAlmostGone) {
    const auto ball = CannonBall();
    ball->state = TBall::BALL_STATE_DISSOLVE;
    ball->visible = 1.0f;
    int ticks = 0;
    while (ball->state == TBall::BALL_STATE_DISSOLVE && ticks < 1000) {
        ball->Logic();
        ++ticks;
    }
    EXPECT_EQ(ticks, 91);
    EXPECT_LT(ball->visible, 0.1f);
    EXPECT_EQ(ball->state, TBall::BALL_STATE_DEAD);
    EXPECT_TRUE(board.cannonBalls->IsEmpty());
}

// One tick takes 0.105 to 0.095, below the limit, so the first marble removes itself from the list
// in the middle of the loop over it. The walk must still reach the second marble, once, and that
// one stays at about 0.49.
TEST_F(Ball, ARemovedMarbleLeavesTheWalkOverItsListGoingOn) {
    const auto dying = CannonBall();
    dying->state = TBall::BALL_STATE_DISSOLVE;
    dying->visible = 0.105f;
    const auto next = CannonBall();
    next->state = TBall::BALL_STATE_DISSOLVE;
    next->visible = 0.5f;
    std::vector<TBall*> walked;
    for (const auto& ball : board.cannonBalls->Elements()) {
        walked.push_back(ball.get());
        ball->Logic();
    }
    EXPECT_EQ(walked, (std::vector<TBall*>{dying.get(), next.get()}));
    EXPECT_EQ(board.cannonBalls->Count(), 1u);
}

TEST_F(Ball, StatesWithoutLogicDoNothing) {
    for (const int state : {TBall::BALL_STATE_IN_WALL_QUEUE, TBall::BALL_STATE_DEAD}) {
        const auto ball = WallBall(1, 100.0f, 100.0f);
        ball->state = state;
        ball->Logic();
        EXPECT_EQ(ball->x, 100.0f);
        EXPECT_EQ(ball->y, 100.0f);
        EXPECT_EQ(ball->state, state);
    }
}
