#pragma once

#include <memory>

class TBall;
class TPlaying;

// The cannon on the level's cannon tile: it aims at the pointer, refuses aims into the wall beside it,
// shoots the ready marble, swaps the two queued marbles and draws its base, ramps and barrel.
class TCannon {
public:
    static constexpr int CANNON_STATE_READY = 0;

    // The sides on which a wall beside the cannon can stand, in the order every rule tests them.
    static constexpr int SIDE_RIGHT = 0;
    static constexpr int SIDE_LEFT = 1;
    static constexpr int SIDE_BELOW = 2;
    static constexpr int SIDE_ABOVE = 3;
    static constexpr int NUM_SIDES = 4;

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

    // 1 when a wall tile stands on that side. The left probe looks two tiles over, not one: the levels
    // are laid out for it.
    int WallOnSide(int side) const;
    // The aim, 0 straight up and growing clockwise, that points from the cannon at the screen point.
    int AimAt(int pointX, int pointY) const;

    float x = 0.0f; // centre of the cannon's tile
    float y = 0.0f;
    int isMoving = 0;
    int angle = 0; // degrees, 0 up, 90 right
    TPlaying* playing = nullptr;
    int state = CANNON_STATE_READY;
    std::shared_ptr<TBall> currentBall; // the marble that last became ready
    int isWrongAngle = 0;
};
