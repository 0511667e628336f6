#pragma once

#include "platform/containers.hpp"
#include "unused/gfx/counter.hpp"

#include <memory>

// Runs many countdowns at once, in the order they were added.
class TCounterList : public platform::List<TCounter> {
public:
    // A started counter of ms milliseconds at the end of the list.
    std::shared_ptr<TCounter> AddNew(int ms);
    // One logic tick of every counter; with `remove` set, those that ran out in it leave the list.
    int Manage(int remove);
};
