/*
 * Sets the forecast of a shot beside the shot itself. A test lays tiles and marbles, ticks until
 * the cannon holds a ready marble and calls vlForecastShot, then compares the result with a marble
 * really fired, or checks that the board, the tick step and the marbles' bonds are as they were.
 */
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/playing.hpp"
#include "play/shot_forecast.hpp"
#include "play/stats.hpp"

#include "cannon_shot_fixture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// What a forecast must not change: every marble of the board with its place, state and bonds, the cannon,
// the shot count and the sounds.
struct TBoardLook {
    struct TMarble {
        // Compares by identity, and as a shared handle it keeps the marble alive, so its address
        // cannot pass to another marble between two looks.
        std::shared_ptr<TBall> ball;
        float x, y;
        int state;
        std::array<TBall*, TBall::NUM_PEERS> peers;
        int looseBallTag;
        // Positions are compared exactly, so a forecast that moves a marble has to put back the
        // same value and not one close to it.
        friend bool operator==(const TMarble&, const TMarble&) = default;
    };
    std::vector<TMarble> marbles;
    int cannonAngle;
    int wrongAngle;
    int shots;
    std::size_t sounds;
    friend bool operator==(const TBoardLook&, const TBoardLook&) = default;
};

class ShotForecast : public CannonShot {
protected:
    TBoardLook Look() const {
        TBoardLook look{{},
                        playing.cannon->angle,
                        playing.cannon->isWrongAngle,
                        playing.stats->numBallsShot,
                        played.size()};
        // The order within the lists counts too: the same marbles in another order make a
        // different look.
        for (const auto* list : {playing.levelBalls.get(), playing.cannonBalls.get()}) {
            for (const auto& ball : list->Elements()) {
                look.marbles.push_back(
                    {ball, ball->x, ball->y, ball->state, ball->peers, ball->looseBallTag});
            }
        }
        return look;
    }
};

TEST_F(ShotForecast, AgreesWithTheShotItselfAndChangesNothing) {
    const std::vector<std::string> closed = {"122222221", "177777771", "177777771", "177777771",
                                             "177777771", "177777771", "177737771", "111111111"};
    std::vector<std::string> gap = closed;
    // Opens the ball wall at column 4, x = 48 + 4 * 32 = 176, straight above the cannon in the
    // same column.
    gap[0] = "122272221";
    struct Case {
        std::string name;
        std::vector<std::string> rows;
        std::vector<float> marblesX; // in the first line, colours 0, 1, 0, ...
        int pointerX, pointerY, aim;
        int outcome;
    };
    // The aim is in degrees from straight up, seen from the cannon at (176, 244). The pointer
    // (300, 120) lies 124 to the right and 124 up, which is 45; the pointer (300, 170) lies 124 to
    // the right and 74 up, which comes to 59.
    const Case cases[] = {
        {"straight up", closed, {160.0f, 192.0f}, 176, 100, 0, TShotForecast::RESTS},
        {"off the right wall", closed, {224.0f, 256.0f}, 300, 120, 45, TShotForecast::RESTS},
        {"back across after a rebound", closed, {96.0f, 128.0f}, 300, 170, 59, TShotForecast::RESTS},
        {"through the gap", gap, {}, 176, 100, 0, TShotForecast::DISSOLVES},
    };
    for (const Case& c : cases) {
        LayTiles(c.rows);
        StampWallMask(playing);
        // All cases share one board, so the marbles of the case before, the loaded one included,
        // have to go first.
        playing.levelBalls->Clear();
        playing.cannonBalls->Clear();
        playing.cannon->currentBall = nullptr;
        Point(176, 100);
        for (std::size_t i = 0; i < c.marblesX.size(); ++i) {
            WallMarble(c.marblesX[i], 84.0f, int(i % 2));
        }
        // Bonds not yet rebuilt and a search mark left over, as after the mass has slid.
        if (!playing.levelBalls->IsEmpty()) {
            playing.levelBalls->First()->looseBallTag = 2;
        }
        TickUntilReady();
        ASSERT_EQ(playing.cannon->AimAt(c.pointerX, c.pointerY), c.aim) << c.name;

        const TBoardLook before = Look();
        const TShotForecast forecast = vlForecastShot(playing, c.aim);
        EXPECT_TRUE(Look() == before) << c.name;
        EXPECT_EQ(forecast.outcome, c.outcome) << c.name;

        // Fired last, since a real shot changes the board that the forecast was compared on.
        const auto shot = Fire(c.pointerX, c.pointerY);
        EXPECT_FLOAT_EQ(forecast.x, shot->x) << c.name;
        EXPECT_FLOAT_EQ(forecast.y, shot->y) << c.name;
        EXPECT_EQ(forecast.ticks, int(shot->flyCounter)) << c.name;
        // A marble that came to rest may already be falling when Fire returns, so both states
        // count as rest.
        const bool rested =
            shot->state == TBall::BALL_STATE_IN_WALL_QUEUE || shot->state == TBall::BALL_STATE_FALLING;
        EXPECT_EQ(rested, c.outcome == TShotForecast::RESTS) << c.name;
        EXPECT_EQ(forecast.touched != nullptr, c.outcome == TShotForecast::RESTS) << c.name;
    }
}

TEST_F(ShotForecast, ForeseesNoShotWithoutAReadyMarbleOrIntoTheWallBesideTheCannon) {
    // No tick has run yet, so the cannon holds no ready marble.
    EXPECT_EQ(vlForecastShot(playing, 0).outcome, TShotForecast::NO_SHOT);
    TickUntilReady();
    EXPECT_EQ(vlForecastShot(playing, -180).outcome, TShotForecast::NO_SHOT); // the wall below
    EXPECT_EQ(vlForecastShot(playing, 80).outcome, TShotForecast::DISSOLVES);
}

TEST_F(ShotForecast, FliesInWholeTicksWhateverTheCurrentTicksStep) {
    WallMarble(160.0f, 84.0f, 0);
    TickUntilReady();
    const TShotForecast whole = vlForecastShot(playing, 0);
    // With a quarter step, a flight that used the current Delta would count other ticks than the
    // first forecast. The step must also be back at 0.25 afterwards.
    Delta() = 0.25f;
    EXPECT_EQ(vlForecastShot(playing, 0).ticks, whole.ticks);
    EXPECT_FLOAT_EQ(Delta(), 0.25f);
}

TEST_F(ShotForecast, PutsBackSlotsThatNameMarblesGoneFromTheMassWithTheirMarbles) {
    const auto stays = WallMarble(192.0f, 84.0f, 1);
    std::weak_ptr<TBall> cleared;
    {
        WallMarble(128.0f, 84.0f, 0);
        const auto beside = WallMarble(160.0f, 84.0f, 0);
        // The third marble lies 16 across and 28 down from both others, so it touches each and the
        // three of colour 0 clear.
        ASSERT_EQ(playing.CheckForMatches(WallMarble(144.0f, 112.0f, 0)), 1);
        cleared = beside;
    }
    LetFallingMarblesDropOff();
    TickUntilReady();
    // Slot 5 of the marble that stays names the neighbour 32 to its left, which was cleared, so
    // the slot points at a marble no longer in the mass.
    const TBall* const named = stays->peers[5];
    ASSERT_EQ(named, cleared.lock().get());
    vlForecastShot(playing, 0);
    EXPECT_EQ(stays->peers[5], named);
    // The slot is a raw pointer, so the cleared marble has to be alive still before its state is
    // read through it.
    ASSERT_FALSE(cleared.expired());
    EXPECT_EQ(named->state, TBall::BALL_STATE_DEAD);
}

} // namespace
