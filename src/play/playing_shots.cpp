#include "common/logs.hpp"
#include "common/numbers.hpp"
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/playing.hpp"
#include "resources/globals.hpp"

#include <array>
#include <cmath>

// Where a shot marble comes to rest: against the first fully shown wall marble its box touches, on the
// nearest free spot of the packing around that marble.

namespace {

// A spot of the packing around a wall marble: along its row in half distances between neighbours, and
// across the rows in distances between rows.
struct TSpotOffset {
    int along;
    int across;
};

// Spots 1 to 6 in the order of the neighbour slots, for rows running across the screen (the mass slides
// up or down) and for rows running down it (the mass slides sideways).
constexpr std::array<TSpotOffset, 6> kSpotsInRows{{{-1, -1}, {1, -1}, {2, 0}, {1, 1}, {-1, 1}, {-2, 0}}};
constexpr std::array<TSpotOffset, 6> kSpotsInColumns{{{-1, -1}, {-2, 0}, {-1, 1}, {1, 1}, {2, 0}, {1, -1}}};

// The spot of the packing that a shot takes against a wall marble: the nearest free one, and the nearest
// one within reach, free or not, as the search met them; slot 0 for none.
struct TSnapSpot {
    int closerSlot = 0;
    int chosenSlot = 0;
    float x = 0.0f;
    float y = 0.0f;
};

// Spots whose numbers are further apart than neighbouring slots lie on opposite sides of the wall marble.
bool AreNeighbourSlots(const int a, const int b) {
    const int apart = std::abs(a - b);
    return apart <= 1 || apart == 5;
}

// The spots around the wall marble `hit` in slot order, each taken when it is nearer to the shot than any
// free spot before it and within five marbles; it is chosen when it is free: its slot in `hit` is empty
// and a marble there would touch no wall.
TSnapSpot FindSnapSpot(TPlaying& playing, const TBall& shot, const TBall& hit) {
    const bool rowsAcross = playing.ballMoveY != 0;
    const auto& offsets = rowsAcross ? kSpotsInRows : kSpotsInColumns;
    const float wide = float(globals()->BallDistanceWide);
    const float deep = float(globals()->BallDistanceDeep);
    TSnapSpot spot;
    float limit = float(5 * globals()->BallWidth);
    for (std::size_t index = 0; index < offsets.size(); ++index) {
        const float along = float(offsets[index].along) * wide;
        const float across = float(offsets[index].across) * deep;
        TBall probe;
        probe.x = hit.x + (rowsAcross ? along : across);
        probe.y = hit.y + (rowsAcross ? across : along);
        const float distance = std::hypot(probe.x - shot.x, probe.y - shot.y);
        if (std::isnan(distance) || distance >= limit) {
            continue;
        }
        const int slot = int(index) + 1;
        spot.closerSlot = slot;
        if (!hit.peers[index] && playing.CheckWallCrash(probe) == 0) {
            spot.chosenSlot = slot;
            spot.x = probe.x;
            spot.y = probe.y;
            limit = distance;
        }
    }
    return spot;
}

// The cannon lets go of the shot, which leaves its list of cannon marbles.
void ReleaseShot(TPlaying& playing, const std::shared_ptr<TBall>& shot) {
    if (playing.cannon->currentBall == shot) {
        playing.cannon->currentBall = nullptr;
    }
    playing.cannonBalls->Remove(shot);
}

// A shot with no spot near the marble it hit leaves the game.
void LoseShot(TPlaying& playing, const std::shared_ptr<TBall>& shot) {
    ReleaseShot(playing, shot);
    shot->state = TBall::BALL_STATE_DEAD;
}

// Whether a corner of the marble's box lies on a cannon tile.
bool CoversCannon(TPlaying& playing, const TBall& ball) {
    const int halfWidth = globals()->BallWidth / 2;
    const int halfHeight = globals()->BallHeight / 2;
    const float right = ball.x + float(halfWidth);
    const float left = ball.x - float(halfWidth);
    const float below = ball.y + float(halfHeight);
    const float above = ball.y - float(halfHeight);
    return playing.IsTileCannonScreen(ccTrunc(right), ccTrunc(below)) != 0 ||
           playing.IsTileCannonScreen(ccTrunc(right), ccTrunc(above)) != 0 ||
           playing.IsTileCannonScreen(ccTrunc(left), ccTrunc(below)) != 0 ||
           playing.IsTileCannonScreen(ccTrunc(left), ccTrunc(above)) != 0;
}

// The shot joins the marble mass at the spot and is matched; resting on the cannon without clearing
// anything, it leaves the cannon no room to shoot.
void SnapShot(TPlaying& playing, const std::shared_ptr<TBall>& shot, const TBall& hit, const float x,
              const float y) {
    shot->x = x;
    shot->y = y;
    shot->state = TBall::BALL_STATE_IN_WALL_QUEUE;
    shot->velocity = 0.0f;
    ReleaseShot(playing, shot);
    // Snapped while the mass slides, the shot finishes the slide with it.
    shot->leftToMove = hit.leftToMove;
    playing.levelBalls->Add(shot);
    if (playing.CheckForMatches(shot) == 0 && CoversCannon(playing, *shot)) {
        playing.StartDeadlock();
    }
}

} // namespace

