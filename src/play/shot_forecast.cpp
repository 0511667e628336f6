#include "play/shot_forecast.hpp"

#include "common/numbers.hpp"
#include "common/screen_size.hpp"
#include "common/tick_delta.hpp"
#include "play/ball.hpp"
#include "play/ball_contact.hpp"
#include "play/cannon.hpp"
#include "play/playing.hpp"
#include "resources/globals.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Far beyond any flight: one ends at a wall contact once it has flown its time limit.
constexpr int GIVE_UP_TICKS = 100000;

// The neighbour slots and search marks of the marble mass, put back when it goes out of scope: the shot
// rebuilds them, and so must its forecast, or it would miss marbles shown since the last rebuild. The
// marbles that left the mass since then are kept with them, as the slots put back may name them.
class TKeptBonds {
public:
    explicit TKeptBonds(TPlaying& board) : board_(board), departed_(board.departedBalls) {
        for (const auto& ball : board.levelBalls->Elements()) {
            kept_.push_back({ball, ball->peers, ball->looseBallTag});
        }
    }
    ~TKeptBonds() {
        for (const TKept& kept : kept_) {
            kept.ball->peers = kept.peers;
            kept.ball->looseBallTag = kept.looseBallTag;
        }
        board_.departedBalls = departed_;
    }
    TKeptBonds(const TKeptBonds&) = delete;
    TKeptBonds& operator=(const TKeptBonds&) = delete;

private:
    struct TKept {
        std::shared_ptr<TBall> ball;
        std::array<TBall*, TBall::NUM_PEERS> peers;
        int looseBallTag;
    };
    TPlaying& board_;
    const std::vector<std::shared_ptr<TBall>> departed_;
    std::vector<TKept> kept_;
};

// Whole ticks for the forecast, the tick's own step put back after.
class TWholeTicks {
public:
    TWholeTicks() : saved_(std::exchange(Delta(), 1.0f)) {}
    ~TWholeTicks() { Delta() = saved_; }
    TWholeTicks(const TWholeTicks&) = delete;
    TWholeTicks& operator=(const TWholeTicks&) = delete;

private:
    float saved_;
};

// The places on the screen where a flying marble could touch a shown marble of the still mass. A flight
// spends most of its ticks in open space, and a player comparing aims asks for hundreds of flights, so the
// contact test runs only where the grid says a marble may be in reach.
class TReachGrid {
public:
    explicit TReachGrid(const TPlaying& board) : cells_(std::size_t(kColumns * kRows), 0) {
        const float reach = float(2 * Half(globals()->BallWidth) + 2);
        const float reachY = float(2 * Half(globals()->BallHeight) + 2);
        for (const auto& ball : board.levelBalls->Elements()) {
            if (ball->visible < 1.0f) {
                continue;
            }
            if (!std::isfinite(ball->x) || !std::isfinite(ball->y)) {
                everywhere_ = true;
                return;
            }
            Mark(ball->x - reach, ball->y - reachY, ball->x + reach, ball->y + reachY);
        }
    }

    // False only where no shown marble can be touched.
    bool MayTouch(const float x, const float y) const {
        // The comparisons fail for a point that is no number, which is answered with yes.
        const bool onGrid = x >= 0.0f && x < float(kColumns * kCell) && y >= 0.0f && y < float(kRows * kCell);
        return everywhere_ || !onGrid || cells_[std::size_t(int(y) / kCell * kColumns + int(x) / kCell)] != 0;
    }

private:
    static constexpr int kCell = 16;
    static constexpr int kColumns = ScreenWidth / kCell + 1;
    static constexpr int kRows = ScreenHeight / kCell + 1;

    // The contact test's half box of a marble of that size.
    static int Half(const int size) { return ccTrunc(float(size) * globals()->ballCrashSizeMod); }

    // Marks every cell the rectangle touches; off the grid, MayTouch answers yes anyway.
    void Mark(const float left, const float top, const float right, const float bottom) {
        const int fromColumn = Clamp(left, kColumns);
        const int toColumn = Clamp(right, kColumns);
        const int fromRow = Clamp(top, kRows);
        const int toRow = Clamp(bottom, kRows);
        for (int row = fromRow; row <= toRow; ++row) {
            for (int column = fromColumn; column <= toColumn; ++column) {
                cells_[std::size_t(row * kColumns + column)] = 1;
            }
        }
    }

    static int Clamp(const float at, const int count) {
        return at <= 0.0f ? 0 : int(std::min(at, float(count * kCell - 1))) / kCell;
    }

    std::vector<char> cells_;
    bool everywhere_ = false;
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
    const TReachGrid reach(board);
    for (int ticks = 1; ticks <= GIVE_UP_TICKS; ++ticks) {
        if (flyer.FlightStep() == 0) {
            if (flyer.state == TBall::BALL_STATE_DISSOLVE) {
                return Ended(TShotForecast::DISSOLVES, flyer, ticks);
            }
            continue;
        }
        if (!reach.MayTouch(flyer.x, flyer.y)) {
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
