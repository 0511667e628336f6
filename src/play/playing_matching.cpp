#include "common/host_sound.hpp"
#include "platform/random.hpp"
#include "play/ball.hpp"
#include "play/loose_ball_tag.hpp"
#include "play/playing.hpp"
#include "play/stats.hpp"
#include "resources/sound_bank.hpp"

#include <string>

// The clearing of a group of three or more marbles of one colour around a marble that has come to rest,
// with everything that thereby loses its hold on the ball wall, and the scoring and sounds of the shot.

namespace {

constexpr int kMinGroup = 3;
constexpr int kBigChain = 5;   // more marbles than this make a big chain
constexpr int kBigBreak = 4;   // more marbles than this break big
constexpr int kFlashDrop = 12; // more marbles than this flash the screen
constexpr int kFlashFrames = 6;
constexpr int kComboSound = 3; // clearing shots in a row beyond this cheer
constexpr float kFallSpeedX = 0.1f;
constexpr float kFallGravity = 0.02f;

// Walks the list over and over, also over what the walk itself appends, until a walk appends nothing.
template <typename Visit> void GrowingPasses(TPlaying::TBallList& list, Visit visit) {
    std::size_t before = 0;
    do {
        before = list.Count();
        for (const std::shared_ptr<TBall>& marble : list.Elements()) {
            visit(marble);
        }
    } while (list.Count() != before);
}

// Plays the sound effect of that name from the sound bank.
void PlayEffect(const std::string& name) {
    if (const auto sound = sounds()->Find(name)) {
        HostSound()->SoundPlayEffect(*sound);
    }
}

} // namespace

int TPlaying::CheckForMatches(const std::shared_ptr<TBall>& ball) {
    TBallList group;
    TBallList candidates;
    group.Add(ball);
    UpdateBallPeers();
    for (TBall* const peer : ball->peers) {
        if (peer && peer->ballColor == ball->ballColor) {
            group.Add(peer->shared_from_this());
        }
    }
    // The other colours beside the shot marble itself never become candidates: they touch the group
    // only where the shot marble now sits, so they hung on before the shot.
    GrowingPasses(group, [&](const std::shared_ptr<TBall>& member) {
        if (member == ball) {
            return;
        }
        for (TBall* const peer : member->peers) {
            if (!peer) {
                continue;
            }
            const std::shared_ptr<TBall> marble = peer->shared_from_this();
            if (peer->ballColor == ball->ballColor) {
                if (!group.Contains(marble)) {
                    group.Add(marble);
                }
            } else if (peer->looseBallTag >= 0) {
                candidates.Add(marble);
                peer->looseBallTag = LOOSE_TAG_CANDIDATE;
            }
        }
    });
    if (group.Count() < std::size_t(kMinGroup)) {
        stats->comboCounter = 0;
        return 0;
    }
    ClearGroup(group, candidates);
    ScoreClearingShot(*ball);
    return 1;
}

int TPlaying::DetachLooseBall(const std::shared_ptr<TBall>& ball) {
    levelBalls->Remove(ball);
    const float fallSpeedX = platform::GameRandom().Int(0, 1) == 1 ? -kFallSpeedX : kFallSpeedX;
    ball->state = TBall::BALL_STATE_FALLING;
    ball->fallGravity = kFallGravity;
    ball->fallVelX = fallSpeedX;
    // Off the mass a marble names no neighbours, which may leave the board before it does; the marbles
    // that still name it keep it until their slots are rebuilt.
    ball->peers.fill(nullptr);
    departedBalls.push_back(ball);
    if (!fallingBalls) {
        fallingBalls = std::make_unique<TBallList>();
    }
    fallingBalls->Add(ball);
    ++stats->looseBalls;
    ++stats->numBallsCleared;
    ++stats->chainCounter;
    return 0;
}

void TPlaying::ClearGroup(TBallList& group, TBallList& candidates) {
    doNotMOveUntilCorrectBallsHaveBeenRemoved = 0;
    stats->looseBalls = 0;
    if (!fallingBalls) {
        fallingBalls = std::make_unique<TBallList>();
    }
    for (const std::shared_ptr<TBall>& member : group.Elements()) {
        group.Remove(member);
        DetachLooseBall(member);
    }
    // Of candidates that touch each other one search serves them all; a candidate that touches a
    // searched one is left out, and every touching set keeps at least one searched candidate.
    for (const std::shared_ptr<TBall>& candidate : candidates.Elements()) {
        for (const std::shared_ptr<TBall>& other : candidates.Elements()) {
            for (const TBall* const peer : candidate->peers) {
                if (peer == other.get() && candidate->looseBallTag != LOOSE_TAG_UNSEARCHED) {
                    other->looseBallTag = LOOSE_TAG_UNSEARCHED;
                }
            }
        }
    }
    for (const std::shared_ptr<TBall>& candidate : candidates.Elements()) {
        if (candidate->looseBallTag != LOOSE_TAG_UNSEARCHED && FindWall(candidate) == 0) {
            candidate->looseBallTag = LOOSE_TAG_LOOSE;
        }
    }
    DetachLooseSets(candidates);
}

int TPlaying::DetachLooseSets(TBallList& candidates) {
    TBallList detached;
    // A loose marble takes every neighbour with it that is not falling yet.
    GrowingPasses(candidates, [&](const std::shared_ptr<TBall>& marble) {
        if (marble->looseBallTag != LOOSE_TAG_LOOSE) {
            return;
        }
        detached.Add(marble);
        marble->looseBallTag = LOOSE_TAG_COLLECTED;
        for (TBall* const peer : marble->peers) {
            if (peer && peer->looseBallTag != LOOSE_TAG_COLLECTED && peer->looseBallTag != LOOSE_TAG_LOOSE &&
                peer->state != TBall::BALL_STATE_FALLING) {
                peer->looseBallTag = LOOSE_TAG_LOOSE;
                candidates.Add(peer->shared_from_this());
            }
        }
    });
    for (const std::shared_ptr<TBall>& marble : detached.Elements()) {
        DetachLooseBall(marble);
    }
    return int(detached.Count());
}

void TPlaying::ScoreClearingShot(const TBall& ball) {
    ++stats->comboCounter;
    stats->comboMessage = nullptr; // the score record starts a fresh combo message
    stats->ComputeScoreForLooseBalls(-1, 1);
    if (ball.hasHitWall != 0) {
        stats->AddHitWallBonus();
    }
    const int dropped = stats->looseBalls;
    if (dropped > kBigChain) {
        PlayEffect("bigchain");
    }
    if (dropped > kFlashDrop) {
        drawFlash = kFlashFrames;
    }
    if (dropped > kBigBreak || levelBalls->IsEmpty()) {
        PlayEffect("bigbreak");
    }
    PlayEffect("hitball");
    if (stats->comboCounter > kComboSound) {
        PlayEffect("combo");
    }
}
