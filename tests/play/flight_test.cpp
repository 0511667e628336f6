#include "common/tick_delta.hpp"
#include "play/ball.hpp"
#include "play/playing.hpp"
#include "play/wall_shape.hpp"

#include "open_board_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TPoint2 {
    float x, y;
};

// A board that answers the flight's questions as a test sets them: which probe points are wall, the shape
// of the wall tile that was hit, and the contact test, which only counts.
class FlightBoard : public TPlaying {
public:
    int IsMaskCrash(const float x, const float y) override {
        probes.push_back({x, y});
        return solid(x, y) ? 1 : 0;
    }
    TWallShape GetWallType(const int x, const int y) override {
        askedX = x;
        askedY = y;
        return wallShape;
    }
    int IsBallCrash(const std::shared_ptr<TBall>&) override {
        ++contactTests;
        return 0;
    }

    std::function<bool(float, float)> solid = [](float, float) { return false; };
    TWallShape wallShape = TWallShape::None;
    std::vector<TPoint2> probes;
    int askedX = 0;
    int askedY = 0;
    int contactTests = 0;
};

class Flight : public OpenBoardFixture {
protected:
    Flight() { Lay(board, std::vector<std::string>(17, std::string(23, '7'))); }

    // A marble flying from (x, y) in the direction `angle` at the shipped speed.
    std::shared_ptr<TBall> Shot(const float x, const float y, const float angle) {
        auto ball = std::make_shared<TBall>();
        ball->playing = &board;
        ball->x = x;
        ball->y = y;
        ball->angle = angle;
        ball->velocity = globals()->ballVelocity;
        ball->state = TBall::BALL_STATE_FLYING;
        return ball;
    }

    FlightBoard board;
};

TEST_F(Flight, StepsAlongItsAngleAndEndsWithTheContactTest) {
    const auto ball = Shot(400, 300, -90);
    ball->LogicFlying();
    EXPECT_NEAR(ball->x, 400.0f, 1e-4);
    EXPECT_FLOAT_EQ(ball->y, 296.0f);
    EXPECT_FLOAT_EQ(ball->prevY, 300.0f);
    EXPECT_FLOAT_EQ(ball->flyCounter, 1.0f);
    EXPECT_FLOAT_EQ(ball->travelledSinceLastCrash, 4.0f);
    EXPECT_EQ(board.probes.size(), 8u);
    EXPECT_EQ(board.contactTests, 1);
    EXPECT_EQ(ball->hasHitWall, 0);
}

TEST_F(Flight, WithoutSpeedOnlyTheClockRuns) {
    const auto ball = Shot(400, 300, -90);
    ball->velocity = 0.0f;
    ball->LogicFlying();
    EXPECT_FLOAT_EQ(ball->flyCounter, 1.0f);
    EXPECT_FLOAT_EQ(ball->y, 300.0f);
    EXPECT_TRUE(board.probes.empty());
    EXPECT_EQ(board.contactTests, 0);
}

TEST_F(Flight, AFractionalTickMovesItsShareButCountsTheWholeTravel) {
    Delta() = 0.4f;
    const auto ball = Shot(400, 300, 0);
    ball->LogicFlying();
    EXPECT_FLOAT_EQ(ball->x, 401.6f);
    EXPECT_FLOAT_EQ(ball->flyCounter, 0.4f);
    EXPECT_FLOAT_EQ(ball->travelledSinceLastCrash, 4.0f);
}

TEST_F(Flight, ProbesStraightAtNineThenDiagonallyAtSevenAndSkipsStraightAheadAtAngleZero) {
    const auto ball = Shot(400, 300, -90);
    ball->velocity = 0.001f;
    ball->LogicFlying();
    const std::vector<std::pair<int, int>> offsets = {{9, 0}, {-9, 0}, {0, 9},  {0, -9},
                                                      {7, 7}, {7, -7}, {-7, 7}, {-7, -7}};
    ASSERT_EQ(board.probes.size(), offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_NEAR(board.probes[i].x - ball->x, float(offsets[i].first), 1e-3) << i;
        EXPECT_NEAR(board.probes[i].y - ball->y, float(offsets[i].second), 1e-3) << i;
    }

    board.probes.clear();
    Shot(400, 300, 0)->LogicFlying();
    ASSERT_EQ(board.probes.size(), 7u);
    EXPECT_FLOAT_EQ(board.probes.front().x, 404.0f - 9.0f);
}

