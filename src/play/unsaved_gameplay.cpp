/*
 * Holds the hook and tests it first, because an empty std::function would throw
 * std::bad_function_call.
 */
#include "play/unsaved_gameplay.hpp"

#include <stdexcept>

std::function<void(int unsaved)> SetUnsavedGameplay;

void MarkUnsavedGameplay(const int unsaved) {
    if (!SetUnsavedGameplay) {
        throw std::logic_error("SetUnsavedGameplay is not wired to the player profiles");
    }
    SetUnsavedGameplay(unsaved);
}
