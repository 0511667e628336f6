#include "play/board_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A direction in degrees, as the slot windows measure it, and the slot it selects (0: none).
struct DirectionCase {
    double degrees;
    int slot;
};

// Half a degree off a whole degree, so the truncation to whole degrees is beyond doubt.
const DirectionCase kVerticalCases[] = {
    {0.0, 6},    {19.5, 6},   {20.5, 0},   {20.9, 0},   {21.5, 1},   {79.5, 1},   {80.5, 0},
    {90.0, 0},   {100.5, 0},  {101.5, 2},  {159.5, 2},  {160.5, 0},  {161.5, 3},  {180.0, 3},
    {-179.5, 3}, {-160.5, 0}, {-161.5, 3}, {-159.5, 4}, {-100.5, 0}, {-101.5, 4}, {-99.5, 0},
    {-75.0, 0},  {-70.5, 0},  {-69.5, 5},  {-20.5, 0},  {-21.5, 5},  {-19.5, 6},
};

const DirectionCase kHorizontalCases[] = {
    {0.0, 0},   {180.0, 0},  {-169.5, 1}, {-170.5, 0}, {-121.5, 1}, {-120.5, 0}, {-110.0, 0},
    {-99.5, 2}, {-100.5, 0}, {-90.0, 2},  {-80.5, 0},  {-79.5, 0},  {-59.5, 3},  {-60.5, 0},
    {-21.5, 3}, {-20.5, 0},  {20.5, 0},   {21.5, 4},   {59.5, 4},   {60.5, 0},   {80.5, 0},
    {81.5, 5},  {99.5, 5},   {100.5, 0},  {130.5, 0},  {131.5, 6},  {169.5, 6},  {170.5, 0},
};

// The slot of `ball` that holds `other`; 0 when none does.
int SlotHolding(const TBall& ball, const std::shared_ptr<TBall>& other) {
    for (std::size_t index = 0; index < ball.peers.size(); ++index) {
        if (ball.peers[index] == other.get()) {
            return int(index) + 1;
        }
    }
    return 0;
}

} // namespace

class Peers : public BoardFixture {
protected:
    // Bonds a neighbour 30 pixels away in the direction that the windows of the orientation measure: for a
    // mass sliding vertically from the neighbour to the marble, else from the marble to the neighbour.
    // Returns the slot that took it.
    int SlotFor(const double degrees) {
        const double radians = degrees * std::numbers::pi / 180.0;
        const float dx = float(30.0 * std::cos(radians));
        const float dy = float(30.0 * std::sin(radians));
        const float sign = playing.ballMoveY != 0 ? -1.0f : 1.0f;
        const auto ball = Marble(160.0f, 140.0f, 0);
        const auto other = Marble(160.0f + sign * dx, 140.0f + sign * dy, 0);
        playing.BondPeers(ball, other);
        return SlotHolding(*ball, other);
    }
};

TEST_F(Peers, VerticalSlideSlotsByDirectionWindows) {
    playing.ballMoveY = 1;
    testing::internal::CaptureStdout();
    for (const DirectionCase& direction : kVerticalCases) {
        SCOPED_TRACE(direction.degrees);
        EXPECT_EQ(SlotFor(direction.degrees), direction.slot);
    }
    testing::internal::GetCapturedStdout();
}

TEST_F(Peers, HorizontalSlideSlotsByDirectionWindows) {
    playing.ballMoveY = 0;
    testing::internal::CaptureStdout();
    for (const DirectionCase& direction : kHorizontalCases) {
        SCOPED_TRACE(direction.degrees);
        EXPECT_EQ(SlotFor(direction.degrees), direction.slot);
    }
    testing::internal::GetCapturedStdout();
}

TEST_F(Peers, DirectionBetweenWindowsBondsNothingAndTracesThePair) {
    const auto ball = Marble(160.0f, 140.0f, 0);
    const auto other = Marble(160.0f, 110.0f, 0); // straight above: 90 degrees, between slots 1 and 2
    ball->peers[0] = other.get();
    testing::internal::CaptureStdout();
    playing.BondPeers(ball, other);
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ball->peers[0], other.get()); // nothing is cleared either
    EXPECT_EQ(std::count(ball->peers.begin(), ball->peers.end(), nullptr), 5);
    EXPECT_NE(trace.find("Wrong angle: 90\nB: 160"), std::string::npos) << trace;
    EXPECT_NE(trace.find("\nB2: 160"), std::string::npos) << trace;
}

TEST_F(Peers, TheSlotTakesTheLaterNeighbourOfTheSameDirection) {
    const auto ball = Marble(160.0f, 140.0f, 0);
    const auto first = Marble(128.0f, 140.0f, 1);
    const auto second = Marble(130.0f, 141.0f, 2);
    playing.BondPeers(ball, first);
    playing.BondPeers(ball, second);
    EXPECT_EQ(SlotHolding(*ball, second), 6);
    EXPECT_EQ(SlotHolding(*ball, first), 0);
    EXPECT_EQ(first->peers, decltype(first->peers){}); // the neighbour itself is left alone
}

