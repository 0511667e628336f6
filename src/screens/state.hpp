#pragma once

// The screen-state flags that the in-game screen sets while its questions are answered.
class TState {
public:
    // Every flag 0.
    int ClearAll();
    // Every flag 0, then the state finished with the buttons off.
    int StartFinished();
    // The state running again with the buttons on.
    int StopFinished();

    int stateFinished = 0;
    int disableButtons = 0;
    int hasJustMadeSelection = 0;
    int IncreaseMusicAgain = 0;
};
