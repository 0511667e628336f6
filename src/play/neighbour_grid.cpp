#include "play/neighbour_grid.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

TNeighbourGrid::TNeighbourGrid(const std::vector<TPoint>& points, const float reach)
    : points_(points), reach_(reach) {
    entries_.reserve(points_.size());
    for (std::size_t index = 0; index < points_.size(); ++index) {
        entries_.push_back({Square(points_[index].x), Square(points_[index].y), index});
    }
    std::ranges::sort(entries_, {},
                      [](const TEntry& entry) { return std::tuple(entry.column, entry.row, entry.index); });
}

void TNeighbourGrid::Near(const std::size_t index, std::vector<std::size_t>& found) const {
    found.clear();
    const TPoint& point = points_[index];
    const int column = Square(point.x);
    const int row = Square(point.y);
    for (int c = column - 1; c <= column + 1; ++c) {
        for (int r = row - 1; r <= row + 1; ++r) {
            const auto square =
                std::ranges::equal_range(entries_, std::pair(c, r), {}, [](const TEntry& entry) {
                    return std::pair(entry.column, entry.row);
                });
            for (const TEntry& entry : square) {
                const TPoint& other = points_[entry.index];
                if (entry.index != index && std::hypot(point.x - other.x, point.y - other.y) <= reach_) {
                    found.push_back(entry.index);
                }
            }
        }
    }
    std::ranges::sort(found);
}

int TNeighbourGrid::Square(const float coordinate) const {
    return int(std::floor(coordinate / reach_));
}
