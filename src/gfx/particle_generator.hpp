#pragma once

#include <functional>
#include <memory>

// An emitter that moves on its own and calls a particle-making hook at a fixed interval until it has made
// its quantity.
class TParticleGenerator {
public:
    // Makes one particle, reading the generator's position and data.
    using MakeParticleHook = std::function<int(TParticleGenerator&)>;

    virtual ~TParticleGenerator() = default;

    // `qty` particles in all, one every `intervalMs`; with `makeFirstNow` set the first comes at once,
    // otherwise that one is never made. A generator left with nothing to make by the interval is inactive.
    static std::shared_ptr<TParticleGenerator> Create(float px, float py, int qty, float intervalMs,
                                                      MakeParticleHook make, int data1, int data2,
                                                      int makeFirstNow);

    // One logic tick: -1 while inactive, 1 in the tick that made the last particle, else 0. A long tick
    // can make several particles.
    virtual int Manage();

    int Active = 1;
    float x = 0.0f;
    float y = 0.0f;
    float dx = 0.0f; // pixels per tick
    float dy = 0.0f;
    int Qty = 0;                  // particles still to make by the interval
    float Interval = 0.0f;        // ticks between particles
    float IntervalCounter = 0.0f; // ticks to the next one; at 0 or below the interval stands still
    MakeParticleHook MakeParticleFunction;
    int Data1 = 0; // free for the hook
    int Data2 = 0;
};
