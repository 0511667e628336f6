#pragma once

// Flags of the in-game screen's state that the screen writes as its questions open and close; nothing in
// the game reads them back.
class TState {
public:
    // Every flag 0.
    int ClearAll();
    // ClearAll, then finished with the buttons disabled.
    int StartFinished();
    int StopFinished();

    int stateFinished = 0;
    int disableButtons = 0;
    int hasJustMadeSelection = 0;
    int IncreaseMusicAgain = 0;
};
