#pragma once

#include <memory>
#include <string>

class TLinePosition;

// A short text that floats up over the board after a scoring shot and fades out: the chain message in the
// middle of the screen, the combo message beside the cannon.
struct TStatsMessage {
    // One logic tick of a running message: moves it on, fades it by the move's remaining time and ends it
    // with its line. Returns 0.
    int Tick();

    std::shared_ptr<TLinePosition> position; // replaced at every start
    std::string text;
    int active = 0;     // 1 while it runs and is drawn
    int value = 0;      // the combo count it announces; 0 once it has ended
    float fader = 0.0f; // the text's alpha; above 1 it shows opaque, as the drawing layer clamps it
};
