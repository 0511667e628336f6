#pragma once

#include "common/millisecond_clock.hpp"
#include "shell/tracking_var.hpp"

#include <vector>

class TGame;

// Turns the time between main-loop passes into a count of fixed-length logic ticks (200 a second),
// and keeps the milliseconds per tick that every timed effect converts with.
class TFixedRateLogic : public TTrackingVar {
public:
    explicit TFixedRateLogic(MillisecondClock clock = GameMillisecs);

    // Restarts the measurement from now, so that the time before it is never caught up with ticks.
    int Init() override;
    // Makes the ring of elapsed-time samples for the average, all 0.
    int Create();
    // Milliseconds per tick from the rate in force.
    int CalcMS();
    int SetThreshold(int threshold);
    // Measures one pass: sets NumTicks (whole and fractional ticks due), Current and maximum. Before that,
    // a window the player has moved makes the game object store its new window and client coordinates.
    int Calc(TGame& game);
    // Sets the global step of the next tick.
    int SetDelta(float delta);
    // Sets the normal and the current rate; the milliseconds per tick follow at the next CalcMS.
    int SetDefaultFramerate(int framerate);
    // Empties the average.
    int HistoryClear();

    int FramerateDefault = 200;         // logic ticks per second at normal speed
    float Framerate = 200.0f;           // logic ticks per second in force
    double LastTime = 0;                // the clock at the previous measurement
    double TmpMS = 0;                   // milliseconds counted for the current pass, after clamping
    double NumTicks = 0;                // ticks due in the current pass, whole part and fraction
    double LastNumTicks = 0;            // NumTicks of the previous pass
    float MS = 0;                       // milliseconds per tick
    float DeltaMultiplier = 1.0f;       // factor on every step written to Delta
    float FullDelta = 0;                // the last step given to SetDelta, before the factor
    int Threshold = 50;                 // the most milliseconds counted for one pass
    int JitterCorrection = 1;           // ticks come from the averaged elapsed time
    int HistorySize = 1;                // samples in the average, grows to the ring's capacity
    int HistorySizeMax = 50;            // capacity of the ring that Create makes
    std::vector<int> History;           // ring of elapsed-time samples in milliseconds
    int HistoryCounter = 0;             // ring position of the next sample
    int First = 0;                      // passes still to run before samples enter the ring
    int FirstMax = 5;                   // value Init gives to First
    int IgnoreHistoryOnSpeedChange = 1; // with vertical sync, a sample far off the average is used as is

private:
    // Feeds the ring (once the first passes after Init are over) and returns the time to count with.
    double AveragedTime();
    double TicksFor(double averaged, int vsync) const;

    MillisecondClock Clock;
};
