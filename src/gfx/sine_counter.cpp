/*
 * Steps an angle by its speed and the tick's length, holds it to its range and leaves its sine in
 * ratio for the caller to read.
 */
#include "gfx/sine_counter.hpp"

#include "common/numbers.hpp"
#include "common/tick_delta.hpp"

std::unique_ptr<TSineCounter> TSineCounter::Create(const float start, const float end, const float speed,
                                                   const int runOnce) {
    auto counter = std::make_unique<TSineCounter>();
    counter->Init(start, end, speed, runOnce);
    return counter;
}

int TSineCounter::Init(const float start, const float end, const float speed, const int runOnce) {
    StartPoint = start;
    EndPoint = end;
    Speed = speed;
    RunOnce = runOnce;
    Counter = start;
    // Stays 0 until the first Manage or SetCounter, whatever the start angle.
    ratio = 0.0f;
    return 0;
}

int TSineCounter::Manage() {
    if (Active == 0) {
        return 0;
    }
    Counter += Speed * Delta();
    if (Counter >= EndPoint) {
        if (RunOnce == 1) {
            Counter = EndPoint;
            Active = 0;
        } else {
            // Moving back by the whole range keeps the overshoot: 363 in a range of 0 to 360
            // becomes 3. One step must therefore be shorter than the range.
            Counter -= EndPoint - StartPoint;
        }
    } else if (Counter < StartPoint) {
        if (RunOnce == 1) {
            Counter = StartPoint;
            Active = 0;
        } else {
            Counter += EndPoint - StartPoint;
        }
    }
    ratio = float(ccSin(Counter));
    return 1;
}

int TSineCounter::SetCounter(const float angle) {
    Counter = angle;
    ratio = float(ccSin(Counter));
    return 0;
}
