/*
 * Opens cells in a board of walls and checks what the board makes of them: GetWallType gives the
 * face or corner of the wall tile at a pixel, and CheckWallCrash tells whether a ball there
 * touches a wall. Around rewrites the nine tiles about (2, 1), so a case keeps nothing from the
 * one before, and BallAt tries a fresh ball at a point. The last test covers the deadlock state
 * with its menu and sound.
 */
#include "play/ball.hpp"
#include "play/play_fixture.hpp"
#include "play/wall_shape.hpp"
#include "resources/sound_bank.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A 5 x 4 board of walls; the tests open cells around tile (2, 1), whose anchor is (112, 84).
class WallShapes : public PlayFixture {
protected:
    WallShapes() { playing.level.assign(5, std::vector<int>(4, TPlaying::TILE_WALL)); }

    // Rows 0 to 2 of columns 1 to 3, as three digits each.
    void Around(const std::string& above, const std::string& middle, const std::string& below) {
        // The strings read row by row as the board looks, while level is indexed column first. A
        // middle row of "117" puts walls in columns 1 and 2 and code 7, a free tile, in column 3.
        const std::string rows[] = {above, middle, below};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                playing.level[std::size_t(column + 1)][std::size_t(row)] =
                    rows[row][std::size_t(column)] - '0';
            }
        }
    }

    int BallAt(const float x, const float y) {
        TBall ball;
        ball.x = x;
        ball.y = y;
        return playing.CheckWallCrash(ball);
    }

    TPlaying playing;
};

} // namespace

// Where several shapes fit, the table fixes which one wins: free left, right and below gives
// CornerRightBelow rather than a left corner or a face, and free left beats free right.
TEST_F(WallShapes, ClassifiesAWallTileByItsNeighbours) {
    const struct {
        const char* what;
        const char *above, *middle, *below;
        TWallShape shape;
    } cases[] = {
        {"free right and below", "111", "117", "171", TWallShape::CornerRightBelow},
        {"free right and above", "171", "117", "111", TWallShape::CornerRightAbove},
        {"free left and below", "111", "711", "171", TWallShape::CornerLeftBelow},
        {"free left and above", "171", "711", "111", TWallShape::CornerLeftAbove},
        {"free left", "111", "711", "111", TWallShape::FaceLeft},
        {"free left and right", "111", "717", "111", TWallShape::FaceLeft},
        {"free right", "111", "117", "111", TWallShape::FaceRight},
        {"free above", "171", "111", "111", TWallShape::FaceAbove},
        {"free below", "111", "111", "171", TWallShape::FaceBelow},
        {"free on three sides", "111", "717", "171", TWallShape::CornerRightBelow},
        {"open lower left", "111", "111", "711", TWallShape::InnerCornerLowerLeft},
        {"open upper right", "117", "111", "111", TWallShape::InnerCornerUpperRight},
        {"open lower right", "111", "111", "117", TWallShape::InnerCornerLowerRight},
        {"open upper left", "711", "111", "111", TWallShape::InnerCornerUpperLeft},
        {"two open diagonals", "117", "111", "117", TWallShape::InnerCornerUpperRight},
        {"inside the wall", "111", "111", "111", TWallShape::None},
        {"a free tile", "111", "171", "111", TWallShape::None},
        {"a cannon tile", "111", "131", "111", TWallShape::None},
        {"a moving cannon is shaped like a wall", "111", "761", "111", TWallShape::FaceLeft},
        {"a cannon beside counts as free", "111", "311", "111", TWallShape::FaceLeft},
        {"a moving cannon beside is neither", "111", "611", "111", TWallShape::None},
    };
    for (const auto& c : cases) {
        Around(c.above, c.middle, c.below);
        // Tile (2, 1) covers x 96 to 127 and y 68 to 99, so its anchor and its last pixel must
        // give the same shape.
        EXPECT_EQ(playing.GetWallType(112, 84), c.shape) << c.what;
        EXPECT_EQ(playing.GetWallType(127, 99), c.shape) << c.what;
    }
}

TEST_F(WallShapes, NeighboursOffTheBoardAreNeitherFreeNorWall) {
    playing.level[1][1] = TPlaying::TILE_FREE;
    // The left neighbour of tile (0, 1) is off the board; if it counted as free, FaceLeft would
    // win here.
    EXPECT_EQ(playing.GetWallType(48, 84), TWallShape::FaceRight);
    // Up to a tile left of the board still maps to column 0; farther out is off the board.
    EXPECT_EQ(playing.GetWallType(48 - 16 - 31, 84), TWallShape::FaceRight);
    EXPECT_EQ(playing.GetWallType(48 - 16 - 32, 84), TWallShape::None);
    // 52 + 128 - 16 = 164 is the first pixel of row 4, one past the last row.
    EXPECT_EQ(playing.GetWallType(112, 52 + 4 * 32 - 16), TWallShape::None);
}

TEST_F(WallShapes, WallProbesSitDeeperInsideOnTheLeftAndAbove) {
    // The free tile spans x 96 to 127. At x = 107 the left wall's nearest pixel, 95, is 12 away
    // and is not touched; at x = 115 the right wall's, 128, is 13 away and is.
    Around("111", "171", "111");
    const struct {
        const char* what;
        float x, y;
        int crash;
    } cases[] = {
        {"12 pixels right of the wall on its left", 107.0f, 84.0f, 0},
        {"13 pixels left of the wall on its right", 115.0f, 84.0f, 1},
        {"11 pixels below the wall above", 112.0f, 78.0f, 0},
        {"15 pixels above the wall below", 112.0f, 85.0f, 1},
        {"the diagonals reach the wall on the left", 104.0f, 84.0f, 1},
        {"in the middle of the free tile", 112.0f, 84.0f, 0},
        {"beyond the board", -100.0f, -100.0f, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BallAt(c.x, c.y), c.crash) << c.what;
    }
}

TEST_F(WallShapes, DeadlockBuildsItsMenuAndPlaysItsSound) {
    WriteMenuFiles({"replaythislevel", "selectlevel"});

    playing.StartDeadlock();
    EXPECT_EQ(playing.state, TPlaying::GAME_STATE_DEADLOCK);
    ASSERT_NE(playing.deadlockMenu, nullptr);
    ASSERT_EQ(playing.deadlockMenu->Count(), 2u);
    const auto replay = playing.deadlockMenu->FindButton("ReplayThisLevel");
    const auto select = playing.deadlockMenu->FindButton("SelectLevel");
    ASSERT_NE(replay, nullptr);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(playing.deadlockMenu->First().get(), replay);
    EXPECT_EQ(replay->OKButton, 1);
    EXPECT_EQ(select->OKButton, 0);
    EXPECT_EQ(replay->ScaleOnMOMax, 1.15f);
    EXPECT_EQ(select->ScaleOnMOMax, 1.15f);
    EXPECT_EQ(replay->x, 337.0f);
    EXPECT_EQ(select->x, 337.0f);
    EXPECT_EQ(replay->y, 300.0f);
    EXPECT_EQ(select->y, 330.0f);
    // Comparing the whole list also proves that the sound was played once and no other with it.
    EXPECT_EQ(gameHost->effects, std::vector<std::string>{"DEADLOCK"});
}
