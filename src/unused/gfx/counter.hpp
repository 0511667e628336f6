#pragma once

#include <memory>

// A countdown over a duration in logic ticks with the share of it still to run.
class TCounter {
public:
    virtual ~TCounter() = default;

    // A counter of ms milliseconds, started when `activate` is non-zero.
    static std::shared_ptr<TCounter> Create(int ms, int activate);

    virtual int Activate();
    // 1.0 at the start, 0.0 at the end.
    virtual float GetRatio() const;
    // One logic tick while time is left, whatever Active says; 1 in the tick in which it runs out.
    virtual int Manage();
    // A non-zero reset also drops the time left.
    virtual int Stop(int reset);

    int Active = 0;
    float Counter = 0.0f; // ticks left
    int CounterLength = 1000;
};