TEST_F(Flight, AWallStraightAheadAtAngleZeroIsFoundOnlyByTheDiagonals) {
    // Wall everywhere right of x = 412: the straight probe would reach it, the diagonals do not yet.
    board.solid = [](const float x, float) { return x >= 412.0f; };
    const auto ball = Shot(400, 300, 0);
    ball->LogicFlying(); // centre 404: straight probe at 413 skipped, diagonals at 411
    EXPECT_EQ(ball->hasHitWall, 0);
    ball->LogicFlying(); // centre 408: diagonals at 415
    EXPECT_EQ(ball->hasHitWall, 1);
}

TEST_F(Flight, ReboundsByTheWallShapeAndItsAngleWindows) {
    // The probe straight to the right always hits; its point (x + 9, y) lies in the tile whose top-left
    // corner is (128, 132) for every start below, so the corner triangles are those of that tile.
    board.solid = [](float, float) { return true; };
    struct Case {
        TWallShape shape;
        float angle;
        float x, y; // the centre before the step
        float expected;
    };
    const Case cases[] = {
        {TWallShape::CornerRightBelow, -45, 121, 145, -315},    // cap
        {TWallShape::CornerRightBelow, -225, 121, 145, -315},   // side
        {TWallShape::CornerRightBelow, -135, 142, 162, -225},   // triangle A, inside: cap
        {TWallShape::CornerRightBelow, -135, 122, 142, -45},    // triangle A, outside: side
        {TWallShape::CornerRightAbove, -135, 121, 145, -45},    // side
        {TWallShape::CornerRightAbove, -315, 121, 145, -45},    // cap
        {TWallShape::CornerRightAbove, -90, 135, 144, -270},    // triangle B, inside: cap
        {TWallShape::CornerRightAbove, -90, 150, 160, -90},     // triangle B, outside: side
        {TWallShape::CornerLeftBelow, -135, 121, 145, -225},    // cap
        {TWallShape::CornerLeftBelow, -315, 121, 145, -225},    // side
        {TWallShape::CornerLeftBelow, -90, 135, 144, -90},      // triangle C, inside: side
        {TWallShape::CornerLeftBelow, -90, 150, 160, -270},     // triangle C, outside: cap
        {TWallShape::CornerLeftAbove, -45, 121, 145, -135},     // side
        {TWallShape::CornerLeftAbove, -225, 121, 145, -135},    // cap
        {TWallShape::CornerLeftAbove, -90, 150, 140, -270},     // triangle D, inside: cap
        {TWallShape::CornerLeftAbove, -90, 124, 160, -90},      // triangle D, outside: side
        {TWallShape::FaceLeft, -45, 121, 145, -135},            // side
        {TWallShape::FaceRight, -300, 121, 145, -240},          // side
        {TWallShape::FaceAbove, -45, 121, 145, -315},           // cap
        {TWallShape::FaceBelow, -300, 121, 145, -60},           // cap
        {TWallShape::None, -45, 121, 145, -45},                 // inside the wall: none
        {TWallShape::InnerCornerLowerLeft, -45, 121, 145, -45}, // inner corner: none
        {TWallShape::InnerCornerUpperLeft, -45, 121, 145, -45}, // inner corner: none
    };
    for (const Case& c : cases) {
        board.wallShape = c.shape;
        const auto ball = Shot(c.x, c.y, c.angle);
        ball->travelledSinceLastCrash = 20.0f;
        ball->LogicFlying();
        EXPECT_NEAR(ball->angle, c.expected, 1e-3) << "shape " << int(c.shape) << " at " << c.angle;
        EXPECT_EQ(ball->hasHitWall, 1);
    }
}

