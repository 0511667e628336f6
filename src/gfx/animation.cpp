/*
 * Runs a counter through timed phases and decides at each phase end what follows. Init and
 * AddPhase turn milliseconds into ticks, Start sets the counter and the first phase, and Manage
 * then moves the counter by Delta. When the counter runs out, EndAnim steps to the next phase, and
 * after the last one EndPass loops, turns round or finishes. The ratio and frame getters only read
 * the counter and the current phase's length, so they can be called at any point between ticks.
 */
#include "gfx/animation.hpp"

#include "common/host_timing.hpp"
#include "common/numbers.hpp"
#include "common/tick_delta.hpp"

#include <algorithm>

namespace {

// The conversion happens when a phase is set up, and the result is stored; a later change in
// timing does not rescale existing phases.
float Ticks(const int ms) {
    return HostTiming()->CalcAnimLength(ms);
}

} // namespace

std::unique_ptr<TAnimation> TAnimation::Create(const int ms, const int leaveActive, const int reverse,
                                               const int cycle, const int pingPong) {
    auto animation = std::make_unique<TAnimation>();
    animation->Init(ms, leaveActive, reverse, cycle, pingPong);
    return animation;
}

int TAnimation::Init(const int ms, const int leaveActive, const int reverse, const int cycle,
                     const int pingPong) {
    Length[0] = Ticks(ms);
    CurrentPhase = 0;
    Finished = 0;
    TotalPhases = 1;
    Cycle = cycle;
    Direction = 1;
    LeaveActive = leaveActive;
    PingPong = pingPong;
    Reverse = reverse;
    OriginalReverse = reverse;
    LoopCount = 0;
    return 0;
}

int TAnimation::AddPhase(const int ms) {
    return InsertPhase(ms, TotalPhases);
}

int TAnimation::InsertPhase(const int ms, const int index) {
    if (TotalPhases < 0 || TotalPhases >= MAX_PHASES || index < 0 || index > TotalPhases) {
        return 0;
    }
    // The ranges overlap, so the copy runs from the back. Inserting at 1 among three phases moves
    // slot 2 to 3, then 1 to 2, and only then is slot 1 written.
    std::copy_backward(Length.begin() + index, Length.begin() + TotalPhases,
                       Length.begin() + TotalPhases + 1);
    Length[std::size_t(index)] = Ticks(ms);
    ++TotalPhases;
    return 0;
}

// A run always begins in phase 0, so a fresh down-count takes phase 0's length, whichever phase the
// animation stood on before.
int TAnimation::Start() {
    // A ping-pong run flips Reverse at each turn, so a restart has to bring back the direction
    // given to Init.
    if (PingPong == 1) {
        Reverse = OriginalReverse;
    }
    // A down-count still above 0 is kept: with a length of 10 and the counter at 4, Start goes on
    // from 4, whereas Reset zeroes the counter first and so gets 10.
    if (Reverse == 1) {
        Counter = 0.0f;
    } else if (Counter <= 0.0f) {
        Counter = PhaseLength(0);
    }
    Active = 1;
    CurrentPhase = 0;
    Finished = 0;
    Direction = 1;
    LoopCount = 0;
    return 0;
}

int TAnimation::Reset() {
    Counter = 0.0f;
    return Start();
}

// The two directions end differently: down ends on reaching 0, up only on passing the length. With
// length 3 and a delta of 1, a down-count ends in the third tick and an up-count in the fourth.
int TAnimation::Manage() {
    if (Active == 0) {
        return 0;
    }
    if (Reverse == 0) {
        Counter -= Delta();
        if (Counter > 0.0f) {
            return 0;
        }
    } else {
        Counter += Delta();
        if (Counter <= CurrentLength()) {
            return 0;
        }
    }
    EndAnim();
    return 1;
}

// Jumps to the last phase of the current direction, so that EndAnim steps over the edge and ends
// the pass. A cycling animation with passes left therefore goes on with its next pass.
int TAnimation::Stop() {
    CurrentPhase = Direction == 1 ? TotalPhases - 1 : 0;
    EndAnim();
    return 0;
}

