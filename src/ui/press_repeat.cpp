/*
 * Turns a held press into a row of reports by running two countdowns, one after the other.
 * LastState tells a new press from a held one; when the initial delay ends, it starts the repeat
 * interval, which then restarts itself until release clears both.
 */
#include "ui/press_repeat.hpp"

#include "common/host_timing.hpp"
#include "common/numbers.hpp"
#include "common/tick_delta.hpp"

TPressRepeat::TPressRepeat(const int initialDelay, const int repeatDelay)
    : InitialDelayLength(initialDelay), DelayLength(repeatDelay) {}

int TPressRepeat::ClearDelays() {
    InitialDelayCounter = 0.0f;
    DelayCounter = 0;
    return 0;
}

int TPressRepeat::Count(const bool down, const int repeatResult) {
    if (!down) {
        ClearDelays();
        LastState = 0;
        return 0;
    }
    int result = 0;
    if (LastState == 0) {
        InitialDelayCounter = HostTiming()->CalcAnimLength(InitialDelayLength);
        result = 1;
    } else if (InitialDelayCounter > 0.0f) {
        InitialDelayCounter -= Delta();
        if (InitialDelayCounter <= 0.0f) {
            InitialDelayCounter = 0.0f;
            DelayCounter = RepeatTicks();
            result = repeatResult;
        }
    } else if (DelayCounter > 0) {
        // From 6, a Delta of 1 gives 5, and a Delta of 0.5 gives 5.5, cut to 5 as well.
        DelayCounter = ccTrunc(float(DelayCounter) - Delta());
        if (DelayCounter <= 0) {
            DelayCounter = RepeatTicks();
            result = repeatResult;
        }
    }
    LastState = 1;
    return result;
}

int TPressRepeat::RepeatTicks() const {
    return ccTrunc(HostTiming()->CalcAnimLength(DelayLength));
}
