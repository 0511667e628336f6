#include "play/play_images.hpp"
#include "play/playing.hpp"
#include "play/tile_code.hpp"
#include "resources/globals.hpp"
#include "resources/vl_image.hpp"

#include <array>
#include <cstddef>
#include <memory>

// The pictures of one grid cell: the floor of an open or cannon tile, and on a wall the edge that faces
// the open board and the inner corners where two wall arms meet. A wall has no floor of its own: the
// screen's background shows through it.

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

void DrawPicture(const std::shared_ptr<VLImage>& picture, const int x, const int y) {
    if (picture) {
        picture->Draw(float(x), float(y));
    }
}

bool HasFloor(const int code) {
    return code == TILE_FREE || IsCannonTile(code);
}

// A wall shows its edge towards open board and the standing cannon, as the free-tile query counts them.
bool IsOpenToEdges(const int code) {
    return code == TILE_FREE || code == TILE_CANNON;
}

} // namespace

int TPlaying::DrawTile(const int x, const int y) {
    const VLGlobals& sizes = *globals();
    const auto codeAt = [&](const int column, const int row) {
        return TileIn(level, sizes.LevelWidth, sizes.LevelHeight, column, row);
    };
    const int code = codeAt(x, y);
    const int px = TileAnchorX(x);
    const int py = TileAnchorY(y);
    if (HasFloor(code)) {
        DrawPicture(playImages->levelFree, px, py);
    }
    if (!IsWallTile(code)) {
        return 0;
    }
    // Every wall of the grid is drawn each frame: the codes around it are read once, not once a question.
    std::array<std::array<int, 3>, 3> around{};
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            around[std::size_t(dx + 1)][std::size_t(dy + 1)] = codeAt(x + dx, y + dy);
        }
    }
    const auto at = [&](const int dx, const int dy) {
        return around[std::size_t(dx + 1)][std::size_t(dy + 1)];
    };
    if (!IsBallWallTile(code)) {
        const bool left = IsOpenToEdges(at(-1, 0));
        const bool right = IsOpenToEdges(at(1, 0));
        const bool above = IsOpenToEdges(at(0, -1));
        const bool below = IsOpenToEdges(at(0, 1));
        for (const TEdgeRow& row : kEdgeRows) {
            if ((!row.left || left) && (!row.right || right) && (!row.above || above) &&
                (!row.below || below)) {
                DrawPicture((*playImages).*row.picture, px, py);
                break;
            }
        }
    }
    for (const TInnerCorner& corner : kInnerCorners) {
        if (IsWallTile(at(corner.dx, 0)) && IsWallTile(at(0, corner.dy)) &&
            !IsWallTile(at(corner.dx, corner.dy))) {
            DrawPicture((*playImages).*corner.picture, px, py);
        }
    }
    return 0;
}
