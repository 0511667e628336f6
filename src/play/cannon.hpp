#pragma once

#include <memory>

class TBall;
class TPlaying;

// The cannon on the level's cannon tile: it aims at the pointer, refuses aims into the wall beside it,
// shoots the ready marble, swaps the two queued marbles and draws its base, ramps and barrel.
class TCannon {
public:
    static constexpr int CANNON_STATE_READY = 0;

    // Places the cannon on the tile's centre; the aim is kept.
    int Init(int tileX, int tileY, TPlaying* owner);
    // Aims, then shoots on a left click or swaps on a right click.
    int Logic();
    int SwapBalls();
    int CheckWrongAngle();
    int Shoot();
    // Ramps and barrel.
    int Draw();
    // Base and the back of the barrel.
    int DrawBase();

    float x = 0.0f; // centre of the cannon's tile
    float y = 0.0f;
    int isMoving = 0;
    int angle = 0; // degrees, 0 up, 90 right
    TPlaying* playing = nullptr;
    int state = CANNON_STATE_READY;
    std::shared_ptr<TBall> currentBall; // the marble that last became ready
    int isWrongAngle = 0;
};
