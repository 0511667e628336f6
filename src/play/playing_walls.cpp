/*
 * Answers wall questions for the play field and opens the menu of a deadlocked level. A screen
 * point is turned into a grid cell, whose wall shape follows from which neighbours are open and
 * which are walls. The crash test samples eight points around a marble through the same tile
 * queries. Both only read the grid, while the deadlock start changes the state and sets up a new
 * menu.
 */
#include "play/playing.hpp"

#include "common/host_sound.hpp"
#include "common/numbers.hpp"
#include "common/screen_size.hpp"
#include "play/ball.hpp"
#include "resources/globals.hpp"
#include "resources/sound_bank.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"

#include <array>

namespace {

constexpr float kButtonGrowth = 1.15f;

} // namespace

TWallShape TPlaying::GetWallType(const int x, const int y) {
    // Adding half a tile before dividing picks the tile centred on its anchor: with tiles 32 wide,
    // a point 20 pixels right of column 0's anchor gives (20 + 16) / 32 = 1.
    const int column = (x - globals()->LevelStartX + globals()->TileWidth / 2) / globals()->TileWidth;
    const int row = (y - globals()->LevelStartY + globals()->TileHeight / 2) / globals()->TileHeight;
    if (column < 0 || column >= globals()->LevelWidth || row < 0 || row >= globals()->LevelHeight ||
        IsTileFree(column, row, 1) != 0) {
        return TWallShape::None;
    }
    // Both tests fail for a cell beyond the grid, which reads as code 0, so the border of the
    // board is no open side.
    const auto free = [&](const int c, const int r) { return IsTileFree(c, r, 1) != 0; };
    const auto wall = [&](const int c, const int r) { return IsTileWall(c, r) != 0; };
    const int left = column - 1;
    const int right = column + 1;
    const int above = row - 1;
    const int below = row + 1;
    // Outer corners first, then faces, then inner corners; the first shape that fits wins.
    if (free(right, row) && free(column, below)) {
        return TWallShape::CornerRightBelow;
    }
    if (free(right, row) && free(column, above)) {
        return TWallShape::CornerRightAbove;
    }
    if (free(left, row) && free(column, below)) {
        return TWallShape::CornerLeftBelow;
    }
    if (free(left, row) && free(column, above)) {
        return TWallShape::CornerLeftAbove;
    }
    // No two adjoining sides are open here, but opposite ones may be: a wall open left and right
    // counts as FaceLeft.
    if (free(left, row)) {
        return TWallShape::FaceLeft;
    }
    if (free(right, row)) {
        return TWallShape::FaceRight;
    }
    if (free(column, above)) {
        return TWallShape::FaceAbove;
    }
    if (free(column, below)) {
        return TWallShape::FaceBelow;
    }
    // No side is open from here on, so a notch can show only at a diagonal, between two arms that
    // are walls.
    if (wall(left, row) && wall(column, below) && !wall(left, below)) {
        return TWallShape::InnerCornerLowerLeft;
    }
    if (wall(right, row) && wall(column, above) && !wall(right, above)) {
        return TWallShape::InnerCornerUpperRight;
    }
    if (wall(right, row) && wall(column, below) && !wall(right, below)) {
        return TWallShape::InnerCornerLowerRight;
    }
    if (wall(left, row) && wall(column, above) && !wall(left, above)) {
        return TWallShape::InnerCornerUpperLeft;
    }
    return TWallShape::None;
}

int TPlaying::CheckWallCrash(const TBall& ball) {
    const int w = globals()->BallWidth;
    const int h = globals()->BallHeight;
    const float x = ball.x;
    const float y = ball.y;
    // The left and upper probes sit 18 pixels inside the marble, the right and lower ones 3 and 1: the
    // levels are laid out for this lopsided outline.
    const std::array<std::array<float, 2>, 8> probes{{
        {x + float(w / 2 - 3), y},
        {x - float(w / 2) + 18.0f, y},
        {x, y + float(h / 2 - 1)},
        {x, y - float(h / 2) + 18.0f},
        {x - float(w / 3), y - float(h / 3)},
        {x + float(w / 3), y - float(h / 3)},
        {x + float(w / 3), y + float(h / 3)},
        {x - float(w / 3), y + float(h / 3)},
    }};
    // For a marble 40 by 40 the side probes lie at x + 17 and x - 2, the diagonal ones 13 pixels
    // off on both axes. The first hit ends the search, so the result does not tell which side
    // touched.
    for (const auto& [px, py] : probes) {
        if (IsTileWallScreen(ccTrunc(px), ccTrunc(py)) != 0) {
            return 1;
        }
    }
    return 0;
}

int TPlaying::StartDeadlock() {
    // Leaving the playing state also keeps TStats::Logic from running the level timer.
    state = GAME_STATE_DEADLOCK;
    deadlockMenu = TMenu::Create("buttonMO", "buttonclick", 0.0f, 0.0f, 10);
    const auto replay = deadlockMenu->AddQuick("ReplayThisLevel", "");
    replay->OKButton = 1;
    const auto select = deadlockMenu->AddQuick("SelectLevel", "");
    replay->ScaleOnMOMax = kButtonGrowth;
    select->ScaleOnMOMax = kButtonGrowth;
    deadlockMenu->SetX(float(ScreenWidth2 - 63));
    deadlockMenu->SetY(float(ScreenHeight2));
    if (const auto sound = sounds()->Find("deadlock")) {
        HostSound()->SoundPlayEffect(*sound);
    }
    return 0;
}
