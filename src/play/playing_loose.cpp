#include "common/numbers.hpp"
#include "play/ball.hpp"
#include "play/loose_ball_tag.hpp"
#include "play/playing.hpp"
#include "play/stats.hpp"
#include "play/vl_queue.hpp"
#include "resources/globals.hpp"

// Whether a marble still hangs from the ball wall through a chain of touching marbles, and the fall of
// every set that does not. The probes lean 10 pixels towards +x and +y on both sides, and the marble a
// search starts from looks exactly one tile down: levels are laid out for these probes.

namespace {

constexpr float kProbeShift = 10.0f;

// Whether a probe point of the marble lies on a ball-wall tile.
bool HasWallContact(TPlaying& playing, const TBall& ball, const bool searchStart) {
    const float tileWidth = float(globals()->TileWidth);
    const float tileHeight = float(globals()->TileHeight);
    const float downShift = searchStart ? 0.0f : kProbeShift;
    const auto onBallWall = [&playing](const float px, const float py) {
        return playing.IsTileBallWallScreen(ccTrunc(px), ccTrunc(py)) != 0;
    };
    return onBallWall(ball.x + tileWidth + kProbeShift, ball.y) ||
           onBallWall(ball.x - tileWidth + kProbeShift, ball.y) ||
           onBallWall(ball.x, ball.y + tileHeight + downShift) ||
           onBallWall(ball.x, ball.y - tileHeight + kProbeShift);
}

} // namespace

int TPlaying::FindWall(const std::shared_ptr<TBall>& ball) {
    VLQueue<TBall> queue;
    for (const std::shared_ptr<TBall>& marble : levelBalls->Elements()) {
        if (marble->looseBallTag == LOOSE_TAG_VISITED) {
            marble->looseBallTag = LOOSE_TAG_NONE;
        }
    }
    ball->looseBallTag = LOOSE_TAG_VISITED;
    queue.Push(ball.get());
    if (HasWallContact(*this, *ball, true)) {
        return 1;
    }
    while (queue.count > 0) {
        const TBall* const marble = queue.GetFirst();
        queue.DeleteFirst();
        for (TBall* const peer : marble->peers) {
            if (!peer || peer->looseBallTag == LOOSE_TAG_VISITED ||
                peer->state == TBall::BALL_STATE_FALLING) {
                continue;
            }
            peer->looseBallTag = LOOSE_TAG_VISITED;
            queue.Push(peer);
            if (HasWallContact(*this, *peer, false)) {
                return 1;
            }
        }
    }
    return 0;
}

int TPlaying::CheckForLooseBalls() {
    UpdateBallPeers();
    TBallList candidates;
    if (!fallingBalls) {
        fallingBalls = std::make_unique<TBallList>();
    }
    // Partly shown marbles are passed through by the searches but start none.
    for (const std::shared_ptr<TBall>& marble : levelBalls->Elements()) {
        if (marble->visible == 1.0f && FindWall(marble) == 0) {
            marble->looseBallTag = LOOSE_TAG_LOOSE;
            candidates.Add(marble);
        }
    }
    stats->ComputeScoreForLooseBalls(DetachLooseSets(candidates), 0);
    return 0;
}
