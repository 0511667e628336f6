/*
 * Switches the flags in groups: StartFinished clears all four before raising two, and StopFinished
 * lowers just those two.
 */
#include "screens/state.hpp"

int TState::ClearAll() {
    stateFinished = 0;
    disableButtons = 0;
    hasJustMadeSelection = 0;
    IncreaseMusicAgain = 0;
    return 0;
}

int TState::StartFinished() {
    ClearAll();
    stateFinished = 1;
    disableButtons = 1;
    hasJustMadeSelection = 0;
    return 0;
}

int TState::StopFinished() {
    stateFinished = 0;
    disableButtons = 0;
    return 0;
}
