/*
 * Calls a hook at a fixed interval until its count is used up, drifting by its own speed
 * meanwhile. Create sets the count and interval, and Manage, called once per tick, returns 0 while
 * running, 1 on the tick of the last call and -1 afterwards.
 */
#include "gfx/particle_generator.hpp"

#include "common/host_timing.hpp"
#include "common/tick_delta.hpp"

std::shared_ptr<TParticleGenerator> TParticleGenerator::Create(const float px, const float py, const int qty,
                                                               const float intervalMs, MakeParticleHook make,
                                                               const int data1, const int data2,
                                                               const int makeFirstNow) {
    auto generator = std::make_shared<TParticleGenerator>();
    generator->x = px;
    generator->y = py;
    // One is taken off for the particle made at once: 5 with makeFirstNow gives one here and 4 by
    // the interval.
    generator->Qty = qty - 1;
    generator->Interval = HostTiming()->CalcAnimLengthFromFloat(intervalMs);
    generator->IntervalCounter = generator->Interval;
    generator->MakeParticleFunction = std::move(make);
    generator->Data1 = data1;
    generator->Data2 = data2;
    // With nothing to make by the interval, the count would run below 0 and never finish.
    generator->Active = generator->Qty > 0 ? 1 : 0;
    if (makeFirstNow != 0 && generator->MakeParticleFunction) {
        generator->MakeParticleFunction(*generator);
    }
    return generator;
}

int TParticleGenerator::Manage() {
    if (Active == 0) {
        return -1;
    }
    x += dx * Delta();
    y += dy * Delta();
    // Keeps an interval of 0 from using up the whole count in one tick.
    if (IntervalCounter <= 0.0f) {
        return 0;
    }
    IntervalCounter -= Delta();
    // Catches up when a tick spans several intervals: interval 2 and a tick of 5 take the counter
    // to -3, then -1, then 1, for two calls.
    while (IntervalCounter <= 0.0f) {
        IntervalCounter += Interval;
        --Qty;
        if (MakeParticleFunction) {
            MakeParticleFunction(*this);
        }
        if (Qty <= 0) {
            Active = 0;
            return 1;
        }
    }
    return 0;
}
