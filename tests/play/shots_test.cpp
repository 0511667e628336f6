#include "play/board_fixture.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

struct CollisionCase {
    int x1, y1, w1, h1, x2, y2, w2, h2;
    int result;
};

// Boxes of 32 scaled by 0.45 reach 14 pixels from their centres: box 2 at (100, 100) spans 86..114.
const CollisionCase kCollisionCases[] = {
    {100, 100, 32, 32, 100, 100, 32, 32, 5}, // centre inside
    {72, 100, 32, 32, 100, 100, 32, 32, 1},  // upper right corner on the box's left edge
    {72, 72, 32, 32, 100, 100, 32, 32, 2},   // lower right corner on the top left corner
    {128, 100, 32, 32, 100, 100, 32, 32, 3}, // upper left corner on the right edge
    {128, 72, 32, 32, 100, 100, 32, 32, 4},  // lower left corner only
    {100, 128, 32, 32, 100, 100, 32, 32, 1}, // 28 below: the upper corners touch the bottom edge
    {129, 100, 32, 32, 100, 100, 32, 32, 0}, // one pixel beyond
    {100, 129, 32, 32, 100, 100, 32, 32, 0},
    {118, 100, 10, 10, 100, 100, 32, 32, 3}, // a box of 10 reaches 4 pixels
    {100, 127, 32, 32, 100, 100, 64, 64, 5}, // a box of 64 reaches 28 pixels
};

} // namespace

class Shots : public BoardFixture {
protected:
    // The traces written while the shot is handled.
    std::string CrashTraces(const std::shared_ptr<TBall>& shot, int& result) {
        testing::internal::CaptureStdout();
        result = playing.IsBallCrash(shot);
        return testing::internal::GetCapturedStdout();
    }

    void ExpectFliesOn(const std::shared_ptr<TBall>& shot, const float x, const float y) {
        EXPECT_EQ(shot->state, TBall::BALL_STATE_FLYING);
        EXPECT_EQ(shot->x, x);
        EXPECT_EQ(shot->y, y);
        EXPECT_TRUE(playing.cannonBalls->Contains(shot));
        EXPECT_FALSE(playing.levelBalls->Contains(shot));
    }

    void ExpectRestsAt(const std::shared_ptr<TBall>& shot, const float x, const float y) {
        EXPECT_EQ(shot->x, x);
        EXPECT_EQ(shot->y, y);
        EXPECT_EQ(shot->state, TBall::BALL_STATE_IN_WALL_QUEUE);
        EXPECT_EQ(shot->velocity, 0.0f);
        EXPECT_EQ(playing.cannon->currentBall, nullptr);
        EXPECT_FALSE(playing.cannonBalls->Contains(shot));
        EXPECT_EQ(playing.levelBalls->Last(), shot);
    }
};

TEST_F(Shots, CollisionNamesTheFirstPartOfBoxOneInsideBoxTwo) {
    for (const CollisionCase& c : kCollisionCases) {
        SCOPED_TRACE(testing::Message() << c.x1 << ", " << c.y1 << " size " << c.w1);
        EXPECT_EQ(playing.BallCollision(c.x1, c.y1, c.w1, c.h1, c.x2, c.y2, c.w2, c.h2), c.result);
    }
}

TEST_F(Shots, ShotRestsOnTheNearestFreeSpotAndJoinsTheSlide) {
    const auto hit = WallMarble(128.0f, 84.0f, 0);
    WallMarble(160.0f, 84.0f, 1); // holds the spot to the right of the marble hit
    hit->leftToMove = 7.0f;
    playing.UpdateBallPeers();
    playing.stats->comboCounter = 2;
    // The spots above lie in the ball wall, the one to the right is held: the shot takes the one below.
    const auto shot = Shot(144.0f, 110.0f, 2);
    EXPECT_EQ(playing.IsBallCrash(shot), 1);
    ExpectRestsAt(shot, 144.0f, 112.0f);
    EXPECT_EQ(shot->leftToMove, 7.0f);
    EXPECT_EQ(playing.stats->comboCounter, 0); // matched, and nothing cleared
    EXPECT_EQ(playing.deadlocks, 0);
    EXPECT_TRUE(played.empty());
}

