#include "play/shot_forecast.hpp"

#include "common/game_values.hpp"
#include "play/ball.hpp"
#include "play/ball_contact.hpp"
#include "play/cannon.hpp"
#include "play/playing.hpp"

#include <array>
#include <utility>
#include <vector>

namespace {

// Far beyond any flight: one ends at a wall contact once it has flown its time limit.
constexpr int GIVE_UP_TICKS = 100000;

// The neighbour slots and search marks of the marble mass, put back when it goes out of scope: the shot
// rebuilds them, and so must its forecast, or it would miss marbles shown since the last rebuild.
class TKeptBonds {
public:
    explicit TKeptBonds(const TPlaying& board) {
        for (const auto& ball : board.levelBalls->Elements()) {
            kept_.push_back({ball, ball->peers, ball->looseBallTag});
        }
    }
    ~TKeptBonds() {
        for (const TKept& kept : kept_) {
            kept.ball->peers = kept.peers;
            kept.ball->looseBallTag = kept.looseBallTag;
        }
    }
    TKeptBonds(const TKeptBonds&) = delete;
    TKeptBonds& operator=(const TKeptBonds&) = delete;

private:
    struct TKept {
        std::shared_ptr<TBall> ball;
        std::array<std::shared_ptr<TBall>, TBall::NUM_PEERS> peers;
        int looseBallTag;
    };
    std::vector<TKept> kept_;
};

// Whole ticks for the forecast, the tick's own step put back after.
class TWholeTicks {
public:
    TWholeTicks() : saved_(std::exchange(Delta, 1.0f)) {}
    ~TWholeTicks() { Delta = saved_; }
    TWholeTicks(const TWholeTicks&) = delete;
    TWholeTicks& operator=(const TWholeTicks&) = delete;

private:
    float saved_;
};

bool AimRefused(const TCannon& cannon, const int aim) {
    TCannon aimed = cannon;
    aimed.angle = aim;
    aimed.CheckWrongAngle();
    return aimed.isWrongAngle != 0;
}

TShotForecast Ended(const int outcome, const TBall& flyer, const int ticks,
                    std::shared_ptr<TBall> touched = nullptr) {
    return {outcome, flyer.x, flyer.y, std::move(touched), ticks};
}

} // namespace

TShotForecast vlForecastShot(TPlaying& board, const int aim) {
    const std::shared_ptr<TBall>& ready = board.cannon->currentBall;
    if (!ready || ready->state != TBall::BALL_STATE_READY_TO_FLY || AimRefused(*board.cannon, aim)) {
        return {};
    }
    const TKeptBonds keptBonds(board);
    const TWholeTicks wholeTicks;
    board.UpdateBallPeers();
    TBall flyer;
    flyer.playing = &board;
    flyer.x = ready->x;
    flyer.y = ready->y;
    flyer.ballColor = ready->ballColor;
    flyer.Launch(float(aim));
    for (int ticks = 1; ticks <= GIVE_UP_TICKS; ++ticks) {
        if (flyer.FlightStep() == 0) {
            if (flyer.state == TBall::BALL_STATE_DISSOLVE) {
                return Ended(TShotForecast::DISSOLVES, flyer, ticks);
            }
            continue;
        }
        const TBallContact contact = board.FindBallContact(flyer);
        switch (contact.outcome) {
        case TBallContact::RESTS:
            return {TShotForecast::RESTS, contact.x, contact.y, contact.touched, ticks};
        case TBallContact::LOST:
            return Ended(TShotForecast::LOST, flyer, ticks, contact.touched);
        case TBallContact::TURNED:
            flyer.angle = TBallContact::TurnedRound(flyer.angle);
            break;
        default:
            break;
        }
    }
    return Ended(TShotForecast::FLIES_ON, flyer, GIVE_UP_TICKS);
}
