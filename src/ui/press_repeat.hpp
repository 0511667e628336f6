#pragma once

// The auto-repeat count shared by a held key and held mouse buttons, in the manner of a keyboard: a
// report on the tick of the press, one when the initial delay has run out, then one every interval while
// the press lasts. Delays are given in milliseconds and counted in logic ticks, so the owner asks once per
// logic tick; the counters only move when asked.
class TPressRepeat {
public:
    virtual ~TPressRepeat() = default;

    virtual int ClearDelays();

    int InitialDelayLength = 0;       // milliseconds from the first report to the second
    float InitialDelayCounter = 0.0f; // logic ticks left of the initial delay; 0 when not running
    int DelayLength = 0;              // milliseconds between two repeats
    int DelayCounter = 0;             // whole logic ticks left of the current interval; 0 when none runs
    int LastState = 0;                // 1 when the press was held at the previous call

protected:
    TPressRepeat() = default;
    TPressRepeat(int initialDelay, int repeatDelay);

    // One call's count: 0 nothing, 1 on the tick of the press, `repeatResult` on each repeat.
    int Count(bool down, int repeatResult);

private:
    // The interval in whole ticks; the truncation lets every tick of at most one Delta count one whole tick.
    int RepeatTicks() const;
};
