#pragma once

#include "play/playing.hpp"
#include "resources/globals.hpp"

#include <string>
#include <vector>

// The board's geometry as the game ships it: tiles and marbles of 32 pixels, the first tile centred on
// (48, 52), marbles of a line 32 apart and the next line 16 across and 28 down.
inline void SetShippedGeometry(VLGlobals& values) {
    values.LevelStartX = 48;
    values.LevelStartY = 52;
    values.TileWidth = 32;
    values.TileHeight = 32;
    values.BallWidth = 32;
    values.BallHeight = 32;
    values.BallDistanceWide = 16;
    values.BallDistanceDeep = 28;
    values.ballCrashSizeMod = 0.45f;
}

// Lays rows of tile digits, the top row first, onto the board's grid, which takes their size.
inline void LayTileRows(TPlaying& board, const std::vector<std::string>& rows) {
    board.level.assign(rows.front().size(), std::vector<int>(rows.size(), 0));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            board.level[column][row] = rows[row][column] - '0';
        }
    }
}
