/*
 * Steps TAnimation one logic tick at a time through Manage and checks the counter, phase and flags
 * that result. Lengths go in as milliseconds and are held as ticks of 5 ms, so 200 ms becomes 40.
 * A plain animation counts down from its length to 0 and a reversed one counts up from 0, which is
 * why their ends fall on different ticks. An animation is inactive until Start, and the host's
 * speed or the fixture's delta scales how far one tick moves the counter.
 */
#include "gfx/animation.hpp"

#include "common/numbers.hpp"
#include "support/host_fixture.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Animation = HostFixture;

// Runs `ticks` logic ticks and gives the ticks (from 1) in which Manage reported a phase end.
std::vector<int> PhaseEnds(TAnimation& animation, const int ticks) {
    // Tests also call this just to advance the animation and drop the result. A last phase that is
    // held active reports 1 on every further tick, so it would add all of those ticks to the list.
    std::vector<int> ends;
    for (int tick = 1; tick <= ticks; ++tick) {
        if (animation.Manage() == 1) {
            ends.push_back(tick);
        }
    }
    return ends;
}

// Gives the counter as it stands after each tick, so a tick that ends a phase shows the value
// already reloaded or turned, not the one that crossed the end.
std::vector<float> Counters(TAnimation& animation, const int ticks) {
    std::vector<float> counters;
    for (int tick = 0; tick < ticks; ++tick) {
        animation.Manage();
        counters.push_back(animation.Counter);
    }
    return counters;
}

} // namespace

TEST_F(Animation, OnePhaseEndsInTheTickThatPassesItsEnd) {
    const struct {
        int ms;
        int reverse;
        float speed;
        int endTick;
    } cases[] = {
        {200, 0, 1.0f, 40}, // the down-count reaches exactly 0
        {200, 1, 1.0f, 41}, // the up-count must exceed the length
        {200, 0, 2.0f, 20}, {0, 0, 1.0f, 1}, {0, 1, 1.0f, 1},
    };
    // At speed 2 a tick takes 2 off the counter, so 40 is used up in 20 ticks. A length of 0 still
    // needs one tick in either direction before its end is reported.
    for (const auto& c : cases) {
        gameHost->CurrentSpeed = c.speed;
        const auto animation = TAnimation::Create(c.ms, 0, c.reverse, 0, 0);
        EXPECT_EQ(animation->Active, 0);
        animation->Start();
        // The 5 ticks past the end show that a finished animation does not report its end again.
        EXPECT_EQ(PhaseEnds(*animation, c.endTick + 5), std::vector<int>{c.endTick})
            << c.ms << " " << c.reverse;
        EXPECT_EQ(animation->Active, 0);
        EXPECT_EQ(animation->Finished, 1);
        // The counter goes back to 0 even for the reversed animation, which had just counted past
        // its length.
        EXPECT_EQ(animation->Counter, 0.0f);
    }
}

TEST_F(Animation, RatiosRunFromOneToZeroWhileAPlainAnimationRuns) {
    const auto animation = TAnimation::Create(200, 0, 0, 0, 0);
    animation->Start();
    EXPECT_FLOAT_EQ(animation->GetRatio(), 1.0f);
    EXPECT_FLOAT_EQ(animation->GetRatioInv(), 0.0f);
    // 30 of the 40 ticks leave the counter at 10, and 10 / 40 is the ratio 0.25.
    PhaseEnds(*animation, 30);
    const float r = 0.25f;
    EXPECT_FLOAT_EQ(animation->GetRatio(), r);
    EXPECT_FLOAT_EQ(animation->GetRatioInv(), 1 - r);
    EXPECT_FLOAT_EQ(animation->GetRatioSine(), float(ccSin(r * 90)));
    EXPECT_FLOAT_EQ(animation->GetRatioInvSine(), float(ccSin((1 - r) * 90)));
    // The 180 forms follow half a sine wave from -90 to 90 degrees, moved into the range 0 to 1.
    // At 0.25 this gives 0.5 + sin(-45) / 2, about 0.146.
    EXPECT_FLOAT_EQ(animation->GetRatioSine180(), float(0.5 + ccSin((r - 0.5) * 180) / 2));
    EXPECT_FLOAT_EQ(animation->GetRatioInvSine180(), float(0.5 + ccSin((0.5 - r) * 180) / 2));
}

TEST_F(Animation, StartContinuesARunningDownCountAndResetRestartsIt) {
    const auto animation = TAnimation::Create(200, 0, 0, 0, 0);
    animation->Start();
    PhaseEnds(*animation, 10);
    // Start on a running animation leaves the counter at 40 - 10 = 30; only Reset loads the full
    // length again.
    animation->Start();
    EXPECT_EQ(animation->Counter, 30.0f);
    animation->Reset();
    EXPECT_EQ(animation->Counter, 40.0f);
    EXPECT_EQ(animation->Active, 1);
}