int TAnimation::Clear() {
    Active = 0;
    LoopTotal = 0;
    Counter = 0.0f;
    CurrentPhase = 0;
    Finished = 0;
    TotalPhases = 1;
    Cycle = 0;
    Direction = 1;
    LeaveActive = 0;
    PingPong = 0;
    Reverse = 0;
    OriginalReverse = 0;
    LoopCount = 0;
    return 0;
}

int TAnimation::EndAnim() {
    CurrentPhase += Direction == 1 ? 1 : -1;
    const bool passEnded = Direction == 1 ? CurrentPhase == TotalPhases : CurrentPhase == -1;
    if (!passEnded) {
        // The new phase starts from its exact beginning; any overshoot of the old phase is
        // dropped.
        Counter = PhaseStartCounter();
        return 0;
    }
    return EndPass();
}

int TAnimation::EndPass() {
    ++LoopCount;
    // With LoopTotal 3, passes one and two go on and the third finishes. In a ping-pong the way
    // there and the way back count as separate passes.
    const bool goesOn = Cycle == 1 && !(LoopTotal > 0 && LoopCount == LoopTotal);
    if (goesOn && PingPong == 1) {
        TurnPingPong();
        return 0;
    }
    if (goesOn) {
        CurrentPhase = 0;
        Counter = PhaseStartCounter();
        return 0;
    }
    Finished = 1;
    if (LeaveActive == 1) {
        // The phase must be set before CurrentLength is read, because after an upward pass
        // CurrentPhase stands one past the last phase. Here Finished, not Active, tells that the
        // end was reached.
        CurrentPhase = TotalPhases - 1;
        Counter = Reverse == 0 ? 0.0f : CurrentLength();
    } else {
        Counter = 0.0f;
        CurrentPhase = 0;
        Active = 0;
    }
    return 1;
}

// The overshoot past the end of one pass becomes the start of the pass back.
void TAnimation::TurnPingPong() {
    // For a phase of length 10, a down-count ending at -0.5 turns into an up-count from 0.5, and
    // one ending upwards at 10.5 turns into a down-count from 9.5. The way back ends in phase 0,
    // hence its length in the second case.
    if (Direction == 1) {
        Counter = 0.0f - Counter;
        Reverse = 1;
        Direction = 0;
        CurrentPhase = TotalPhases - 1;
    } else {
        Counter = PhaseLength(0) - (Counter - PhaseLength(0));
        Reverse = 0;
        Direction = 1;
        CurrentPhase = 0;
    }
}

// The current phase's length is the divisor, so it must not be 0.
float TAnimation::GetRatio() const {
    return Counter / CurrentLength();
}

float TAnimation::GetRatioInv() const {
    return 1.0f - GetRatio();
}

float TAnimation::GetRatioSine() const {
    return float(ccSin(GetRatio() * 90.0));
}

float TAnimation::GetRatioInvSine() const {
    return float(ccSin(GetRatioInv() * 90.0));
}

float TAnimation::GetRatioSine180() const {
    return float(ccRatioToSine180(GetRatio()));
}

float TAnimation::GetRatioInvSine180() const {
    return float(ccRatioToSine180(GetRatioInv()));
}

int TAnimation::GetAnimFrame(const int frames) const {
    return ccCalcAnimFrame(Counter, ccTrunc(CurrentLength()), frames, Reverse);
}

int TAnimation::GetAnimFrameProper(const int frames) const {
    const int frame = GetAnimFrame(frames);
    // Mirrors the index within the set: of 8 frames, frame 2 becomes 5.
    return Reverse == 1 ? frames - 1 - frame : frame;
}

float TAnimation::PhaseLength(const int phase) const {
    return phase >= 0 && phase < MAX_PHASES ? Length[std::size_t(phase)] : 0.0f;
}
