/*
 * Takes a snapshot of the shown marbles and answers what a new marble would join and bring down.
 * The constructor links marbles that touch and floods those links into one-colour groups; Touching
 * reports the groups next to a point, and Dropped takes that report to find what loses its hold.
 * Group ids mean something only within the object that made them.
 */
#include "solver/marble_mass.hpp"

#include "common/numbers.hpp"
#include "play/ball.hpp"
#include "play/playing.hpp"
#include "resources/globals.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace solver {

namespace {

// The probes by which the game finds a marble hanging on the ball wall: a tile away on each side, leaning
// towards +x and +y.
bool OnBallWall(TPlaying& board, const TBall& ball) {
    constexpr float shift = 10.0f;
    const float tileWidth = float(globals()->TileWidth);
    const float tileHeight = float(globals()->TileHeight);
    const auto probe = [&board](const float px, const float py) {
        return board.IsTileBallWallScreen(ccTrunc(px), ccTrunc(py)) != 0;
    };
    // The shift is added on both sides, so with tiles 30 wide the probes lie at +40 and -20.
    return probe(ball.x + tileWidth + shift, ball.y) || probe(ball.x - tileWidth + shift, ball.y) ||
           probe(ball.x, ball.y + tileHeight + shift) || probe(ball.x, ball.y - tileHeight + shift);
}

} // namespace

TMarbleMass::TMarbleMass(TPlaying& board) {
    for (const std::shared_ptr<TBall>& ball : board.levelBalls->Elements()) {
        if (ball->visible > 0.0f) {
            marbles_.push_back(
                {ball->x, ball->y, ball->ballColor, ball->visible < 1.0f || OnBallWall(board, *ball)});
        }
    }
    touching_.resize(marbles_.size());
    for (std::size_t a = 0; a < marbles_.size(); ++a) {
        for (std::size_t b = a + 1; b < marbles_.size(); ++b) {
            if (Touch(marbles_[a].x, marbles_[a].y, marbles_[b].x, marbles_[b].y)) {
                touching_[a].push_back(b);
                touching_[b].push_back(a);
            }
        }
    }
    // -1 marks a marble without a group; each new id is the next index of size_, which Group then
    // appends.
    group_.assign(marbles_.size(), -1);
    for (std::size_t start = 0; start < marbles_.size(); ++start) {
        if (group_[start] < 0) {
            Group(start, int(size_.size()));
        }
    }
}

TMarbleMass::TContact TMarbleMass::Touching(const float x, const float y, const int colour) const {
    TContact contact;
    for (std::size_t i = 0; i < marbles_.size(); ++i) {
        if (!Touch(marbles_[i].x, marbles_[i].y, x, y)) {
            continue;
        }
        if (marbles_[i].colour == colour) {
            contact.groups.insert(group_[i]);
        } else {
            ++contact.others;
        }
    }
    for (const int id : contact.groups) {
        // Groups of 2 and 3 make 6 with the new marble; the set keeps a group touched at two
        // marbles from counting twice.
        contact.joined += size_[std::size_t(id)];
    }
    return contact;
}

// Spreads out from the holding marbles through touching ones of any colour and counts those not
// reached. In a chain wall-A-B-C with B cleared, A is reached and C is not, so the result is 1.
int TMarbleMass::Dropped(const TContact& contact) const {
    std::vector<char> reached(marbles_.size(), 0);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < marbles_.size(); ++i) {
        if (contact.groups.contains(group_[i])) {
            reached[i] = 1; // cleared, so it holds nothing up
        } else if (marbles_[i].holds) {
            reached[i] = 1;
            open.push_back(i);
        }
    }
    while (!open.empty()) {
        const std::size_t at = open.back();
        open.pop_back();
        for (const std::size_t next : touching_[at]) {
            if (!reached[next]) {
                // Marked when queued, so no marble is queued twice.
                reached[next] = 1;
                open.push_back(next);
            }
        }
    }
    return int(std::count(reached.begin(), reached.end(), 0));
}

// Neighbours of the packing lie one marble apart; the next ring is well beyond the margin.
bool TMarbleMass::Touch(const float x1, const float y1, const float x2, const float y2) {
    // With a width of 32 the reach is 40: a neighbour at 32 touches, a marble at 55 does not.
    const float reach = float(globals()->BallWidth) * 1.25f;
    return std::hypot(x1 - x2, y1 - y2) <= reach;
}

// The id must equal the length of size_ on entry, because the marbles are counted into its last
// entry.
void TMarbleMass::Group(const std::size_t start, const int id) {
    size_.push_back(0);
    std::vector<std::size_t> open{start};
    group_[start] = id;
    while (!open.empty()) {
        const std::size_t at = open.back();
        open.pop_back();
        ++size_.back();
        for (const std::size_t next : touching_[at]) {
            if (group_[next] < 0 && marbles_[next].colour == marbles_[at].colour) {
                group_[next] = id;
                open.push_back(next);
            }
        }
    }
}

} // namespace solver
