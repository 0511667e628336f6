#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A cell of the tile grid by column and row.
struct TTileCell {
    int column = 0;
    int row = 0;
};

// One level file as its bytes describe it, before anything is put on a board: the tile grid, the award
// block and the marble layout. The play field, the level linter, the fuzz target and the level solver all
// read levels through it.
struct TLevelFile {
    // The code of a cell; 0 outside the grid.
    int Tile(int column, int row) const;

    int width = 0;                        // columns
    int height = 0;                       // rows
    std::vector<int> tiles;               // row by row from the top, each a TTileCode
    std::vector<TTileCell> ballWallTiles; // TILE_BALL_WALL and TILE_MOVING_BALL_WALL, in reading order
    std::vector<TTileCell> cannonTiles;   // TILE_CANNON and TILE_MOVING_CANNON, in reading order
    int reqTime = 0;                      // silver, milliseconds
    int reqTime2 = 0;                     // gold, milliseconds
    int reqScore = 0;
    int reqScore2 = 0;
    int reqBalls = 0;
    int reqBalls2 = 0;
    int unused = 0;
    int numBallsInLevel = 0; // highest marble colour
    int numMinBalls = 0;     // visible marbles below which the marble mass slides
    std::vector<int> layout; // one entry per layout position: 1 for a marble, 0 for an empty place
};

// Why a level file cannot be played; the text names the file and, where there is one, the line.
class TLevelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the bytes of the level file `name` for a board of width x height tiles. A file that the game cannot
// play is refused with TLevelFileError: a zero byte anywhere, a grid of the wrong size, no "X" block, no
// cannon tile, no usable ball wall (fewer than two ball-wall tiles in one row or column), a negative number
// or one beyond the int range in the "X" block, a highest marble colour outside 0..6, or a marble layout
// without a marble, longer than 1000 layout lines or with more than 20000 marbles.
TLevelFile ReadLevelFile(const std::string& name, std::string_view bytes, int width, int height);