TEST_F(Animation, TwoPhasesReloadTheCounterAndEndEachPhase) {
    const auto animation = TAnimation::Create(500, 0, 0, 0, 0);
    animation->AddPhase(1000);
    animation->Start();
    // The first phase is 100 ticks long, so 99 pass without an end and the next Manage both
    // reports it and loads the 200 ticks of the second phase.
    EXPECT_EQ(PhaseEnds(*animation, 99), std::vector<int>{});
    EXPECT_EQ(animation->Manage(), 1);
    EXPECT_EQ(animation->CurrentPhase, 1);
    EXPECT_EQ(animation->Counter, 200.0f);
    EXPECT_FLOAT_EQ(animation->GetRatio(), 1.0f);
    EXPECT_EQ(PhaseEnds(*animation, 210), std::vector<int>{200});
    EXPECT_EQ(animation->Finished, 1);
    EXPECT_EQ(animation->Active, 0);
}

TEST_F(Animation, RestartAfterAHeldSecondPhaseRunsTheFirstPhaseAtItsOwnLength) {
    const auto animation = TAnimation::Create(50, 1, 0, 0, 0);
    animation->AddPhase(100);
    animation->Start();
    // 10 ticks for the first phase and 20 for the second, then one more in which the second is
    // held. Reset has to load the first phase's 10 ticks, not the 20 of the phase it leaves.
    PhaseEnds(*animation, 31);
    ASSERT_EQ(animation->CurrentPhase, 1);
    animation->Reset();
    EXPECT_EQ(animation->CurrentPhase, 0);
    EXPECT_EQ(animation->Counter, 10.0f);
}