TEST_F(Shots, MarblesNotFullyShownAreFlownThrough) {
    WallMarble(128.0f, 84.0f, 0, 0.99f);
    playing.UpdateBallPeers();
    const auto shot = Shot(144.0f, 110.0f, 2);
    EXPECT_EQ(playing.IsBallCrash(shot), 0);
    ExpectFliesOn(shot, 144.0f, 110.0f);
}

TEST_F(Shots, NoFreeSpotTurnsTheShotRound) {
    // Every spot round the marble is held by a neighbour or lies in the ball wall.
    WallMarble(128.0f, 84.0f, 0);
    for (const auto& [x, y] :
         {std::pair{160.0f, 84.0f}, {144.0f, 112.0f}, {112.0f, 112.0f}, {96.0f, 84.0f}}) {
        WallMarble(x, y, 1);
    }
    playing.UpdateBallPeers();
    const struct {
        float angle;
        float turned;
    } cases[] = {{-90.0f, -270.0f}, {-250.0f, -70.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        const auto shot = Shot(128.0f, 100.0f, 2, c.angle);
        int result = 0;
        const std::string traces = CrashTraces(shot, result);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(shot->angle, c.turned);
        ExpectFliesOn(shot, 128.0f, 100.0f);
        EXPECT_EQ(playing.levelBalls->Count(), 5u);
        EXPECT_EQ(traces, "IsBallCrash() - Error no location found\n");
    }
}

TEST_F(Shots, NoSpotWithinReachLosesTheShot) {
    // Marbles of 4 pixels reach 20 pixels for a spot, but the spots lie at least 32 away.
    globals()->BallWidth = 4;
    globals()->BallHeight = 4;
    WallMarble(128.0f, 84.0f, 0);
    const auto shot = Shot(128.0f, 84.0f, 2);
    int result = 0;
    const std::string traces = CrashTraces(shot, result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(shot->state, TBall::BALL_STATE_DEAD);
    EXPECT_EQ(playing.cannon->currentBall, nullptr);
    EXPECT_FALSE(playing.cannonBalls->Contains(shot));
    EXPECT_FALSE(playing.levelBalls->Contains(shot));
    EXPECT_EQ(traces, "IsBallCrash)= - No closest location - this should never happen\n");
}

TEST_F(Shots, FreeSpotAcrossTheMarbleFromANearerHeldOneIsPassedOverOncePerCall) {
    // Beside the right-hand wall the nearest spots (3 and 4) lie in the wall; the free spot 1 is not
    // beside them.
    WallMarble(272.0f, 112.0f, 0);
    playing.UpdateBallPeers();
    const auto shot = Shot(276.0f, 112.0f, 2);
    EXPECT_EQ(playing.IsBallCrash(shot), 0);
    EXPECT_EQ(playing.IsBallCrash(shot), 0); // the next tick passes it over afresh
    ExpectFliesOn(shot, 276.0f, 112.0f);
}

TEST_F(Shots, ASecondMarbleAcrossTheShotInOneCallTakesIt) {
    // Between the marbles and the ball wall: the first marble hit offers spot 4 with spot 6 nearer, the
    // second spot 5 with spot 6 nearer.
    WallMarble(96.0f, 84.0f, 0);
    const auto second = WallMarble(128.0f, 84.0f, 1);
    second->leftToMove = 12.0f;
    playing.UpdateBallPeers();
    const auto shot = Shot(100.0f, 64.0f, 2);
    EXPECT_EQ(playing.IsBallCrash(shot), 1);
    ExpectRestsAt(shot, 112.0f, 112.0f);
    EXPECT_EQ(shot->leftToMove, 12.0f);
}

TEST_F(Shots, SlotsSixAndOneCountAsNeighbours) {
    WallMarble(160.0f, 140.0f, 0);
    WallMarble(128.0f, 140.0f, 1); // holds spot 6, the nearest
    playing.UpdateBallPeers();
    const auto shot = Shot(158.0f, 140.0f, 2);
    EXPECT_EQ(playing.IsBallCrash(shot), 1);
    ExpectRestsAt(shot, 144.0f, 112.0f);
}

TEST_F(Shots, ShotThatClearsNothingOnTheCannonDeadlocks) {
    WallMarble(176.0f, 196.0f, 0);
    playing.UpdateBallPeers();
    const auto shot = Shot(180.0f, 220.0f, 1);
    EXPECT_EQ(playing.IsBallCrash(shot), 1);
    ExpectRestsAt(shot, 192.0f, 224.0f); // its lower left corner lies on the cannon's tile
    EXPECT_EQ(playing.deadlocks, 1);
    EXPECT_EQ(playing.state, TPlaying::GAME_STATE_DEADLOCK);
}

TEST_F(Shots, ShotThatClearsOnTheCannonPlaysOn) {
    WallMarble(176.0f, 196.0f, 0);
    WallMarble(208.0f, 196.0f, 0);
    playing.UpdateBallPeers();
    const auto shot = Shot(180.0f, 220.0f, 0);
    EXPECT_EQ(playing.IsBallCrash(shot), 1);
    EXPECT_EQ(shot->state, TBall::BALL_STATE_FALLING);
    EXPECT_EQ(shot->x, 192.0f);
    EXPECT_EQ(shot->y, 224.0f);
    EXPECT_EQ(playing.deadlocks, 0);
    EXPECT_EQ(playing.state, TPlaying::GAME_STATE_PLAYING);
}

TEST_F(Shots, ShotThatClearsNothingDeadlocksWithAnyOneCornerOnTheCannon) {
    // The cannon in the open at column 4, row 5: a point lies on its tile from x 160 to 191 and y 196 to
    // 227. Each shot comes to rest with one corner of its box, and only that one, on the tile.
    LayTiles({"122222221", "177777771", "177777771", "177777771", "177777771", "177737771", "177777771",
              "111111111"});
    const struct {
        const char* corner;
        float hitX, hitY;   // the marble of the mass that the shot hits
        float shotX, shotY; // where the shot is when it hits
        float restX, restY;
        bool deadlock;
    } cases[] = {
        {"lower left", 176.0f, 168.0f, 190.0f, 190.0f, 192.0f, 196.0f, true},
        {"lower right", 176.0f, 168.0f, 164.0f, 190.0f, 160.0f, 196.0f, true},
        {"upper left", 176.0f, 196.0f, 188.0f, 220.0f, 192.0f, 224.0f, true},
        {"upper right", 176.0f, 196.0f, 164.0f, 220.0f, 160.0f, 224.0f, true},
        {"none: right beside the tile", 208.0f, 168.0f, 222.0f, 190.0f, 224.0f, 196.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.corner);
        playing.levelBalls->Clear();
        playing.state = TPlaying::GAME_STATE_PLAYING;
        playing.deadlocks = 0;
        WallMarble(c.hitX, c.hitY, 0);
        playing.UpdateBallPeers();
        const auto shot = Shot(c.shotX, c.shotY, 1);
        EXPECT_EQ(playing.IsBallCrash(shot), 1);
        ExpectRestsAt(shot, c.restX, c.restY);
        EXPECT_EQ(playing.deadlocks, c.deadlock ? 1 : 0);
    }
}

TEST_F(Shots, ShotRisingToACannonInTheCeilingDeadlocksOnItsUpperCorners) {
    // Shaped like the levels whose cannon hangs from the top wall over a mass that grows up from a ball wall
    // in the floor: the mass has reached the cannon's tile (column 4, row 1: y 68 to 99).
    LayTiles({"111111111", "177737771", "177777771", "177777771", "177777771", "177777771", "177777771",
              "122222221"});
    const struct {
        float shotX;
        float restX;
    } cases[] = {{190.0f, 192.0f}, {162.0f, 160.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.restX);
        playing.levelBalls->Clear();
        playing.state = TPlaying::GAME_STATE_PLAYING;
        playing.deadlocks = 0;
        for (int line = 0; line < 5; ++line) {
            WallMarble(line % 2 == 0 ? 176.0f : 160.0f, 252.0f - 28.0f * float(line), line % 2 == 0 ? 0 : 2);
        }
        playing.UpdateBallPeers();
        const auto shot = Shot(c.shotX, 118.0f, 1, 90.0f);
        EXPECT_EQ(playing.IsBallCrash(shot), 1);
        ExpectRestsAt(shot, c.restX, 112.0f);
        EXPECT_EQ(playing.deadlocks, 1);
        EXPECT_EQ(playing.state, TPlaying::GAME_STATE_DEADLOCK);
    }
}

TEST_F(Shots, NewCannonMarbleComesOnlyOnceTheLastOneIsReady) {
    int ticks = 0;
    playing.ProcessCannonBalls();
    ASSERT_EQ(playing.cannonBalls->Count(), 1u);
    const auto first = playing.cannonBalls->First();
    while (first->state != TBall::BALL_STATE_READY_TO_FLY && ticks < 1000) {
        playing.ProcessCannonBalls();
        EXPECT_EQ(playing.cannonBalls->Count(), 1u);
        ++ticks;
    }
    ASSERT_EQ(first->state, TBall::BALL_STATE_READY_TO_FLY);
    EXPECT_EQ(playing.cannon->currentBall, first);
    playing.ProcessCannonBalls();
    ASSERT_EQ(playing.cannonBalls->Count(), 2u);
    EXPECT_EQ(playing.cannonBalls->First(), first);
    EXPECT_EQ(playing.cannonBalls->Last()->state, TBall::BALL_STATE_IN_CANNON_WAITING);
    playing.ProcessCannonBalls();
    EXPECT_EQ(playing.cannonBalls->Count(), 2u);
}

TEST_F(Shots, CannonMarbleLeavingInItsOwnStepLetsTheNextOneRun) {
    const auto dissolving = Marble(176.0f, 244.0f, 0);
    dissolving->state = TBall::BALL_STATE_DISSOLVE;
    dissolving->visible = 0.105f;
    const auto waiting = Marble(176.0f, 244.0f, 0);
    waiting->state = TBall::BALL_STATE_IN_CANNON_WAITING;
    playing.cannonBalls->Add(dissolving);
    playing.cannonBalls->Add(waiting);
    playing.ProcessCannonBalls();
    EXPECT_EQ(dissolving->state, TBall::BALL_STATE_DEAD);
    EXPECT_EQ(waiting->state, TBall::BALL_STATE_IN_CANNON_QUEUE);
    EXPECT_EQ(playing.cannonBalls->Count(), 1u);
}

TEST_F(Shots, NewCannonMarbleDrawsFromTheLevelsColours) {
    playing.numBallsInLevel = 2;
    std::set<int> colours;
    for (int draw = 0; draw < 200; ++draw) {
        playing.AddNewCannonBall();
        colours.insert(playing.cannonBalls->Last()->ballColor);
    }
    EXPECT_EQ(colours, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(playing.cannonBalls->Last()->state, TBall::BALL_STATE_IN_CANNON_WAITING);
}

TEST_F(Shots, NearTheEndNewCannonMarblesKeepToTheColoursLeft) {
    playing.numBallsInLevel = 6;
    WallMarble(128.0f, 84.0f, 4);
    WallMarble(160.0f, 84.0f, 5);
    std::set<int> colours;
    for (int draw = 0; draw < 100; ++draw) {
        playing.AddNewCannonBall();
        colours.insert(playing.cannonBalls->Last()->ballColor);
    }
    EXPECT_EQ(colours, (std::set<int>{4, 5}));
}
