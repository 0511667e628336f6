#include "play/playing.hpp"

#include "play/tile_code.hpp"

#include "resources/globals.hpp"

// The tile queries: a cell is asked by column and row, or by a screen point that is first turned into a
// cell. Integer division truncates toward zero, so a point up to a tile beyond the left or top edge of the
// grid still maps to column or row 0; levels are laid out with that in mind.

namespace {

// The cell whose tile, centred on its anchor, holds the screen point.
int RoundedColumn(const int px) {
    return (px - globals()->LevelStartX + globals()->TileWidth / 2) / globals()->TileWidth;
}

int RoundedRow(const int py) {
    return (py - globals()->LevelStartY + globals()->TileHeight / 2) / globals()->TileHeight;
}

} // namespace

int TPlaying::IsTileFree(const int x, const int y, const int cannonCounts) {
    const int code = TileAt(x, y);
    return code == TILE_FREE || (cannonCounts != 0 && code == TILE_CANNON) ? 1 : 0;
}

int TPlaying::IsTileWall(const int x, const int y) {
    return IsWallTile(TileAt(x, y)) ? 1 : 0;
}

int TPlaying::IsTileWallScreen(const int x, const int y) {
    return IsTileWall(RoundedColumn(x), RoundedRow(y));
}

int TPlaying::IsTileCannonScreen(const int x, const int y) {
    return IsCannonTile(TileAt(RoundedColumn(x), RoundedRow(y))) ? 1 : 0;
}

int TPlaying::IsCrash(const float x, const float y) {
    const float left = float(globals()->LevelStartX);
    const float top = float(globals()->LevelStartY);
    if (x < left || x > left + float(globals()->TileWidth * globals()->LevelWidth - 2) || y < top ||
        y > top + float(globals()->TileHeight * globals()->LevelHeight - 2)) {
        return 1;
    }
    return IsTileWall(int((x - left) / float(globals()->TileWidth)),
                      int((y - top) / float(globals()->TileHeight)));
}

int TPlaying::IsTileBallWall(const int x, const int y) {
    return IsBallWallTile(TileAt(x, y)) ? 1 : 0;
}

int TPlaying::IsTileBallWallScreen(const int x, const int y) {
    return IsTileBallWall((x - globals()->LevelStartX) / globals()->TileWidth,
                          (y - globals()->LevelStartY) / globals()->TileHeight);
}

int TPlaying::TileAt(const int x, const int y) const {
    const TTileLayout::TSizes sizes = TileSizes();
    return TTileLayout::CodeAt(level, sizes.columns, sizes.rows, x, y);
}
