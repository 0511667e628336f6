#include "platform/cpu_coverage.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace platform {

namespace {

// A share as a byte. The sums of a pixel cut from boxes of other sizes differ in their last bits, and a
// share such as a half, which whole coordinates often give, must not round one way in one box and the other
// in another: the share is first rounded to far finer steps than a byte's.
std::uint8_t Byte(double share) {
    constexpr int kBits = 20;
    const auto steps = std::uint32_t(std::min(std::abs(share), 1.0) * double(1 << kBits) + 0.5);
    return std::uint8_t((steps * 255u + (1u << (kBits - 1))) >> kBits);
}

struct Corner {
    double x;
    double y;
};

Corner CornerOf(const pixman_point_fixed_t& point, const PixelBox& box) {
    return {pixman_fixed_to_double(point.x) - box.left, pixman_fixed_to_double(point.y) - box.top};
}

// The signed area that the edges leave to the right of each pixel's left side, row by row: summed along a
// row it is the coverage of each pixel. An edge going down adds, one going up takes away, so the edges of a
// shape walked round add its area; where shapes walked the same way overlap, their areas add.
class Accumulator {
public:
    Accumulator(int width, int height)
        : width_(width), height_(height), stride_(std::size_t(width) + 2),
          cells_(Cleared(stride_ * std::size_t(height))), touched_(std::size_t(height)) {}
    Accumulator(const Accumulator&) = delete;
    Accumulator& operator=(const Accumulator&) = delete;

    ~Accumulator() {
        // Edges touch few of the cells: only those go back to zero for the next mask.
        for (std::size_t y = 0; y < touched_.size(); ++y)
            if (touched_[y].first <= touched_[y].last)
                std::fill(&cells_[y * stride_ + std::size_t(touched_[y].first)],
                          &cells_[y * stride_ + std::size_t(touched_[y].last)] + 1, 0.0);
    }

    void AddEdge(const Corner& from, const Corner& to) {
        // Beyond the box's sides an edge counts only for the coverage it carries into the box: cut at a side,
        // the part outside runs along it.
        for (const double side : {0.0, double(width_)}) {
            if ((from.x < side && to.x > side) || (from.x > side && to.x < side)) {
                const Corner cut{side, from.y + (to.y - from.y) * (side - from.x) / (to.x - from.x)};
                AddEdge(from, cut);
                AddEdge(cut, to);
                return;
            }
        }
        AddWithin({Column(from.x), from.y}, {Column(to.x), to.y});
    }

    void WriteInto(pixman_image_t* mask) const {
        auto* bytes = reinterpret_cast<std::uint8_t*>(pixman_image_get_data(mask));
        const int stride = pixman_image_get_stride(mask);
        for (int y = 0; y < height_; ++y) {
            const Touched& touched = touched_[std::size_t(y)];
            if (touched.first > touched.last)
                continue;
            // Left of the first cell an edge touched the mask stays clear; right of the last, the share
            // reached there holds to the end of the row.
            const double* cell = &cells_[std::size_t(y) * stride_];
            std::uint8_t* out = bytes + std::ptrdiff_t(y) * stride;
            const int last = std::min(touched.last, width_ - 1);
            double sum = 0.0;
            std::uint8_t share = 0;
            for (int x = touched.first; x <= last; ++x) {
                // Inside a shape no edge adds anything, and the share stays.
                if (cell[x] != 0.0) {
                    sum += cell[x];
                    share = Byte(sum);
                }
                out[x] = share;
            }
            std::fill(out + last + 1, out + width_, share);
        }
    }

private:
    // Cells all zero, of the one store the masks of a frame share: a mask is made over every box of the
    // sight each frame, and clearing a whole box's cells cost more than adding its edges.
    static std::span<double> Cleared(std::size_t count) {
        thread_local std::vector<double> store;
        if (store.size() < count)
            store.resize(count, 0.0);
        return {store.data(), count};
    }

    double Column(double x) const { return std::clamp(x, 0.0, double(width_)); }

