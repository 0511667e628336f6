#pragma once

#include <cstddef>
#include <vector>

// Points filed by the square of side `reach` they lie in, so that the points within reach of one are looked
// for among the nine squares around it instead of among all of them.
class TNeighbourGrid {
public:
    struct TPoint {
        float x = 0.0f;
        float y = 0.0f;
    };

    TNeighbourGrid(const std::vector<TPoint>& points, float reach);

    // The indices of the points within reach of point `index` (itself left out), in ascending order.
    void Near(std::size_t index, std::vector<std::size_t>& found) const;

private:
    struct TEntry {
        int column = 0;
        int row = 0;
        std::size_t index = 0;
    };

    int Square(float coordinate) const;

    std::vector<TPoint> points_;
    float reach_;
    std::vector<TEntry> entries_; // by column, row and index
};
