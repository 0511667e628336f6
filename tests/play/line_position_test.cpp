/*
 * Steps a timed line tick by tick and checks the point it yields, then does the same for a score
 * message that fades along such a line. Start sets the end points and the lengths of a wait and a
 * move, and Manage advances one tick of 5 ms. The getters take 0 for even motion and 1 for eased
 * motion. Even a wait of 0 ms uses up one Manage call before the move begins, so most tests spend
 * that tick first.
 */
#include "play/line_position.hpp"

#include "gfx/animation.hpp"
#include "play/stats_message.hpp"
#include "support/host_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using LinePosition = HostFixture;
using StatsMessage = HostFixture;

// A line as the score messages start it: no wait, a move of 2000 ms (400 ticks), from y 300 up to 200.
std::shared_ptr<TLinePosition> RisingLine() {
    auto line = std::make_shared<TLinePosition>();
    line->Start(400.0f, 300.0f, 400.0f, 200.0f, 0, 2000, 0, 0, 0, 1);
    return line;
}

void Ticks(TLinePosition& line, const int count) {
    for (int tick = 0; tick < count; ++tick) {
        line.Manage();
    }
}

} // namespace

TEST_F(LinePosition, ALineNeverStartedStaysAtItsStartAndIsNotFinished) {
    TLinePosition line;
    line.StartX = 12.0f;
    EXPECT_EQ(line.GetCurrentX(0), 12.0f);
    EXPECT_EQ(line.GetCurrentY(1), 0.0f);
    EXPECT_EQ(line.IsFinished(), 0);
    EXPECT_EQ(line.Manage(), 0);
}

// The move covers 100 pixels in 400 ticks, a quarter pixel a tick. After 399 ticks the point is at
// 300 - 99.75 = 200.25, and the 400th tick finishes the line, so the end point itself is not
// returned here.
TEST_F(LinePosition, ThePointMovesEvenlyDuringTheMovePhaseOnly) {
    const auto line = RisingLine();
    EXPECT_EQ(line->GetCurrentY(0), 300.0f); // the empty wait phase has not ended yet
    line->Manage();                          // ends the wait, loads the move
    EXPECT_FLOAT_EQ(line->GetCurrentY(0), 300.0f);
    const struct {
        int ticks;
        float y;
    } stops[] = {{100, 275.0f}, {100, 250.0f}, {100, 225.0f}, {99, 200.25f}};
    for (const auto& stop : stops) {
        Ticks(*line, stop.ticks);
        EXPECT_FLOAT_EQ(line->GetCurrentY(0), stop.y);
        EXPECT_EQ(line->GetCurrentX(0), 400.0f);
        EXPECT_EQ(line->IsFinished(), 0);
    }
    line->Manage();
    EXPECT_EQ(line->IsFinished(), 1);
    EXPECT_EQ(line->GetCurrentY(0), 300.0f); // back at the start, not the end
}

TEST_F(LinePosition, TheEasedPointLeavesAndReachesTheEndsSlowly) {
    const auto line = RisingLine();
    line->Manage();
    // The fractions follow half a cosine wave, (1 - cos(pi * t)) / 2: a quarter of the time gives
    // 0.1464 of the way, half gives 0.5.
    const struct {
        int ticks;
        float along;
    } stops[] = {{100, 0.1464f}, {100, 0.5f}, {100, 0.8536f}};
    for (const auto& stop : stops) {
        Ticks(*line, stop.ticks);
        EXPECT_NEAR(line->GetCurrentY(1), 300.0f - 100.0f * stop.along, 0.01f);
    }
}

TEST_F(LinePosition, AWaitPhaseHoldsThePointAtTheStart) {
    TLinePosition line;
    line.Start(0.0f, 0.0f, 100.0f, 0.0f, 500, 500, 0, 0, 0, 1);
    Ticks(line, 99);
    EXPECT_EQ(line.GetCurrentX(0), 0.0f);
    // The wait lasts 100 ticks. The first of these 51 ends it without moving the point, and the
    // other 50 are half of the 100-tick move.
    Ticks(line, 51);
    EXPECT_FLOAT_EQ(line.GetCurrentX(0), 50.0f);
}

TEST_F(LinePosition, AMoveOfNoLengthStandsAtItsEndWhileItLasts) {
    TLinePosition line;
    line.Start(0.0f, 10.0f, 100.0f, 20.0f, 0, 0, 0, 0, 0, 1);
    line.Manage();
    // The move phase is entered even at 0 ms and lasts until the next tick. Its ratio has no
    // length to divide by, yet the getters must return the end point.
    ASSERT_EQ(line.Animation->CurrentPhase, 1);
    EXPECT_EQ(line.GetCurrentX(0), 100.0f);
    EXPECT_EQ(line.GetCurrentY(1), 20.0f);
    line.Manage();
    EXPECT_EQ(line.IsFinished(), 1);
    EXPECT_EQ(line.GetCurrentX(0), 0.0f);
}

TEST_F(LinePosition, AStartReplacesTheRunningAnimation) {
    const auto line = RisingLine();
    Ticks(*line, 150);
    const auto first = line->Animation;
    line->Start(100.0f, 500.0f, 100.0f, 400.0f, 0, 2000, 0, 0, 0, 1);
    EXPECT_NE(line->Animation, first);
    // The new animation has its own empty wait, so one tick is needed again before the move is
    // loaded.
    line->Manage();
    EXPECT_EQ(line->GetCurrentY(0), 500.0f);
}

TEST_F(StatsMessage, FadesFromTwiceOpaqueToNothingOverTheMoveAndThenEnds) {
    TStatsMessage message;
    message.position = RisingLine();
    message.active = 1;
    message.value = 4;
    message.fader = 3.0f;
    // The first tick only ends the wait. The fader is then worked out from the move, 2 * (1 -
    // ratio), so the 3.0 set above is overwritten and does not count down.
    message.Tick();
    EXPECT_FLOAT_EQ(message.fader, 2.0f);
    const struct {
        int ticks;
        float fader;
    } stops[] = {{200, 1.0f}, {100, 0.5f}, {99, 0.005f}};
    for (const auto& stop : stops) {
        for (int tick = 0; tick < stop.ticks; ++tick) {
            message.Tick();
        }
        EXPECT_NEAR(message.fader, stop.fader, 1e-4f);
        EXPECT_EQ(message.active, 1);
        EXPECT_EQ(message.value, 4);
    }
    // The move runs out: the stopped animation's ratio is 0 / 0, which must not become the alpha.
    message.Tick();
    EXPECT_TRUE(std::isnan(message.position->Animation->GetRatio()));
    EXPECT_EQ(message.fader, 0.0f);
    EXPECT_EQ(message.active, 0);
    EXPECT_EQ(message.value, 0);
}

// With no position set, Tick has nothing to advance and must clear the message without reading the
// line.
TEST_F(StatsMessage, AMessageWithoutALineEndsAtOnce) {
    TStatsMessage message;
    message.active = 1;
    message.fader = 3.0f;
    message.Tick();
    EXPECT_EQ(message.active, 0);
    EXPECT_EQ(message.fader, 0.0f);
}
