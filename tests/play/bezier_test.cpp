/*
 * Checks a cubic curve that a marble follows: where a parameter puts the point, how steps add up,
 * and what happens at either end. Init sets the points, the step and the flags; MovePoint then
 * advances the stored t by a share of the step given by the global Delta() and hands back the
 * point, while GetPoint evaluates a given parameter without advancing. The fixture holds Delta()
 * at one tick so that steps can be counted.
 */
#include "play/bezier.hpp"

#include "common/tick_delta.hpp"
#include "platform/memory_stream.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Whole ticks for the curve's steps; Delta is put back after.
class Bezier : public testing::Test {
protected:
    Bezier() { Delta() = 1.0f; }
    ~Bezier() override { Delta() = savedDelta_; }

    // The path of a cannon marble: 0.01 of the parameter per tick, forward, no wrap.
    static TBezier MarblePath() {
        TBezier curve;
        // Four points as x, y pairs, then the step and the flags for speed correction, backward
        // travel and wrapping.
        curve.Init(100, 200, 120, 240, 86, 280, 57, 278, 0.01f, 0, 0, 0);
        return curve;
    }

private:
    // Initialised before the constructor's body runs, so it holds the value from before the 1.0
    // set there.
    const float savedDelta_ = Delta();
};

} // namespace

TEST_F(Bezier, NewCurveWrapsAndStandsAtTheOrigin) {
    const TBezier curve;
    EXPECT_EQ(curve.reset, 1);
    EXPECT_EQ(curve.speedCorr, 0);
    EXPECT_EQ(curve.t, 0.0f);
    EXPECT_EQ(curve.IsFinished(), 0);
}

TEST_F(Bezier, EndsOfTheParameterGiveTheEndPointsExactly) {
    TBezier curve = MarblePath();
    float px = 0.0f;
    float py = 0.0f;
    curve.GetPoint(0.0f, px, py);
    EXPECT_EQ(px, 100.0f);
    EXPECT_EQ(py, 200.0f);
    curve.GetPoint(1.0f, px, py);
    EXPECT_EQ(px, 57.0f);
    EXPECT_EQ(py, 278.0f);
    // Halfway: (A + 3B + 3C + D) / 8.
    curve.GetPoint(0.5f, px, py);
    EXPECT_FLOAT_EQ(px, (100.0f + 360.0f + 258.0f + 57.0f) / 8.0f);
    EXPECT_FLOAT_EQ(py, (200.0f + 720.0f + 840.0f + 278.0f) / 8.0f);
}

TEST_F(Bezier, AParameterBeyondAnEndGivesTheExtendedPointAndCorrectsTheStoredOne) {
    const struct {
        float at;
        int reset;
        float storedT;
    } cases[] = {
        {1.004f, 0, 1.0f}, {1.004f, 1, 0.0f}, {-0.2f, 0, 0.0f}, {-0.2f, 1, 1.0f}, {0.3f, 1, 0.5f},
    };
    for (const auto& c : cases) {
        TBezier curve;
        curve.Init(0, 0, 0, 0, 100, 0, 100, 0, 0.01f, 0, 0, c.reset);
        curve.t = 0.5f;
        float px = 0.0f;
        float py = 0.0f;
        curve.GetPoint(c.at, px, py);
        const float u = 1.0f - c.at;
        // With A and B at 0 only the C and D terms are left. At -0.2, u is 1.2 and x is 14.4 - 0.8
        // = 13.6, where a clamped parameter would give 0.
        EXPECT_FLOAT_EQ(px, 300.0f * u * c.at * c.at + 100.0f * c.at * c.at * c.at) << c.at;
        EXPECT_EQ(curve.t, c.storedT) << c.at << " reset " << c.reset;
    }
}

TEST_F(Bezier, TheMarblePathFinishesOnTheHundredAndFirstStepJustBeyondItsEnd) {
    TBezier curve = MarblePath();
    float px = 0.0f;
    float py = 0.0f;
    // A hundred float additions of 0.01 stop just short of 1, so it takes one more step to finish.
    for (int step = 1; step <= 100; ++step) {
        curve.MovePoint(px, py);
        ASSERT_EQ(curve.IsFinished(), 0) << step;
    }
    EXPECT_NEAR(curve.t, 0.9999993f, 1e-7f);
    curve.MovePoint(px, py);
    EXPECT_EQ(curve.IsFinished(), 1);
    EXPECT_EQ(curve.t, 1.0f);
    // The point is that of a parameter of about 1.01, a little past D and on the curve's extension.
    float endX = 0.0f;
    float endY = 0.0f;
    curve.GetPoint(1.0f, endX, endY);
    EXPECT_NE(px, endX);
    EXPECT_NEAR(px, endX, 1.0f);
    EXPECT_NEAR(py, endY, 1.0f);
    // GetPoint has evaluated the end since the last step, so these also show that it leaves the
    // stored x and y alone.
    EXPECT_EQ(px, curve.x);
    EXPECT_EQ(py, curve.y);
}

