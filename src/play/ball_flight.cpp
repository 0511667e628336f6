#include "play/ball.hpp"

#include "common/logs.hpp"
#include "common/numbers.hpp"
#include "common/tick_delta.hpp"
#include "play/playing.hpp"
#include "play/wall_shape.hpp"
#include "resources/globals.hpp"

#include <array>
#include <string>

// The flight of a shot marble: a straight line that rebounds from the board's walls, read from the
// collision mask, with the wall tile's shape choosing between turning the horizontal or the vertical motion
// round. The levels were designed around the quirks kept here: the probe straight ahead is left out at an
// angle of exactly 0, and a rebound needs some travel since the last one.

namespace {

enum class TRebound { None, Side, Cap };

struct TProbe {
    int reachX; // in units of the probe distances below
    int reachY;
    bool diagonal;
};

// Straight probes first, then the diagonals; the first solid one is the hit.
constexpr std::array<TProbe, 8> kProbes{{
    {1, 0, false},
    {-1, 0, false},
    {0, 1, false},
    {0, -1, false},
    {1, 1, true},
    {1, -1, true},
    {-1, 1, true},
    {-1, -1, true},
}};

struct THit {
    bool found = false;
    int x = 0;
    int y = 0;
};

THit ProbeWalls(const TBall& ball) {
    const int straight = ccTrunc(float(globals()->BallWidth) * 0.3f);
    const int diagonal = ccTrunc(float(globals()->BallWidth) * 0.23f);
    for (std::size_t i = 0; i < kProbes.size(); ++i) {
        if (i == 0 && ball.angle == 0.0f) {
            continue;
        }
        const TProbe& probe = kProbes[i];
        const int reach = probe.diagonal ? diagonal : straight;
        const float px = ball.x + float(probe.reachX * reach);
        const float py = ball.y + float(probe.reachY * reach);
        if (ball.playing->IsMaskCrash(px, py) != 0) {
            return {true, ccTrunc(px), ccTrunc(py)};
        }
    }
    return {};
}

// The half of the board's diagonal through the hit tile's corner that the marble is in decides an outer
// corner's rebound when its direction does not.
bool InCornerTriangle(const TWallShape corner, const TBall& ball, const THit& hit) {
    const float tileW = float(globals()->TileWidth);
    const float tileH = float(globals()->TileHeight);
    const int tx = ccTrunc((float(hit.x - globals()->LevelStartX) - tileW * 0.5f) / tileW);
    const int ty = ccTrunc((float(hit.y - globals()->LevelStartY) + tileH * 0.5f) / tileH);
    const float cx = float(ccTrunc(float(tx) * tileW + float(globals()->LevelStartX) + tileW * 0.5f));
    const float cy = float(ccTrunc(float(ty) * tileH + float(globals()->LevelStartY) - tileH * 0.5f));
    switch (corner) {
    case TWallShape::CornerRightBelow:
        return vlIsInTriangle(ball.x, ball.y, cx, cy, cx, cy + 2 * tileH, cx + 2 * tileW, cy + 2 * tileH) !=
               0;
    case TWallShape::CornerRightAbove:
        return vlIsInTriangle(ball.x, ball.y, cx, cy - tileH, cx, cy + tileH, cx + 2 * tileW, cy - tileH) !=
               0;
    case TWallShape::CornerLeftBelow:
        return vlIsInTriangle(ball.x, ball.y, cx - tileW, cy, cx - tileW, cy + 2 * tileH, cx + tileW, cy) !=
               0;
    default: // open to the left and above
        return vlIsInTriangle(ball.x, ball.y, cx - tileW, cy - tileH, cx + tileW, cy + tileH, cx + tileW,
                              cy - tileH) != 0;
    }
}

TRebound CornerRebound(const TWallShape corner, const TBall& ball, const THit& hit) {
    const float a = ball.angle;
    switch (corner) {
    case TWallShape::CornerRightBelow:
        if (a > -90.0f) {
            return TRebound::Cap;
        }
        if (a > -270.0f && a < -180.0f) {
            return TRebound::Side;
        }
        return InCornerTriangle(corner, ball, hit) ? TRebound::Cap : TRebound::Side;
    case TWallShape::CornerRightAbove:
        if (a > -180.0f && a < -90.0f) {
            return TRebound::Side;
        }
        if (a > -360.0f && a < -270.0f) {
            return TRebound::Cap;
        }
        return InCornerTriangle(corner, ball, hit) ? TRebound::Cap : TRebound::Side;
    case TWallShape::CornerLeftBelow:
        if (a > -180.0f && a < -90.0f) {
            return TRebound::Cap;
        }
        if (a > -360.0f && a < -270.0f) {
            return TRebound::Side;
        }
        return InCornerTriangle(corner, ball, hit) ? TRebound::Side : TRebound::Cap;
    default: // open to the left and above
        if (a > -90.0f) {
            return TRebound::Side;
        }
        if (a > -270.0f && a < -180.0f) {
            return TRebound::Cap;
        }
        return InCornerTriangle(corner, ball, hit) ? TRebound::Cap : TRebound::Side;
    }
}

TRebound ChooseRebound(const TWallShape shape, const TBall& ball, const THit& hit) {
    switch (shape) {
    case TWallShape::CornerRightBelow:
    case TWallShape::CornerRightAbove:
    case TWallShape::CornerLeftBelow:
    case TWallShape::CornerLeftAbove:
        return CornerRebound(shape, ball, hit);
    case TWallShape::FaceLeft:
    case TWallShape::FaceRight:
        return TRebound::Side;
    case TWallShape::FaceAbove:
    case TWallShape::FaceBelow:
        return TRebound::Cap;
    default:
        return TRebound::None;
    }
}

// The mirrored direction, kept within -360..0.
float ReboundAngle(const TRebound rebound, const float angle) {
    float turned = rebound == TRebound::Cap ? angle + 360.0f : 360.0f + (angle + 180.0f);
    turned = vlWrapAngle(turned);
    return turned > 0.0f ? -turned : turned;
}

void Step(TBall& ball) {
    const double distance = double(ball.velocity * Delta());
    ball.speedx = float(ccCos(double(ball.angle)) * distance);
    ball.speedy = float(ccSin(double(ball.angle)) * distance);
    ball.x += ball.speedx;
    ball.y += ball.speedy;
}

void Rebound(TBall& ball, const THit& hit) {
    const TRebound rebound = ChooseRebound(ball.playing->GetWallType(hit.x, hit.y), ball, hit);
    if (rebound == TRebound::None) {
        return;
    }
    ball.angle = ReboundAngle(rebound, ball.angle);
    ball.x = ball.prevX;
    ball.y = ball.prevY;
    Step(ball);
    ball.travelledSinceLastCrash = 0.0f;
}

bool CentreOnBoard(const TBall& ball) {
    const float left = float(globals()->LevelStartX - globals()->TileWidth / 2);
    const float top = float(globals()->LevelStartY - globals()->TileHeight / 2);
    return ball.x >= left && ball.x < left + float(globals()->LevelWidth * globals()->TileWidth) &&
           ball.y >= top && ball.y < top + float(globals()->LevelHeight * globals()->TileHeight);
}

} // namespace

int TBall::LogicFlying() {
    if (FlightStep() != 0) {
        playing->IsBallCrash(shared_from_this());
    }
    return 0;
}

int TBall::FlightStep() {
    flyCounter += Delta();
    if (velocity <= 0.0f) {
        return 0;
    }
    prevX = x;
    prevY = y;
    Step(*this);
    travelledSinceLastCrash += velocity;
    const THit hit = ProbeWalls(*this);
    if (hit.found) {
        if (travelledSinceLastCrash >= BALL_TRAVEL_SINCE_CRASH_LIMIT) {
            Rebound(*this, hit);
        } else {
            vPrint("Travel check");
        }
        if (flyCounter > float(BALL_FLY_COUNTER_LIMIT)) {
            state = BALL_STATE_DISSOLVE;
            return 0;
        }
        hasHitWall = 1;
    }
    // A marble that found a gap in the walls would fly on for ever and hold the next shot back.
    if (!CentreOnBoard(*this)) {
        vPrint("Marble left the board at " + std::to_string(x) + ", " + std::to_string(y));
        state = BALL_STATE_DISSOLVE;
        return 0;
    }
    return 1;
}
