#include "play/cannon.hpp"

#include "play/ball.hpp"
#include "play/playing.hpp"

int TCannon::Init(const int tileX, const int tileY, TPlaying* owner) {
    playing = owner;
    x = float(TPlaying::TileAnchorX(tileX));
    y = float(TPlaying::TileAnchorY(tileY));
    currentBall.reset();
    isWrongAngle = 0;
    return 0;
}