TEST_F(Bezier, AFractionalTickMovesTheParameterByItsShare) {
    TBezier curve = MarblePath();
    float px = 0.0f;
    float py = 0.0f;
    Delta() = 0.25f;
    curve.MovePoint(px, py);
    EXPECT_FLOAT_EQ(curve.t, 0.0025f);
}

TEST_F(Bezier, AWrappingForwardCurveIsFinishedOnlyWhenAStepLandsOnTheEnd) {
    TBezier curve;
    curve.Init(0, 0, 10, 0, 20, 0, 30, 0, 0.3f, 0, 0, 1);
    float px = 0.0f;
    float py = 0.0f;
    for (int step = 0; step < 3; ++step) {
        curve.MovePoint(px, py);
    }
    curve.MovePoint(px, py); // 1.2: wraps to the start
    EXPECT_EQ(curve.t, 0.0f);
    EXPECT_EQ(curve.IsFinished(), 0);

    // 0.5 is exact in binary, so two steps give 1.0 itself, which is not beyond the end and does
    // not wrap.
    curve.Init(0, 0, 10, 0, 20, 0, 30, 0, 0.5f, 0, 0, 1);
    curve.MovePoint(px, py);
    curve.MovePoint(px, py); // exactly 1.0
    EXPECT_EQ(curve.IsFinished(), 1);
}

TEST_F(Bezier, ABackwardCurveStopsAtItsStartAndNeverReportsFinished) {
    TBezier curve;
    curve.Init(0, 0, 10, 0, 20, 0, 30, 0, 0.3f, 0, 1, 0);
    curve.t = 0.5f;
    float px = 0.0f;
    float py = 0.0f;
    // t goes 0.5, 0.2, then -0.1, which is held at 0 for the steps left.
    for (int step = 0; step < 5; ++step) {
        curve.MovePoint(px, py);
        EXPECT_EQ(curve.IsFinished(), 0);
    }
    EXPECT_EQ(curve.t, 0.0f);
}

TEST_F(Bezier, SpeedCorrectionStartsOnTheSecondStepAndKeepsAConstantPace) {
    TBezier curve;
    curve.Init(0, 0, 0, 300, 300, 300, 300, 0, 2.0f, 1, 0, 0);
    float px = 0.0f;
    float py = 0.0f;
    curve.MovePoint(px, py);
    EXPECT_EQ(px, 0.0f);
    EXPECT_EQ(py, 0.0f);
    // Fifty steps of 2 pixels cover about 100, well short of the 300 between the end points, so
    // the curve's end cannot shorten a step.
    for (int step = 0; step < 50; ++step) {
        const float lastX = px;
        const float lastY = py;
        curve.MovePoint(px, py);
        EXPECT_NEAR(std::hypot(px - lastX, py - lastY), 2.0f, 0.1f) << step;
    }
}

TEST_F(Bezier, SpeedCorrectionOnACurveThatStandsStillKeepsItsStep) {
    TBezier curve;
    curve.Init(50, 50, 50, 50, 50, 50, 50, 50, 2.0f, 1, 0, 0);
    // The points coincide, so no distance is ever measured to correct the step by; t must grow by
    // this value alone, 3 x 0.01.
    curve.currSpeed = 0.01f;
    float px = 0.0f;
    float py = 0.0f;
    for (int step = 0; step < 3; ++step) {
        curve.MovePoint(px, py);
    }
    EXPECT_EQ(curve.currSpeed, 0.01f);
    EXPECT_FLOAT_EQ(curve.t, 0.03f);
    EXPECT_FLOAT_EQ(px, 50.0f);
}

TEST_F(Bezier, SaveAndLoadCarryEveryField) {
    TBezier saved = MarblePath();
    float px = 0.0f;
    float py = 0.0f;
    saved.MovePoint(px, py);
    // Set after the move: a backward step from 0 would leave t at 0, and a lost t would go
    // unnoticed.
    saved.goBackward = 1;
    platform::MemoryStream stream;
    saved.Save(stream);
    EXPECT_EQ(stream.Size(), 16 * 4);

    stream.Seek(0);
    TBezier loaded;
    loaded.Load(stream);
    EXPECT_EQ(loaded.ax, saved.ax);
    EXPECT_EQ(loaded.dy, saved.dy);
    EXPECT_EQ(loaded.t, saved.t);
    EXPECT_EQ(loaded.x, saved.x);
    EXPECT_EQ(loaded.y, saved.y);
    EXPECT_EQ(loaded.currSpeed, saved.currSpeed);
    EXPECT_EQ(loaded.goBackward, 1);
    // A new curve starts with reset at 1, so the 0 can only come from the stream.
    EXPECT_EQ(loaded.reset, 0);
}

TEST(GetDiatance, TruncatesTheSquaresAndTheRoot) {
    EXPECT_EQ(GetDiatance(0, 0, 3, 4), 5);
    EXPECT_EQ(GetDiatance(3, 4, 0, 0), 5);
    EXPECT_EQ(GetDiatance(0, 0, 1, 1), 1);
    EXPECT_EQ(GetDiatance(10, 10, 10, 10), 0);
}
