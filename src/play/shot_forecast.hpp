#pragma once

#include <memory>

class TBall;
class TPlaying;

// Where the ready marble would end if it were shot at an aim now, for comparing aims: a copy of it flies
// through the board by the flight's and the contact test's own code, in whole ticks, with the marble mass
// standing still, and the board is left exactly as it was.
struct TShotForecast {
    static constexpr int NO_SHOT = 0;   // no marble is ready, or the aim points into a wall beside the cannon
    static constexpr int RESTS = 1;     // it comes to rest at (x, y), beside `touched`
    static constexpr int LOST = 2;      // it touches `touched` where the packing has no spot near
    static constexpr int DISSOLVES = 3; // it flies too long, or leaves the board, and dissolves at (x, y)
    static constexpr int FLIES_ON = 4;  // still flying when the forecast gave up: the marble has no speed

    int outcome = NO_SHOT;
    float x = 0.0f;
    float y = 0.0f;
    std::shared_ptr<TBall> touched;
    int ticks = 0; // of flight, the tick of the shot included
};

// The forecast of a shot of the board's ready marble with the cannon's aim `aim` (degrees, 0 up).
TShotForecast vlForecastShot(TPlaying& board, int aim);
