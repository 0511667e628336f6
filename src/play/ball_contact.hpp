#pragma once

#include <memory>

class TBall;

// What touching the marble mass does to a flying marble, decided from the board without changing it: the
// contact test acts on it, and a forecast of a shot reads it.
struct TBallContact {
    static constexpr int NONE = 0;   // it touches no marble and flies on
    static constexpr int LOST = 1;   // the packing has no spot near the marble it touched
    static constexpr int TURNED = 2; // every spot near it is taken, so it turns round and flies on
    static constexpr int RESTS = 3;  // it comes to rest at (x, y), beside `touched`

    // The direction of a marble turned round, within -360..360.
    static float TurnedRound(float angle);

    int outcome = NONE;
    std::shared_ptr<TBall> touched;
    float x = 0.0f;
    float y = 0.0f;
};