TEST_F(Peers, RebuildBondsMarblesUpToTheBondDistance) {
    const auto ball = WallMarble(128.0f, 112.0f, 0);
    const auto touching = WallMarble(161.0f, 112.0f, 0); // 33 apart: the larger marble size plus 1
    const auto apart = WallMarble(128.0f, 146.0f, 0);    // 34 apart
    ball->peers[4] = apart.get();                        // stale slots are thrown away
    ball->looseBallTag = 3;
    playing.UpdateBallPeers();
    EXPECT_EQ(SlotHolding(*ball, touching), 3);
    EXPECT_EQ(SlotHolding(*touching, ball), 6);
    EXPECT_EQ(SlotHolding(*ball, apart), 0);
    EXPECT_EQ(ball->looseBallTag, 0);
}

TEST_F(Peers, HiddenMarblesTakeNoPartInBonding) {
    const auto shown = WallMarble(128.0f, 84.0f, 0);
    const auto hidden = WallMarble(160.0f, 84.0f, 0, 0.0f);
    const auto faint = WallMarble(144.0f, 112.0f, 0, 0.01f);
    hidden->peers[5] = shown.get();
    hidden->looseBallTag = 2;
    playing.UpdateBallPeers();
    EXPECT_EQ(hidden->peers, decltype(hidden->peers){});
    EXPECT_EQ(hidden->looseBallTag, 0);
    EXPECT_EQ(SlotHolding(*shown, hidden), 0);
    EXPECT_EQ(SlotHolding(*shown, faint), 4);
    EXPECT_EQ(SlotHolding(*faint, shown), 1);
}

TEST_F(Peers, BondsNeedNotBeMutual) {
    // The neighbour at 104.5 degrees from the marble's point of view fits slot 2; seen from the neighbour
    // the marble lies at -75.5 degrees, in the gap before slot 5.
    const double radians = 104.5 * std::numbers::pi / 180.0;
    const auto ball = WallMarble(160.0f, 140.0f, 0);
    const auto other =
        WallMarble(160.0f - float(30.0 * std::cos(radians)), 140.0f - float(30.0 * std::sin(radians)), 0);
    testing::internal::CaptureStdout();
    playing.UpdateBallPeers();
    const std::string trace = testing::internal::GetCapturedStdout();
    EXPECT_EQ(SlotHolding(*ball, other), 2);
    EXPECT_EQ(SlotHolding(*other, ball), 0);
    EXPECT_NE(trace.find("Wrong angle: -75"), std::string::npos) << trace;
}

TEST_F(Peers, BallAtPositionLooksStrictlyInsideTheBoxesInListOrder) {
    const auto first = WallMarble(100.0f, 100.0f, 0);
    const auto second = WallMarble(110.0f, 100.0f, 1);
    EXPECT_EQ(playing.GetLevelBallAtPos(105, 100), first);
    EXPECT_EQ(playing.GetLevelBallAtPos(120, 100), second);
    EXPECT_EQ(playing.GetLevelBallAtPos(126, 100), nullptr); // on the right edge of the second box
    EXPECT_EQ(playing.GetLevelBallAtPos(100, 84), nullptr);  // on the top edge of the first box
    EXPECT_EQ(playing.GetLevelBallAtPos(100, 85), first);
}

TEST_F(Peers, AMarbleThatLeavesTheMassLivesAsLongAsASlotNamesIt) {
    std::vector<std::weak_ptr<TBall>> cleared;
    const TBall* clearedBeside = nullptr;
    const auto stays = WallMarble(192.0f, 84.0f, 1);
    {
        const auto left = WallMarble(128.0f, 84.0f, 0);
        const auto beside = WallMarble(160.0f, 84.0f, 0);
        const auto shot = WallMarble(144.0f, 112.0f, 0);
        ASSERT_EQ(playing.CheckForMatches(shot), 1);
        ASSERT_EQ(SlotHolding(*stays, beside), 6);
        cleared = {left, beside, shot};
        clearedBeside = beside.get();
    }
    // Until the next rebuild the slot still holds the cleared marble, after it has fallen off the screen.
    LetFallingMarblesDropOff();
    ASSERT_TRUE(playing.fallingBalls->IsEmpty());
    EXPECT_EQ(stays->peers[5], clearedBeside);
    for (const auto& marble : cleared) {
        ASSERT_FALSE(marble.expired());
    }
    EXPECT_EQ(stays->peers[5]->state, TBall::BALL_STATE_DEAD);
    playing.UpdateBallPeers();
    EXPECT_EQ(stays->peers, decltype(stays->peers){});
    for (const auto& marble : cleared) {
        EXPECT_TRUE(marble.expired());
    }
}
