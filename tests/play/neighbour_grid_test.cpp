/*
 * Checks the grid's answers against a plain comparison of every pair. For each of the 304 points,
 * Near must give the same indices as the helper: the point itself left out, a distance equal to
 * the reach counted in, and the indices ascending, since the vectors are compared element by
 * element. One result vector serves all the calls, so indices left over from an earlier point
 * would fail the comparison.
 */
#include "play/neighbour_grid.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

std::vector<std::size_t> EveryPointWithinReach(const std::vector<TNeighbourGrid::TPoint>& points,
                                               const std::size_t index, const float reach) {
    std::vector<std::size_t> found;
    for (std::size_t other = 0; other < points.size(); ++other) {
        const float dx = points[index].x - points[other].x;
        const float dy = points[index].y - points[other].y;
        if (other != index && std::hypot(dx, dy) <= reach) {
            found.push_back(other);
        }
    }
    return found;
}

} // namespace

TEST(NeighbourGrid, FindsWhatComparingEveryPairFindsInTheSameOrder) {
    constexpr float kReach = 33.0f;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-120.0f, 400.0f);
    std::vector<TNeighbourGrid::TPoint> points;
    for (int count = 0; count < 300; ++count) {
        points.push_back({coordinate(random), coordinate(random)});
    }
    // Points exactly at the reach and a hair beyond it, across square borders.
    points.push_back({0.0f, 0.0f});
    points.push_back({kReach, 0.0f});
    points.push_back({0.0f, std::nextafter(kReach, 100.0f)});
    // Since 0.6 and 0.8 are the sides of a right triangle with hypotenuse 1, this point, about
    // (-19.8, -26.4), lies at the reach from the origin diagonally, not along an axis.
    points.push_back({-kReach * 0.6f, -kReach * 0.8f});
    const TNeighbourGrid grid(points, kReach);
    std::vector<std::size_t> near;
    for (std::size_t index = 0; index < points.size(); ++index) {
        grid.Near(index, near);
        EXPECT_EQ(near, EveryPointWithinReach(points, index, kReach)) << index;
    }
}
