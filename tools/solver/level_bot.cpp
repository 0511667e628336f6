#include "solver/level_bot.hpp"

#include "common/numbers.hpp"
#include "common/screen_size.hpp"
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/playing.hpp"
#include "play/shot_forecast.hpp"
#include "resources/globals.hpp"
#include "solver/marble_mass.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

namespace solver {

namespace {

// The cannon's aims run from just past straight down, turning clockwise, to straight right.
constexpr int kFirstAim = -269;
constexpr int kLastAim = 90;

// Every aim that comes to rest at one place, or that is lost in one way.
struct TPlace {
    int outcome = TShotForecast::NO_SHOT;
    float x = 0.0f;
    float y = 0.0f;
    std::vector<int> aims; // ascending

    // The aim in the middle of the longest unbroken run of aims: the one that a small aiming error is least
    // likely to carry to another place.
    std::pair<int, int> SafestAim() const {
        int bestStart = 0;
        int bestLength = 0;
        for (std::size_t start = 0; start < aims.size();) {
            std::size_t end = start + 1;
            while (end < aims.size() && aims[end] == aims[end - 1] + 1) {
                ++end;
            }
            if (int(end - start) > bestLength) {
                bestLength = int(end - start);
                bestStart = int(start);
            }
            start = end;
        }
        return {aims[std::size_t(bestStart + bestLength / 2)], bestLength};
    }
};

// Aims sorted by where the ready marble would end: shots that rest at the same spot of the packing share a
// place, and shots that are lost share one place per way of being lost.
std::vector<TPlace> RestingPlaces(TPlaying& board) {
    std::map<std::tuple<int, int, int>, TPlace> places;
    for (int aim = kFirstAim; aim <= kLastAim; ++aim) {
        const TShotForecast forecast = vlForecastShot(board, aim);
        if (forecast.outcome == TShotForecast::NO_SHOT) {
            continue;
        }
        const bool rests = forecast.outcome == TShotForecast::RESTS;
        const auto key = std::make_tuple(forecast.outcome, rests ? int(std::lround(forecast.x)) : 0,
                                         rests ? int(std::lround(forecast.y)) : 0);
        TPlace& place = places[key];
        place.outcome = forecast.outcome;
        place.x = forecast.x;
        place.y = forecast.y;
        place.aims.push_back(aim);
    }
    std::vector<TPlace> list;
    for (auto& [key, place] : places) {
        list.push_back(std::move(place));
    }
    return list;
}

// Whether a marble resting at the point would cover the cannon's tile, which ends the level unless the
// marble clears a group.
bool CoversCannon(TPlaying& board, const float x, const float y) {
    const float halfWidth = float(globals()->BallWidth / 2);
    const float halfHeight = float(globals()->BallHeight / 2);
    for (const float dx : {-halfWidth, halfWidth}) {
        for (const float dy : {-halfHeight, halfHeight}) {
            if (board.IsTileCannonScreen(ccTrunc(x + dx), ccTrunc(y + dy)) != 0) {
                return true;
            }
        }
    }
    return false;
}

// The colour of the marble waiting behind the ready one, when the game would swap the two now.
std::optional<int> SwappableColour(const TPlaying& board) {
    const TPlaying::TBallList& queue = *board.cannonBalls;
    if (queue.Count() != 2 || queue.First()->state != TBall::BALL_STATE_READY_TO_FLY ||
        queue.Last()->state != TBall::BALL_STATE_IN_CANNON_WAITING) {
        return std::nullopt;
    }
    return queue.Last()->ballColor;
}

// Larger is better, compared in order.
using TRank = std::tuple<int, int, int, float, int>;

class TRanker {
public:
    TRanker(TPlaying& board, const LevelBot::Goal goal, const double aimingError)
        : board_(board), mass_(board), goal_(goal), spread_(2 * int(std::lround(aimingError)) + 1) {}

    TRank Rank(const TPlace& place, const int colour) const {
        const int run = place.SafestAim().second;
        if (place.outcome != TShotForecast::RESTS) {
            return {-1, 0, 0, 0.0f, run};
        }
        const TMarbleMass::TContact contact = mass_.Touching(place.x, place.y, colour);
        const bool clears = contact.joined >= 3;
        const int safe = clears || !CoversCannon(board_, place.x, place.y) ? 1 : 0;
        if (goal_ == LevelBot::Goal::Clear) {
            // Clear the most, else join the biggest group, and keep the mass near its wall.
            const int removed = clears ? contact.joined + mass_.Dropped(contact) : 0;
            return {safe, removed * 100 * std::min(run, spread_) / spread_, contact.joined, -Depth(place),
                    run};
        }
        // Never clear, lean on other colours only, and come as close to the cannon as possible.
        const int othersOnly = contact.groups.empty() && contact.others > 0 ? 1 : 0;
        return {clears ? 0 : 1, othersOnly, 0, -Distance(place, *board_.cannon), run};
    }

private:
    // How far the place lies from the ball wall, along the way the mass slides.
    float Depth(const TPlace& place) const {
        return place.x * float(board_.ballMoveX) + place.y * float(board_.ballMoveY);
    }

    static float Distance(const TPlace& place, const TCannon& cannon) {
        return std::hypot(place.x - cannon.x, place.y - cannon.y);
    }

    TPlaying& board_;
    TMarbleMass mass_;
    LevelBot::Goal goal_;
    int spread_; // the whole-degree aims an aiming error scatters a shot over
};

struct TBest {
    const TPlace* place = nullptr;
    TRank rank{};
};

TBest BestPlace(const std::vector<TPlace>& places, const TRanker& ranker, const int colour) {
    TBest best;
    for (const TPlace& place : places) {
        const TRank rank = ranker.Rank(place, colour);
        if (!best.place || rank > best.rank) {
            best = {&place, rank};
        }
    }
    return best;
}

} // namespace

std::optional<LevelBot::Choice> LevelBot::Choose(TPlaying& board) const {
    const std::vector<TPlace> places = RestingPlaces(board);
    if (places.empty()) {
        return std::nullopt;
    }
    const TRanker ranker(board, goal_, aimingError_);
    TBest best = BestPlace(places, ranker, board.cannon->currentBall->ballColor);
    bool swap = false;
    if (const std::optional<int> waiting = SwappableColour(board)) {
        if (const TBest other = BestPlace(places, ranker, *waiting); other.rank > best.rank) {
            best = other;
            swap = true;
        }
    }
    const int aim = best.place->SafestAim().first;
    const std::optional<Pointer> pointer = PointerFor(*board.cannon, aim);
    if (!pointer) {
        return std::nullopt;
    }
    return Choice{swap, aim, *pointer};
}

std::optional<LevelBot::Pointer> LevelBot::PointerFor(const TCannon& cannon, const int aim) {
    const double radians = double(aim) * 3.14159265358979 / 180.0;
    // Far out a pixel turns the aim least; the pointer stays on the screen.
    for (const float radius : {240.0f, 160.0f, 100.0f, 60.0f}) {
        const int x = ccTrunc(cannon.x + radius * float(std::sin(radians)));
        const int y = ccTrunc(cannon.y - radius * float(std::cos(radians)));
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) {
                const Pointer point{x + dx, y + dy};
                const bool onScreen =
                    point.x >= 0 && point.x < ScreenWidth && point.y >= 0 && point.y < ScreenHeight;
                if (onScreen && cannon.AimAt(point.x, point.y) == aim) {
                    return point;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace solver
