/*
 * Finds the neighbours of a point without testing every pair. The constructor sorts point indices
 * into one flat array ordered by square, with a table of where each square begins. Near then reads
 * a block of up to three by three squares from that array and leaves the exact distance test to
 * Within.
 */
#include "play/neighbour_grid.hpp"

#include <algorithm>
#include <cmath>

namespace {

// Far wider than the rounding of a square of floats.
constexpr float kRim = 1e-4f;

// Floor keeps squares equally wide across zero: with side 10, -3 lies in square -1 and 3 in square
// 0, where a bare cast would put both in 0. The side must not be 0.
int SquareOf(const float coordinate, const float side) {
    return int(std::floor(coordinate / side));
}

} // namespace

TNeighbourGrid::TNeighbourGrid(const std::vector<TPoint>& points, const float reach)
    : points_(points), reach_(reach) {
    // The minimum and maximum below need at least one point.
    if (points_.empty()) {
        return;
    }
    const auto [left, right] = std::ranges::minmax(points_, {}, &TPoint::x);
    const auto [top, bottom] = std::ranges::minmax(points_, {}, &TPoint::y);
    firstColumn_ = SquareOf(left.x, reach_);
    firstRow_ = SquareOf(top.y, reach_);
    columns_ = SquareOf(right.x, reach_) - firstColumn_ + 1;
    rows_ = SquareOf(bottom.y, reach_) - firstRow_ + 1;
    // A counting sort by square keeps the indices of one square in ascending order.
    squareStart_.assign(std::size_t(columns_ * rows_) + 1, 0);
    std::vector<std::size_t> squareOf(points_.size());
    for (std::size_t index = 0; index < points_.size(); ++index) {
        squareOf[index] = std::size_t(Row(points_[index].y) * columns_ + Column(points_[index].x));
        // Counting one entry ahead lets the running sum yield the starts: counts 2, 0, 3 become 0,
        // 2, 2, with 5 as the end of the last square.
        ++squareStart_[squareOf[index] + 1];
    }
    for (std::size_t square = 1; square < squareStart_.size(); ++square) {
        squareStart_[square] += squareStart_[square - 1];
    }
    byIndex_.resize(points_.size());
    // Filling advances a copy, because Near still needs the unmoved starts.
    std::vector<std::size_t> next(squareStart_.begin(), squareStart_.end() - 1);
    for (std::size_t index = 0; index < points_.size(); ++index) {
        byIndex_[next[squareOf[index]]++] = index;
    }
}

void TNeighbourGrid::Near(const std::size_t index, std::vector<std::size_t>& found) const {
    found.clear();
    const TPoint& point = points_[index];
    const int column = Column(point.x);
    const int row = Row(point.y);
    for (int r = std::max(row - 1, 0); r <= std::min(row + 1, rows_ - 1); ++r) {
        // Without this clamp, column -1 would name the last square of the row before.
        for (int c = std::max(column - 1, 0); c <= std::min(column + 1, columns_ - 1); ++c) {
            const std::size_t square = std::size_t(r * columns_ + c);
            for (std::size_t slot = squareStart_[square]; slot < squareStart_[square + 1]; ++slot) {
                const std::size_t other = byIndex_[slot];
                if (other != index && Within(point.x - points_[other].x, point.y - points_[other].y)) {
                    found.push_back(other);
                }
            }
        }
    }
    // Squares are visited row by row, so the indices ascend only within each square until sorted.
    std::ranges::sort(found);
}

bool TNeighbourGrid::Within(const float dx, const float dy) const {
    // The square of the distance settles all but the points at the very rim, where only the distance
    // itself gives the same answer as the marbles' own test.
    const float squared = dx * dx + dy * dy;
    const float reachSquared = reach_ * reach_;
    if (squared < reachSquared * (1.0f - kRim)) {
        return true;
    }
    if (squared > reachSquared * (1.0f + kRim)) {
        return false;
    }
    return std::hypot(dx, dy) <= reach_;
}

int TNeighbourGrid::Column(const float x) const {
    return SquareOf(x, reach_) - firstColumn_;
}

int TNeighbourGrid::Row(const float y) const {
    return SquareOf(y, reach_) - firstRow_;
}