TEST_F(Animation, CyclingFinishesAfterLoopTotalPasses) {
    const auto animation = TAnimation::Create(50, 0, 0, 1, 0);
    animation->LoopTotal = 3;
    animation->Start();
    EXPECT_EQ(PhaseEnds(*animation, 40), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(animation->LoopCount, 3);
    EXPECT_EQ(animation->Finished, 1);
    EXPECT_EQ(animation->Active, 0);
}

TEST_F(Animation, PingPongTurnsAtBothEndsCarryingTheOvershoot) {
    const auto animation = TAnimation::Create(50, 0, 0, 1, 1);
    animation->Start();
    // The down-count turns on reaching 0, in tick 10. The up-count turns only on passing 10: tick
    // 21 would give 11, and the 1 beyond the end is taken back off, giving 9.
    const std::vector<float> expected = {9, 8, 7, 6, 5,  4, 3, 2, 1, 0, 1, 2, 3, 4, 5,
                                         6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    EXPECT_EQ(Counters(*animation, 30), expected);
    animation->Reset();
    // These are the ends of a run that begins downwards, so Reset also restores the starting
    // direction, although the 30th tick had just turned the count upwards.
    EXPECT_EQ(PhaseEnds(*animation, 30), (std::vector<int>{10, 21, 30}));
    EXPECT_EQ(animation->Active, 1);
}

TEST_F(Animation, OvershootIsDroppedBetweenPhasesButCarriedAcrossAPingPongTurn) {
    Delta() = 3.0f;
    const auto phases = TAnimation::Create(50, 0, 0, 0, 0);
    phases->AddPhase(50);
    phases->Start();
    // The fourth tick takes 1 to -2, which ends the phase. The next phase starts from its full 10,
    // not from 8.
    EXPECT_EQ(Counters(*phases, 5), (std::vector<float>{7, 4, 1, 10, 7}));

    const auto pingPong = TAnimation::Create(50, 0, 0, 1, 1);
    pingPong->Start();
    // Here -2 is reflected to 2, and later 8 + 3 = 11 passes the top by 1 and becomes 9.
    EXPECT_EQ(Counters(*pingPong, 8), (std::vector<float>{7, 4, 1, 2, 5, 8, 9, 6}));
}

TEST_F(Animation, LeaveActiveHoldsTheLastPhaseAtItsEndValue) {
    const struct {
        int reverse;
        float heldCounter;
    } cases[] = {{0, 0.0f}, {1, 20.0f}};
    for (const auto& c : cases) {
        const auto animation = TAnimation::Create(50, 1, c.reverse, 0, 0);
        animation->AddPhase(100);
        animation->Start();
        // Active cannot serve as the loop's condition, as it stays 1 for an animation that holds
        // its last phase.
        while (animation->Finished == 0) {
            animation->Manage();
        }
        for (int tick = 0; tick < 3; ++tick) {
            EXPECT_EQ(animation->Active, 1) << c.reverse;
            EXPECT_EQ(animation->CurrentPhase, 1) << c.reverse;
            EXPECT_EQ(animation->Counter, c.heldCounter) << c.reverse;
            EXPECT_EQ(animation->Manage(), 1) << c.reverse;
        }
    }
}

TEST_F(Animation, StopFinishesAPlainAnimationAndRestartsACyclingOne) {
    const auto plain = TAnimation::Create(500, 0, 0, 0, 0);
    plain->AddPhase(500);
    plain->Start();
    // Stop ends the whole animation, although its second phase has not begun.
    plain->Stop();
    EXPECT_EQ(plain->Finished, 1);
    EXPECT_EQ(plain->Active, 0);

    const auto cycling = TAnimation::Create(500, 0, 0, 1, 0);
    cycling->Start();
    PhaseEnds(*cycling, 5);
    // For a cycling animation Stop counts as the end of a pass: the counter goes from 95 back to
    // 100 and LoopCount rises to 1.
    cycling->Stop();
    EXPECT_EQ(cycling->Active, 1);
    EXPECT_EQ(cycling->Finished, 0);
    EXPECT_EQ(cycling->Counter, 100.0f);
    EXPECT_EQ(cycling->LoopCount, 1);
}

TEST_F(Animation, FramesStepUpwardsAndProperFramesRunBackwardsWhenReversed) {
    const struct {
        int reverse;
        int ticks;
        int frame;
        int proper;
    } cases[] = {
        {0, 0, 0, 0}, {0, 10, 1, 1}, {0, 39, 3, 3}, {0, 40, 3, 3}, // the counter at 0 gives 4, clamped
        {1, 0, 0, 3}, {1, 10, 1, 2}, {1, 39, 3, 0},
    };
    // Four frames over 40 ticks give 10 ticks to a frame. GetAnimFrame follows the time passed in
    // both directions, while GetAnimFrameProper follows the counter of a reversed animation
    // backwards, as 3 minus the frame.
    for (const auto& c : cases) {
        const auto animation = TAnimation::Create(200, 0, c.reverse, 0, 0);
        animation->Start();
        PhaseEnds(*animation, c.ticks);
        EXPECT_EQ(animation->GetAnimFrame(4), c.frame) << c.reverse << " " << c.ticks;
        EXPECT_EQ(animation->GetAnimFrameProper(4), c.proper) << c.reverse << " " << c.ticks;
    }
}

TEST_F(Animation, InsertPhaseShiftsLaterPhasesAndAFullTableStaysAsItIs) {
    const auto animation = TAnimation::Create(5, 0, 0, 0, 0);
    animation->AddPhase(10);
    // The phases of 1 and 2 ticks move up one place to make room for the 3 ticks at index 0.
    animation->InsertPhase(15, 0);
    EXPECT_EQ(animation->TotalPhases, 3);
    EXPECT_EQ(animation->Length[0], 3.0f);
    EXPECT_EQ(animation->Length[1], 1.0f);
    EXPECT_EQ(animation->Length[2], 2.0f);

    // With three phases, an index of 4 or of -1 is out of range and the call changes nothing.
    animation->InsertPhase(20, 4);
    animation->InsertPhase(20, -1);
    EXPECT_EQ(animation->TotalPhases, 3);
    while (animation->TotalPhases < TAnimation::MAX_PHASES) {
        animation->AddPhase(5);
    }
    animation->AddPhase(50);
    animation->InsertPhase(50, 0);
    EXPECT_EQ(animation->TotalPhases, TAnimation::MAX_PHASES);
    EXPECT_EQ(animation->Length[0], 3.0f);
}

TEST_F(Animation, InitRebuildsOnePhaseWithoutStoppingAndClearKeepsTheLengths) {
    const auto animation = TAnimation::Create(100, 0, 0, 0, 0);
    animation->AddPhase(100);
    animation->Start();
    PhaseEnds(*animation, 5);
    animation->Init(50, 1, 1, 1, 1);
    EXPECT_EQ(animation->Active, 1);
    // The counter keeps the 20 - 5 = 15 ticks it had left, although the new length is only 10.
    EXPECT_EQ(animation->Counter, 15.0f);
    EXPECT_EQ(animation->TotalPhases, 1);
    EXPECT_EQ(animation->OriginalReverse, 1);

    animation->Clear();
    EXPECT_EQ(animation->Active, 0);
    EXPECT_EQ(animation->Counter, 0.0f);
    EXPECT_EQ(animation->LeaveActive + animation->Reverse + animation->Cycle + animation->PingPong, 0);
    EXPECT_EQ(animation->Length[0], 10.0f);
    // The second length outlives both calls: Init only lowers TotalPhases, and Clear leaves the
    // lengths as they are.
    EXPECT_EQ(animation->Length[1], 20.0f);
}
