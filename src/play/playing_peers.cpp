#include "common/logs.hpp"
#include "common/numbers.hpp"
#include "play/ball.hpp"
#include "play/neighbour_grid.hpp"
#include "play/playing.hpp"
#include "resources/globals.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

// The neighbours of the wall marbles. The slots are numbered clockwise from the upper left; which
// directions they take depends on the way the marble mass slides, so each orientation has its own table
// of direction windows. The windows leave gaps between them on purpose: the packing never puts a
// neighbour there, and the matching meets neighbours in slot order.

namespace {

// A window of directions in whole degrees, both bounds excluded, and the slot it selects.
struct TSlotWindow {
    int slot;
    int above;
    int below;
};

// The mass slides up or down: the direction from the neighbour to the marble.
constexpr std::array<TSlotWindow, 7> kVerticalWindows{{
    {1, 20, 80},
    {2, 100, 160},
    {3, 160, 181},
    {3, -181, -160},
    {4, -160, -100},
    {5, -70, -20},
    {6, -20, 20},
}};

// The mass slides left or right: the direction from the marble to the neighbour.
constexpr std::array<TSlotWindow, 6> kHorizontalWindows{{
    {1, -170, -120},
    {2, -100, -80},
    {3, -60, -20},
    {4, 20, 60},
    {5, 80, 100},
    {6, 130, 170},
}};

// The slot of the window holding the angle; 0 when it falls between the windows.
template <std::size_t N> int SlotOf(const std::array<TSlotWindow, N>& windows, const int angle) {
    const auto found = std::find_if(windows.begin(), windows.end(), [angle](const TSlotWindow& window) {
        return window.above < angle && angle < window.below;
    });
    return found == windows.end() ? 0 : found->slot;
}

std::string Position(const TBall& ball) {
    return std::to_string(ball.x) + ", " + std::to_string(ball.y);
}

} // namespace

std::shared_ptr<TBall> TPlaying::GetLevelBallAtPos(const int x, const int y) {
    const float halfWidth = float(globals()->BallWidth / 2);
    const float halfHeight = float(globals()->BallHeight / 2);
    const float px = float(x);
    const float py = float(y);
    for (const std::shared_ptr<TBall>& ball : levelBalls->Elements()) {
        if (ball->x - halfWidth < px && px < ball->x + halfWidth && ball->y - halfHeight < py &&
            py < ball->y + halfHeight) {
            return ball;
        }
    }
    return nullptr;
}

int TPlaying::UpdateBallPeers() {
    const float reach = float(std::max(globals()->BallWidth, globals()->BallHeight) + 1);
    std::vector<std::shared_ptr<TBall>> shown;
    std::vector<TNeighbourGrid::TPoint> points;
    for (const std::shared_ptr<TBall>& ball : levelBalls->Elements()) {
        ball->peers.fill(nullptr);
        ball->looseBallTag = 0;
        if (ball->visible > 0.0f) {
            shown.push_back(ball);
            points.push_back({ball->x, ball->y});
        }
    }
    // No slot names a marble that has left the mass any longer.
    departedBalls.clear();
    // Neighbours are offered in list order, as a later one in the same slot replaces an earlier one.
    const TNeighbourGrid grid(points, reach);
    std::vector<std::size_t> near;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        grid.Near(index, near);
        for (const std::size_t other : near) {
            BondPeers(shown[index], shown[other]);
        }
    }
    return 0;
}

int TPlaying::BondPeers(const std::shared_ptr<TBall>& ball, const std::shared_ptr<TBall>& other) {
    const bool vertical = ballMoveY != 0;
    const double dx = vertical ? ball->x - other->x : other->x - ball->x;
    const double dy = vertical ? ball->y - other->y : other->y - ball->y;
    const int angle = ccTrunc(ccATan2(dy, dx));
    const int slot = vertical ? SlotOf(kVerticalWindows, angle) : SlotOf(kHorizontalWindows, angle);
    if (slot == 0) {
        vPrint("Wrong angle: " + std::to_string(angle));
        vPrint("B: " + Position(*ball));
        vPrint("B2: " + Position(*other));
        return 0;
    }
    ball->peers[std::size_t(slot - 1)] = other.get();
    return 0;
}
