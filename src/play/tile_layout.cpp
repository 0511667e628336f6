#include "play/tile_layout.hpp"

#include "play/play_images.hpp"
#include "play/tile_code.hpp"
#include "resources/vl_image.hpp"

#include <cstddef>
#include <iterator>
#include <tuple>

namespace {

using TPicture = std::shared_ptr<VLImage> TPlayImages::*;

// Which neighbours of a plain wall must be open for its edge picture; the first row that fits wins, so a
// wall open on two sides reads as a corner piece and one open all round as the bottom-right corner.
struct TEdgeRow {
    bool left;
    bool right;
    bool above;
    bool below;
    TPicture picture;
};

constexpr TEdgeRow kEdgeRows[] = {
    {false, true, false, true, &TPlayImages::levelWallBottomRight},
    {false, true, true, false, &TPlayImages::levelWallTopRight},
    {true, false, false, true, &TPlayImages::levelWallBottomLeft},
    {true, false, true, false, &TPlayImages::levelWallTopLeft},
    {true, false, false, false, &TPlayImages::levelWallLeft},
    {false, true, false, false, &TPlayImages::levelWallRight},
    {false, false, true, false, &TPlayImages::levelWallTop},
    {false, false, false, true, &TPlayImages::levelWallBottom},
};

// An inner corner fills the notch where the wall runs on sideways (dx) and up or down (dy) but the cell
// between those two arms is open.
struct TInnerCorner {
    int dx;
    int dy;
    TPicture picture;
};

constexpr TInnerCorner kInnerCorners[] = {
    {-1, 1, &TPlayImages::levelCornerBottomLeft},
    {1, -1, &TPlayImages::levelCornerTopRight},
    {1, 1, &TPlayImages::levelCornerBottomRight},
    {-1, -1, &TPlayImages::levelCornerTopLeft},
};

// A wall has no floor of its own: the screen's background shows through it.
bool HasFloor(const int code) {
    return code == TILE_FREE || IsCannonTile(code);
}

// A wall shows its edge towards open board and the standing cannon, as the free-tile query counts them.
bool IsOpenToEdges(const int code) {
    return code == TILE_FREE || code == TILE_CANNON;
}

} // namespace

int TTileLayout::CodeAt(const TGrid& grid, const int columns, const int rows, const int column,
                        const int row) {
    if (column < 0 || row < 0 || column >= columns || row >= rows || std::size_t(column) >= grid.size() ||
        std::size_t(row) >= grid[std::size_t(column)].size()) {
        return 0;
    }
    return grid[std::size_t(column)][std::size_t(row)];
}

void TTileLayout::AddCellPieces(const TGrid& grid, const TSizes& sizes, const int column, const int row,
                                std::vector<TTilePiece>& pieces) {
    const int code = CodeAt(grid, sizes.columns, sizes.rows, column, row);
    const int x = sizes.AnchorX(column);
    const int y = sizes.AnchorY(row);
    if (HasFloor(code)) {
        pieces.push_back({&TPlayImages::levelFree, x, y});
    }
    if (!IsWallTile(code)) {
        return;
    }
    const auto at = [&](const int dx, const int dy) {
        return CodeAt(grid, sizes.columns, sizes.rows, column + dx, row + dy);
    };
    if (!IsBallWallTile(code)) {
        const bool left = IsOpenToEdges(at(-1, 0));
        const bool right = IsOpenToEdges(at(1, 0));
        const bool above = IsOpenToEdges(at(0, -1));
        const bool below = IsOpenToEdges(at(0, 1));
        for (const TEdgeRow& edge : kEdgeRows) {
            if ((!edge.left || left) && (!edge.right || right) && (!edge.above || above) &&
                (!edge.below || below)) {
                pieces.push_back({edge.picture, x, y});
                break;
            }
        }
    }
    for (const TInnerCorner& corner : kInnerCorners) {
        if (IsWallTile(at(corner.dx, 0)) && IsWallTile(at(0, corner.dy)) &&
            !IsWallTile(at(corner.dx, corner.dy))) {
            pieces.push_back({corner.picture, x, y});
        }
    }
}

const std::vector<TTilePiece>& TTileLayout::Pieces(const TGrid& grid, const TSizes& sizes) {
    if (made_ && sizes == sizes_ && grid == grid_) {
        return pieces_;
    }
    pieces_.clear();
    for (int row = 0; row < sizes.rows; ++row) {
        for (int column = 0; column < sizes.columns; ++column) {
            AddCellPieces(grid, sizes, column, row, pieces_);
        }
    }
    grid_ = grid;
    sizes_ = sizes;
    made_ = true;
    ++timesMade_;
    return pieces_;
}

static_assert(std::tuple_size_v<decltype(TTileLayout::TLook::pictures)> ==
              1 + std::size(kEdgeRows) + std::size(kInnerCorners));

TTileLayout::TLook TTileLayout::Look(const TPlayImages& images) const {
    TLook look{timesMade_, {}};
    std::size_t next = 0;
    const auto note = [&](const TPicture picture) {
        const std::shared_ptr<VLImage>& image = images.*picture;
        look.pictures.at(next++) = image ? image->Stamp() : 0;
    };
    note(&TPlayImages::levelFree);
    for (const TEdgeRow& edge : kEdgeRows) {
        note(edge.picture);
    }
    for (const TInnerCorner& corner : kInnerCorners) {
        note(corner.picture);
    }
    return look;
}
