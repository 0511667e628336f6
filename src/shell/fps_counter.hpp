#pragma once

#include "common/millisecond_clock.hpp"
#include "shell/tracking_var.hpp"

#include <string>

// Counts drawn frames per second: Current the latest rate, maximum the highest and minimum the lowest
// since the last Init.
class TFPSCounter : public TTrackingVar {
public:
    explicit TFPSCounter(MillisecondClock clock = GameMillisecs);

    // Restarts the count from now.
    int Init() override;
    // The label, then the latest and the lowest rate zero-padded to the display width.
    std::string GetDisplay() const override;
    // Counts one drawn frame; a period ends once a little over a second has passed since the last one.
    virtual int Calc();

    int counter = 0;   // frames counted since the last update
    int time = 0;      // the clock at the last update
    int framerate = 0; // frames counted in the last completed period
    int minimum = 999; // the lowest rate since the last Init

private:
    MillisecondClock Clock;
};
