#pragma once

#include "common/numbers.hpp"
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/playing.hpp"
#include "play/shot_forecast.hpp"
#include "resources/globals.hpp"

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

// A player for whole-level runs: it forecasts where the ready marble would rest for every whole-degree aim
// the cannon allows, picks the aim its goal likes best and finds the pointer position that gives that aim.
// `Clear` looks for groups of three or more; `Clog` only ever rests marbles against other colours, as
// close to the cannon as it can.
class LevelBot {
public:
    enum class Goal { Clear, Clog };

    struct Choice {
        int aim = 0;
        int pointerX = 0;
        int pointerY = 0;
    };

    explicit LevelBot(const Goal goal) : goal_(goal) {}

    // The best aim for the ready marble with a pointer position for it; none when no aim can be shot.
    std::optional<Choice> Choose(TPlaying& board) const {
        const TMass mass(board);
        const int colour = board.cannon->currentBall->ballColor;
        std::optional<Choice> best;
        TRank bestRank{};
        for (int aim = -179; aim <= 180; ++aim) {
            const TShotForecast forecast = vlForecastShot(board, aim);
            if (forecast.outcome == TShotForecast::NO_SHOT) {
                continue;
            }
            const TRank rank = Rank(mass, forecast, colour);
            if (!best || rank > bestRank) {
                best = Pointer(*board.cannon, aim);
                bestRank = rank;
            }
        }
        return best;
    }

private:
    // Larger is better, compared in order.
    using TRank = std::tuple<int, int, float>;

    // The marble mass as groups of touching marbles of one colour.
    struct TMass {
        explicit TMass(const TPlaying& board) {
            for (const std::shared_ptr<TBall>& ball : board.levelBalls->Elements()) {
                marbles.push_back({ball->x, ball->y, ball->ballColor});
            }
            group.assign(marbles.size(), -1);
            for (std::size_t start = 0; start < marbles.size(); ++start) {
                if (group[start] < 0) {
                    Fill(start, int(size.size()));
                }
            }
        }

        // The groups of the colour that a marble resting at (x, y) would touch, and the other colours'
        // marbles it would touch.
        std::pair<std::set<int>, int> Touching(const float x, const float y, const int colour) const {
            std::set<int> groups;
            int others = 0;
            for (std::size_t i = 0; i < marbles.size(); ++i) {
                if (!Touch(marbles[i].x, marbles[i].y, x, y)) {
                    continue;
                }
                if (marbles[i].colour == colour) {
                    groups.insert(group[i]);
                } else {
                    ++others;
                }
            }
            return {groups, others};
        }

        struct TMarble {
            float x;
            float y;
            int colour;
        };
        std::vector<TMarble> marbles;
        std::vector<int> group;
        std::vector<int> size; // by group

    private:
        void Fill(const std::size_t start, const int id) {
            size.push_back(0);
            std::vector<std::size_t> open{start};
            group[start] = id;
            while (!open.empty()) {
                const std::size_t at = open.back();
                open.pop_back();
                ++size.back();
                for (std::size_t i = 0; i < marbles.size(); ++i) {
                    if (group[i] < 0 && marbles[i].colour == marbles[at].colour &&
                        Touch(marbles[i].x, marbles[i].y, marbles[at].x, marbles[at].y)) {
                        group[i] = id;
                        open.push_back(i);
                    }
                }
            }
        }
    };

    // Neighbours of the packing lie one marble apart; the next ring is well beyond the margin.
    static bool Touch(const float x1, const float y1, const float x2, const float y2) {
        const float reach = float(globals->BallWidth) * 1.25f;
        return std::hypot(x1 - x2, y1 - y2) <= reach;
    }

    TRank Rank(const TMass& mass, const TShotForecast& forecast, const int colour) const {
        if (forecast.outcome != TShotForecast::RESTS) {
            return {-1, 0, 0.0f};
        }
        const auto [groups, others] = mass.Touching(forecast.x, forecast.y, colour);
        int joined = 1;
        for (const int id : groups) {
            joined += mass.size[std::size_t(id)];
        }
        const int clears = joined >= 3 ? 1 : 0;
        if (goal_ == Goal::Clear) {
            // Clear the most, else join the biggest group, and keep the mass high up.
            return {clears, joined, -forecast.y};
        }
        // Never clear, lean on other colours only, and come as close to the cannon as possible.
        const int othersOnly = groups.empty() && others > 0 ? 1 : 0;
        return {1 - clears, othersOnly, forecast.y};
    }

    // A pointer position near a circle round the cannon for which the cannon's own aiming gives `aim`; the
    // circle's point itself when none nearby does (the run checks the aim of every shot).
    static Choice Pointer(const TCannon& cannon, const int aim) {
        constexpr float radius = 200.0f;
        const double radians = double(aim) * 3.14159265358979 / 180.0;
        const int x = ccTrunc(cannon.x + radius * float(std::sin(radians)));
        const int y = ccTrunc(cannon.y - radius * float(std::cos(radians)));
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) {
                if (cannon.AimAt(x + dx, y + dy) == aim) {
                    return {aim, x + dx, y + dy};
                }
            }
        }
        return {aim, x, y};
    }

    Goal goal_;
};
