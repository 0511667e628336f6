#pragma once

#include "common/millisecond_clock.hpp"
#include "shell/tracking_var.hpp"

// An elapsed-time probe: the milliseconds one stretch of a main-loop pass took, and the most since the
// last Init, capped at the display limit.
class TDebugVar : public TTrackingVar {
public:
    explicit TDebugVar(MillisecondClock clock = GameMillisecs);

    // Begins a measurement; Current holds the start time until Calc.
    virtual int Start();
    // Ends the measurement begun by Start: Current becomes the elapsed milliseconds.
    virtual int Calc();

private:
    MillisecondClock Clock;
};
