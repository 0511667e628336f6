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
    bool Within(float dx, float dy) const;
    int Column(float x) const;
    int Row(float y) const;

    std::vector<TPoint> points_;
    float reach_;
    int firstColumn_ = 0;
    int firstRow_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::size_t> squareStart_; // where each square's points begin in byIndex_, row by row
    std::vector<std::size_t> byIndex_;     // the points' indices square by square, ascending within one
};
