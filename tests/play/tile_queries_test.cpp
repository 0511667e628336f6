/*
 * Pins how a play field answers questions about its tiles, asked by cell or by screen point, and
 * where IsCrash sees an obstacle. The fixture lays a small board through globals() and fills
 * playing.level, which is indexed by column first and row second. Tests then overwrite single
 * cells or whole columns and query them. Tile width, tile height and both start offsets all
 * differ, so mixing up the axes shows in the results.
 */
#include "play/playing.hpp"
#include "resources/globals.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A board of 5 x 4 tiles whose columns start at x 100 with tiles 40 wide, rows at y 52 with tiles 32 high.
class TileQueries : public testing::Test {
protected:
    // saved_ takes over the previous globals before this body runs, so replacing them here loses
    // nothing, and the destructor can hand them back.
    TileQueries() {
        globals() = std::make_unique<VLGlobals>();
        globals()->LevelStartX = 100;
        globals()->LevelStartY = 52;
        globals()->LevelWidth = 5;
        globals()->LevelHeight = 4;
        globals()->TileWidth = 40;
        globals()->TileHeight = 32;
        playing.level.assign(5, std::vector<int>(4, TPlaying::TILE_FREE));
    }
    ~TileQueries() override { globals() = std::move(saved_); }

    TPlaying playing;

private:
    std::unique_ptr<VLGlobals> saved_ = std::move(globals());
};

} // namespace

TEST_F(TileQueries, EachCodeAnswersItsQueries) {
    // A ball wall also counts as a wall (codes 2 and 5). Of the two cannon codes, 3 passes as free
    // when the cannon is allowed, but 6 does not.
    const struct {
        int code;
        int freeWithCannon, freeOnly, wall, ballWall, cannon;
    } cases[] = {
        {0, 0, 0, 0, 0, 0}, {1, 0, 0, 1, 0, 0}, {2, 0, 0, 1, 1, 0}, {3, 1, 0, 0, 0, 1},
        {4, 0, 0, 1, 0, 0}, {5, 0, 0, 1, 1, 0}, {6, 0, 0, 0, 0, 1}, {7, 1, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        playing.level[2][1] = c.code;
        // This point is the top left corner of cell (2, 1), where the rounded and the unrounded
        // mapping agree, so one point serves all screen queries.
        const int px = 100 + 2 * 40;
        const int py = 52 + 32;
        EXPECT_EQ(playing.IsTileFree(2, 1, 1), c.freeWithCannon) << c.code;
        EXPECT_EQ(playing.IsTileFree(2, 1, 0), c.freeOnly) << c.code;
        EXPECT_EQ(playing.IsTileWall(2, 1), c.wall) << c.code;
        EXPECT_EQ(playing.IsTileWallScreen(px, py), c.wall) << c.code;
        EXPECT_EQ(playing.IsTileBallWall(2, 1), c.ballWall) << c.code;
        EXPECT_EQ(playing.IsTileBallWallScreen(px, py), c.ballWall) << c.code;
        EXPECT_EQ(playing.IsTileCannonScreen(px, py), c.cannon) << c.code;
    }
}

TEST_F(TileQueries, CellsOffTheGridAreNothing) {
    // With walls everywhere, a wall or ball wall answer can only be 0 because the cell is off the
    // grid.
    playing.level.assign(5, std::vector<int>(4, TPlaying::TILE_WALL));
    for (const auto& [x, y] : {std::pair{-1, 0}, {5, 0}, {0, -1}, {0, 4}}) {
        EXPECT_EQ(playing.IsTileWall(x, y), 0);
        EXPECT_EQ(playing.IsTileFree(x, y, 1), 0);
        EXPECT_EQ(playing.IsTileBallWall(x, y), 0);
    }
    EXPECT_EQ(playing.IsTileWallScreen(100 + 5 * 40, 52), 0);
    EXPECT_EQ(TPlaying().IsTileWall(0, 0), 0);
}

TEST_F(TileQueries, ScreenPointsMapWithAndWithoutHalfTileRounding) {
    // Column 0 cannon, column 1 wall, column 2 ball wall, columns 3 and 4 free.
    for (auto& row : playing.level[0]) {
        row = TPlaying::TILE_CANNON;
    }
    for (auto& row : playing.level[1]) {
        row = TPlaying::TILE_WALL;
    }
    for (auto& row : playing.level[2]) {
        row = TPlaying::TILE_BALL_WALL;
    }
    // The cannon and wall queries add half a tile before dividing, while the ball wall query does
    // not. At 200 the first two compute 120 / 40 = column 3, and the last 100 / 40 = column 2.
    // Integer division truncates towards zero, so rounded column 0 runs from 41 to 119, nearly
    // twice the usual 40 pixels.
    const struct {
        int px;
        int cannon, wall, ballWall;
    } cases[] = {
        {40, 0, 0, 0}, // column -1 either way
        {41, 1, 0, 0}, // numerators of -39 truncate to column 0
        {60, 1, 0, 0},
        {61, 1, 0, 0},
        {119, 1, 0, 0},
        {120, 0, 1, 0},
        {139, 0, 1, 0},
        {140, 0, 1, 0},
        {159, 0, 1, 0},
        {160, 0, 1, 0}, // half a tile right of column 1's anchor: column 2 rounded, column 1
                        // not
        {179, 0, 1, 0},
        {180, 0, 1, 1},
        {199, 0, 1, 1},
        {200, 0, 0, 1},
        {219, 0, 0, 1},
        {220, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(playing.IsTileCannonScreen(c.px, 52), c.cannon) << c.px;
        EXPECT_EQ(playing.IsTileWallScreen(c.px, 52), c.wall) << c.px;
        EXPECT_EQ(playing.IsTileBallWallScreen(c.px, 52), c.ballWall) << c.px;
    }
    // Rows: 32 high from y 52, so the rounded row 0 reaches 52 + 15 and the unrounded row 0 52 + 31.
    playing.level[1][1] = TPlaying::TILE_FREE;
    // Rounded rows use (py - 52 + 16) / 32: 67 gives 31 / 32 = row 0, and 68 gives row 1, which is
    // now free. Upwards, 5 gives -31 / 32 = row 0, and 4 gives row -1, off the grid.
    EXPECT_EQ(playing.IsTileWallScreen(130, 67), 1);
    EXPECT_EQ(playing.IsTileWallScreen(130, 68), 0);
    EXPECT_EQ(playing.IsTileWallScreen(130, 52 - 47), 1);
    EXPECT_EQ(playing.IsTileWallScreen(130, 52 - 48), 0);
}

TEST_F(TileQueries, IsCrashStopsTwoPixelsShortOfTheFarEdges) {
    playing.level[1][1] = TPlaying::TILE_WALL;
    // The left edge at 100 is itself still open. The board ends at x 300 and y 180, but points
    // beyond 298 or 178 already count as a crash. The hit at (140, 84) comes from the wall tile
    // instead.
    EXPECT_EQ(playing.IsCrash(99.9f, 60.0f), 1);
    EXPECT_EQ(playing.IsCrash(100.0f, 60.0f), 0);
    EXPECT_EQ(playing.IsCrash(140.0f, 84.0f), 1);
    EXPECT_EQ(playing.IsCrash(100.0f + 200.0f - 2.0f, 60.0f), 0);
    EXPECT_EQ(playing.IsCrash(100.0f + 200.0f - 1.9f, 60.0f), 1);
    EXPECT_EQ(playing.IsCrash(120.0f, 52.0f + 128.0f - 1.5f), 1);
}
