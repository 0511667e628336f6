#pragma once

#include <memory>
#include <string>

class TLinePosition;

// A text that floats up over the board and fades out: the chain and the combo message.
struct TStatsMessage {
    std::shared_ptr<TLinePosition> position; // a new path at every start
    std::string text;
    int active = 0;     // 1 while it runs and is drawn
    int value = 0;      // the combo count the combo message announces
    float fader = 0.0f; // alpha; above 1.0 is drawn opaque
};
