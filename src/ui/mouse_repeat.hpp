#pragma once

#include "ui/press_repeat.hpp"

#include <memory>

// Auto-repeat of held mouse buttons (any of the three), so that a held press clicks a button again and
// again.
class TMouseRepeat : public TPressRepeat {
public:
    // Delays in milliseconds: from the press to the first repeat, then between repeats.
    static std::unique_ptr<TMouseRepeat> Create(int initialDelay, int repeatDelay);

    TMouseRepeat() = default;
    TMouseRepeat(int initialDelay, int repeatDelay) : TPressRepeat(initialDelay, repeatDelay) {}

    // 1 on the tick of the press, 2 on each repeat, else 0.
    virtual int GetButton();
};