int TPlaying::BallCollision(const int x1, const int y1, const int w1, const int h1, const int x2,
                            const int y2, const int w2, const int h2) {
    const float scale = globals()->ballCrashSizeMod;
    const int hw1 = ccTrunc(float(w1) * scale);
    const int hh1 = ccTrunc(float(h1) * scale);
    const int hw2 = ccTrunc(float(w2) * scale);
    const int hh2 = ccTrunc(float(h2) * scale);
    const auto inBox = [&](const int px, const int py) {
        return x2 - hw2 <= px && px <= x2 + hw2 && y2 - hh2 <= py && py <= y2 + hh2;
    };
    if (inBox(x1, y1)) {
        return 5;
    }
    if (inBox(x1 + hw1, y1 - hh1)) {
        return 1;
    }
    if (inBox(x1 + hw1, y1 + hh1)) {
        return 2;
    }
    if (inBox(x1 - hw1, y1 - hh1)) {
        return 3;
    }
    if (inBox(x1 - hw1, y1 + hh1)) {
        return 4;
    }
    return 0;
}

int TPlaying::IsBallCrash(const std::shared_ptr<TBall>& ball) {
    const TBallContact contact = FindBallContact(*ball);
    switch (contact.outcome) {
    case TBallContact::LOST:
        vPrint("IsBallCrash)= - No closest location - this should never happen");
        LoseShot(*this, ball);
        return 1;
    case TBallContact::TURNED:
        vPrint("IsBallCrash() - Error no location found");
        ball->angle = TBallContact::TurnedRound(ball->angle);
        return 1;
    case TBallContact::RESTS:
        SnapShot(*this, ball, *contact.touched, contact.x, contact.y);
        return 1;
    default:
        return 0;
    }
}

TBallContact TPlaying::FindBallContact(const TBall& ball) {
    // One wall marble may be passed over per call when the nearest spot lies across it from the free one,
    // so a shot grazing a marble's far side settles against the marble it really runs into.
    bool skipped = false;
    for (const std::shared_ptr<TBall>& hit : levelBalls->Elements()) {
        if (hit->visible < 1.0f || BallCollision(ccTrunc(ball.x), ccTrunc(ball.y), globals()->BallWidth,
                                                 globals()->BallHeight, ccTrunc(hit->x), ccTrunc(hit->y),
                                                 globals()->BallWidth, globals()->BallHeight) <= 0) {
            continue;
        }
        const TSnapSpot spot = FindSnapSpot(*this, ball, *hit);
        if (spot.closerSlot == 0) {
            return {TBallContact::LOST, hit};
        }
        if (spot.chosenSlot == 0) {
            return {TBallContact::TURNED, hit};
        }
        if (!AreNeighbourSlots(spot.closerSlot, spot.chosenSlot) && !skipped) {
            skipped = true;
            continue;
        }
        return {TBallContact::RESTS, hit, spot.x, spot.y};
    }
    return {};
}

float TBallContact::TurnedRound(const float angle) {
    return vlWrapAngle(angle - 180.0f);
}