    // An edge within the box's columns, through each row it crosses.
    void AddWithin(Corner from, Corner to) {
        if (from.y == to.y)
            return;
        const double direction = from.y < to.y ? 1.0 : -1.0;
        if (from.y > to.y)
            std::swap(from, to);
        const double slope = (to.x - from.x) / (to.y - from.y);
        // Each row's ends from the edge's own start, so that a pixel comes out alike in every box that holds
        // it.
        const auto at = [&](double y) { return Column(from.x + (y - from.y) * slope); };
        const int bottomRow = std::min(int(std::ceil(to.y)), height_);
        for (int y = std::max(int(std::floor(from.y)), 0); y < bottomRow; ++y) {
            const double top = std::max(double(y), from.y);
            const double bottom = std::min(double(y + 1), to.y);
            const auto [first, last] =
                AddInRow(&cells_[std::size_t(y) * stride_], at(top), at(bottom), (bottom - top) * direction);
            Touched& touched = touched_[std::size_t(y)];
            touched.first = std::min(touched.first, first);
            touched.last = std::max(touched.last, last);
        }
    }

    // The part of an edge within one row, from column x to next, `height` of the row high (signed); the
    // first and last cells it touched.
    static std::pair<int, int> AddInRow(double* row, double x, double next, double height) {
        const double left = std::min(x, next), right = std::max(x, next);
        const double leftFloor = std::floor(left);
        const int first = int(leftFloor);
        const double rightCeil = std::ceil(right);
        const int last = int(rightCeil);
        if (last <= first + 1) {
            // Within one pixel: the share right of the edge's middle.
            const double middle = 0.5 * (x + next) - leftFloor;
            row[first] += height - height * middle;
            row[first + 1] += height * middle;
            return {first, first + 1};
        }
        // Across pixels: the area of the triangle the edge cuts from the first and last, even steps between.
        const double step = 1.0 / (right - left);
        const double leftPart = left - leftFloor;
        const double firstArea = 0.5 * step * (1.0 - leftPart) * (1.0 - leftPart);
        const double rightPart = right - rightCeil + 1.0;
        const double lastArea = 0.5 * step * rightPart * rightPart;
        row[first] += height * firstArea;
        if (last == first + 2) {
            row[first + 1] += height * (1.0 - firstArea - lastArea);
        } else {
            const double secondArea = step * (1.5 - leftPart);
            row[first + 1] += height * (secondArea - firstArea);
            for (int column = first + 2; column < last - 1; ++column)
                row[column] += height * step;
            const double beforeLast = secondArea + double(last - first - 3) * step;
            row[last - 1] += height * (1.0 - beforeLast - lastArea);
        }
        row[last] += height * lastArea;
        return {first, last};
    }

    // The cells of a row that edges reached.
    struct Touched {
        int first = INT_MAX;
        int last = -1;
    };

    int width_;
    int height_;
    std::size_t stride_; // one cell more on each row than pixels, for an edge on the box's right side
    std::span<double> cells_;
    std::vector<Touched> touched_;
};

} // namespace

PixmanImage CoverageMask(std::span<const pixman_triangle_t> triangles, const PixelBox& box) {
    PixmanImage mask(pixman_image_create_bits(PIXMAN_a8, box.Width(), box.Height(), nullptr, 0));
    if (!mask)
        throw std::bad_alloc();
    Accumulator cells(box.Width(), box.Height());
    for (const pixman_triangle_t& triangle : triangles) {
        const Corner a = CornerOf(triangle.p1, box);
        Corner b = CornerOf(triangle.p2, box);
        Corner c = CornerOf(triangle.p3, box);
        // Each walked round the same way, so that overlapping triangles add.
        if ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y) < 0.0)
            std::swap(b, c);
        cells.AddEdge(a, b);
        cells.AddEdge(b, c);
        cells.AddEdge(c, a);
    }
    cells.WriteInto(mask.get());
    return mask;
}

} // namespace platform
