#pragma once

// How long things last in the running game: durations in logic ticks and the logic scheduler's measurement.
class THostTiming {
public:
    virtual ~THostTiming() = default;

    // Logic ticks that ms milliseconds last at the current game speed; not rounded.
    virtual float CalcAnimLength(int ms) const = 0;
    virtual float CalcAnimLengthFromFloat(float ms) const = 0;
    // Restarts the logic scheduler's measurement, so that time spent building a dialog or a screen is
    // not caught up as logic ticks.
    virtual void ResetLogicScheduler() = 0;
};

// The running game's timing; null before start-up makes the game object.
THostTiming* HostTiming();