TEST_F(Flight, AReboundStepsFromTheOldPositionInTheNewDirection) {
    board.solid = [](float, float) { return true; };
    board.wallShape = TWallShape::FaceAbove;
    const auto ball = Shot(400, 300, -45);
    ball->travelledSinceLastCrash = 20.0f;
    ball->LogicFlying();
    EXPECT_FLOAT_EQ(ball->angle, -315.0f);
    const float step = 4.0f * std::sqrt(0.5f);
    EXPECT_NEAR(ball->x, 400.0f + step, 1e-3);
    EXPECT_NEAR(ball->y, 300.0f + step, 1e-3);
    EXPECT_FLOAT_EQ(ball->travelledSinceLastCrash, 0.0f);
    EXPECT_EQ(board.askedX, 411); // the hit point: the first probe beside the centre before the rebound
    EXPECT_EQ(board.askedY, 297);
    EXPECT_EQ(board.contactTests, 1);
}

TEST_F(Flight, NeedsTwentyPixelsOfTravelBetweenRebounds) {
    board.solid = [](float, float) { return true; };
    board.wallShape = TWallShape::FaceAbove;
    const auto ball = Shot(400, 300, -45);
    ball->velocity = 5.0f;
    testing::internal::CaptureStdout();
    for (int tick = 1; tick <= 3; ++tick) {
        ball->LogicFlying();
        EXPECT_FLOAT_EQ(ball->angle, -45.0f) << tick;
    }
    const std::string traces = testing::internal::GetCapturedStdout();
    EXPECT_EQ(traces, "Travel check\nTravel check\nTravel check\n");
    EXPECT_EQ(ball->hasHitWall, 1);
    ball->LogicFlying();
    EXPECT_FLOAT_EQ(ball->angle, -315.0f);
}

TEST_F(Flight, AWallContactAfterTooLongAFlightDissolvesTheMarbleAfterItsRebound) {
    board.solid = [](float, float) { return true; };
    board.wallShape = TWallShape::FaceAbove;
    const auto ball = Shot(400, 300, -45);
    ball->travelledSinceLastCrash = 20.0f;
    ball->flyCounter = 1200.0f;
    ball->LogicFlying();
    EXPECT_EQ(ball->state, TBall::BALL_STATE_DISSOLVE);
    EXPECT_FLOAT_EQ(ball->angle, -315.0f);
    EXPECT_EQ(ball->hasHitWall, 0);
    EXPECT_EQ(board.contactTests, 0);
}

TEST_F(Flight, TheFlightClockAloneDissolvesNothing) {
    const auto ball = Shot(400, 300, -90);
    ball->flyCounter = 5000.0f;
    ball->LogicFlying();
    EXPECT_EQ(ball->state, TBall::BALL_STATE_FLYING);
}

TEST_F(Flight, AMarbleWhoseCentreLeavesTheBoardDissolvesWithOneTrace) {
    // The board spans x 32..768 and y 36..580.
    struct Case {
        float x, y, angle;
    };
    const Case cases[] = {{33, 300, -180}, {767, 300, 0}, {400, 37, -90}, {400, 579, 90}};
    for (const Case& c : cases) {
        const auto ball = Shot(c.x, c.y, c.angle);
        testing::internal::CaptureStdout();
        ball->LogicFlying();
        const std::string traces = testing::internal::GetCapturedStdout();
        EXPECT_EQ(ball->state, TBall::BALL_STATE_DISSOLVE) << c.x << ", " << c.y;
        EXPECT_EQ(traces.rfind("Marble left the board at ", 0), 0u) << traces;
        EXPECT_EQ(std::count(traces.begin(), traces.end(), '\n'), 1) << traces;
    }
    EXPECT_EQ(board.contactTests, 0);
}

} // namespace
