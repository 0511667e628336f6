#pragma once

#include <memory>

// An angle in degrees that moves by Speed x Delta each logic tick between two ends, wrapping round or
// stopping once; its sine drives the pulses of glows and warnings.
class TSineCounter {
public:
    static std::unique_ptr<TSineCounter> Create(float start, float end, float speed, int runOnce);

    // Takes the range, speed and run-once flag and puts the angle at the start; Active is not touched.
    int Init(float start, float end, float speed, int runOnce);
    // One logic tick; 0 while inactive, else 1.
    int Manage();
    int SetCounter(float angle);

    int Active = 1;
    float Counter = 0.0f; // degrees
    float Speed = 1.0f;   // degrees per logic tick; below 0 counts down
    float StartPoint = 0.0f;
    float EndPoint = 360.0f;
    float ratio = 0.0f; // sine of Counter, -1..1
    int RunOnce = 0;    // 1: stop at an end of the range instead of wrapping round
};
