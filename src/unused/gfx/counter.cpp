/*
 * Counts a length in ticks down by Delta and reports the end once per run. Activate refills the
 * counter, Manage drains it, and Stop ends it with or without dropping the time left.
 */
#include "unused/gfx/counter.hpp"

#include "common/host_timing.hpp"
#include "common/numbers.hpp"
#include "common/tick_delta.hpp"

std::shared_ptr<TCounter> TCounter::Create(const int ms, const int activate) {
    auto counter = std::make_shared<TCounter>();
    counter->CounterLength = ccTrunc(HostTiming()->CalcAnimLength(ms));
    if (activate != 0) {
        counter->Activate();
    }
    return counter;
}

int TCounter::Activate() {
    Counter = float(CounterLength);
    Active = 1;
    return 0;
}

float TCounter::GetRatio() const {
    return Counter / float(CounterLength);
}

int TCounter::Manage() {
    // A counter that has run out stops here, so the 1 below is not repeated until Activate refills
    // it.
    if (Counter <= 0.0f) {
        return 0;
    }
    Counter -= Delta();
    if (Counter > 0.0f) {
        return 0;
    }
    // The reset removes any overshoot below zero.
    Stop(1);
    return 1;
}

int TCounter::Stop(const int reset) {
    if (reset != 0) {
        Counter = 0.0f;
    }
    Active = 0;
    return 0;
}
