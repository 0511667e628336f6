#pragma once

#include "ui/press_repeat.hpp"

#include <memory>

// Auto-repeat of one held key, given by its code at each call; the list box steps its rows with it.
class TKeyRepeat : public TPressRepeat {
public:
    // Delays in milliseconds: from the press to the first repeat, then between repeats.
    static std::unique_ptr<TKeyRepeat> Create(int initialDelay, int repeatDelay);

    TKeyRepeat() = default;
    TKeyRepeat(int initialDelay, int repeatDelay) : TPressRepeat(initialDelay, repeatDelay) {}

    // 1 when the key counts as pressed on this tick (its press or a repeat), else 0.
    virtual int GetKey(int key);
};
