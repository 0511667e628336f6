/*
 * Feeds the key's held state to the inherited counter, which decides when it counts.
 */
#include "ui/key_repeat.hpp"

#include "common/input.hpp"

std::unique_ptr<TKeyRepeat> TKeyRepeat::Create(const int initialDelay, const int repeatDelay) {
    return std::make_unique<TKeyRepeat>(initialDelay, repeatDelay);
}

int TKeyRepeat::GetKey(const int key) {
    return Count(KeyDown(key) != 0, 1);
}
