/*
 * Keeps started countdowns and ticks them together; AddNew returns the very counter the list
 * holds, so the caller can follow it.
 */
#include "unused/gfx/counter_list.hpp"

std::shared_ptr<TCounter> TCounterList::AddNew(const int ms) {
    auto counter = TCounter::Create(ms, 1);
    Add(counter);
    return counter;
}

int TCounterList::Manage(const int remove) {
    for (const auto& counter : Elements()) {
        if (counter->Manage() == 1 && remove != 0) {
            Remove(counter);
        }
    }
    return 0;
}
