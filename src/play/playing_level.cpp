/*
 * Reads a level file and lays it out as a board. ReadLevel has the file parsed, and PutOnBoard
 * copies its tiles into the grid, meeting the ball wall and the cannon on the way. The first two
 * ball-wall tiles fix how the wall runs and which way the mass moves. ReadBalls places the marbles
 * from those fields, and BuildBallWallEdges picks edge pictures from the finished grid, so the
 * order of the steps matters.
 */
#include "play/playing.hpp"

#include "common/resources_path.hpp"
#include "platform/files.hpp"
#include "platform/random.hpp"
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/level_file.hpp"
#include "play/stats.hpp"
#include "resources/globals.hpp"

#include <cstdlib>

int TPlaying::ReadLevel(const std::string& file) {
    const std::string path = file.empty() ? ResourcesPath() + globals()->levelFile : file;
    const auto bytes = platform::ReadFileBytes(path);
    if (!bytes) {
        readFailure = path + ": the level file cannot be read";
        return 0;
    }
    try {
        const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
        // Parsing ends before PutOnBoard is entered, so a file the parser refuses leaves the grid
        // and the marbles as they were.
        PutOnBoard(ReadLevelFile(path, text, globals()->LevelWidth, globals()->LevelHeight));
    } catch (const TLevelFileError& refusal) {
        readFailure = refusal.what();
        return 0;
    }
    return 1;
}

void TPlaying::PutOnBoard(const TLevelFile& file) {
    if (!cannon) {
        cannon = std::make_shared<TCannon>();
    }
    if (!stats) {
        stats = std::make_shared<TStats>();
        stats->playing = this;
    }
    level.assign(std::size_t(file.width), std::vector<int>(std::size_t(file.height), 0));
    // Going down the rows and left to right puts the tiles above and to the left in the grid
    // before SetupBalls asks about them.
    for (int row = 0; row < file.height; ++row) {
        for (int column = 0; column < file.width; ++column) {
            const int code = file.Tile(column, row);
            level[std::size_t(column)][std::size_t(row)] = code;
            if (IsBallWallTile(code)) {
                SetupBalls(column, row);
            }
            if (IsCannonTile(code)) {
                cannon->Init(column, row, this);
            }
        }
    }
    stats->reqTime = file.reqTime;
    stats->reqTime2 = file.reqTime2;
    stats->reqScore = file.reqScore;
    stats->reqScore2 = file.reqScore2;
    stats->reqBalls = file.reqBalls;
    stats->reqBalls2 = file.reqBalls2;
    numBallsInLevel = file.numBallsInLevel;
    numMinBalls = file.numMinBalls;
    // Relies on the wall fields set during the loop and on numBallsInLevel, which bounds the
    // random colours.
    ReadBalls(file);
    BuildBallWallEdges();
}

int TPlaying::SetupBalls(const int x, const int y) {
    ++numBallWalls;
    if (numBallWalls == 1) {
        ballWallX = x;
        ballWallY = y;
        return 0;
    }
    if (numBallWalls != 2) {
        return 0;
    }
    // With wall tiles at (3, 5) and (4, 5) the offsets are 1 and 0. If (4, 4) is free,
    // ballWallModY becomes 1 and ballMoveY -1: the marbles hang downwards and slide up.
    ballWallModX = x - ballWallX;
    ballWallModY = y - ballWallY;
    // The marbles hang away from the free side, and the mass slides towards it.
    if (ballWallModY == 0) {
        ballWallModY = IsTileFree(x, y - 1, 1) != 0 ? 1 : -1;
        ballMoveX = 0;
        ballMoveY = -ballWallModY;
    }
    if (ballWallModX == 0) {
        ballWallModX = IsTileFree(x - 1, y, 1) != 0 ? 1 : -1;
        ballMoveX = -ballWallModX;
        ballMoveY = 0;
    }
    return 0;
}

int TPlaying::ReadBalls(const TLevelFile& file) {
    if (!levelBalls) {
        levelBalls = std::make_unique<TBallList>();
    }
    // A line holds two places per wall tile when the mass moves vertically and one when it moves
    // sideways. With 10 wall tiles, place 45 gives i = 5 and n = 2 for vertical movement, but i =
    // 5 and n = 4 for sideways movement. Empty places still count, so gaps in the layout keep
    // their position.
    const int perLine = numBallWalls * (std::abs(ballMoveY) + 1);
    for (int place = 0; place < int(file.layout.size()); ++place) {
        if (file.layout[std::size_t(place)] == 0) {
            continue;
        }
        const int i = place % perLine;
        const int n = place / perLine;
        const int colour = platform::GameRandom().Int(0, numBallsInLevel);
        const auto ball = std::make_shared<TBall>();
        ball->Init(TBall::BALL_TYPE_WALL_BALL, this, colour);
        // Place i always runs along the screen's x axis and layout line n along its y axis.
        if (ballMoveX != 0) {
            ball->wallx = globals()->BallDistanceDeep * i;
            ball->wally = globals()->BallDistanceWide * n;
        } else {
            ball->wallx = globals()->BallDistanceWide * i;
            ball->wally = globals()->BallDistanceDeep * n;
        }
        // The line counts along the direction of travel, which is n for vertical movement and i
        // for sideways movement.
        ball->line = ballMoveY != 0 ? n : i;
        // Offsets start at the first wall tile and take their sign from ballWallModX. With a start
        // of 0, tile width 32, ballWallX 5, wallx 32 and a sign of -1, x is 160 - 32 = 128.
        ball->x =
            float(globals()->LevelStartX + ball->wallx * ballWallModX + ballWallX * globals()->TileWidth);
        ball->y =
            float(globals()->LevelStartY + ball->wally * ballWallModY + ballWallY * globals()->TileHeight);
        ball->state = TBall::BALL_STATE_IN_WALL_QUEUE;
        levelBalls->Add(ball);
        ++numBalls;
    }
    return 0;
}

void TPlaying::BuildBallWallEdges() {
    ballWallEdges.clear();
    for (int column = 0; column < globals()->LevelWidth; ++column) {
        for (int row = 0; row < globals()->LevelHeight; ++row) {
            if (IsTileBallWall(column, row) == 0) {
                continue;
            }
            // A wall tile with no free neighbour is still recorded, with EDGE_NONE, and the
            // drawing code skips it.
            TEdgeTileBallWall edge{TileAnchorX(column), TileAnchorY(row), TEdgeTileBallWall::EDGE_NONE};
            // The last open side found wins: below over above over right over left.
            if (IsTileFree(column - 1, row, 1) != 0) {
                edge.img = TEdgeTileBallWall::EDGE_LEFT;
            }
            if (IsTileFree(column + 1, row, 1) != 0) {
                edge.img = TEdgeTileBallWall::EDGE_RIGHT;
            }
            if (IsTileFree(column, row - 1, 1) != 0) {
                edge.img = TEdgeTileBallWall::EDGE_ABOVE;
            }
            if (IsTileFree(column, row + 1, 1) != 0) {
                edge.img = TEdgeTileBallWall::EDGE_BELOW;
            }
            ballWallEdges.push_back(edge);
        }
    }
}

// Built from the globals on each call, so no stored copy of the sizes can fall behind them.
TTileLayout::TSizes TPlaying::TileSizes() {
    const VLGlobals& sizes = *globals();
    return {sizes.LevelWidth,  sizes.LevelHeight, sizes.LevelStartX,
            sizes.LevelStartY, sizes.TileWidth,   sizes.TileHeight};
}

int TPlaying::TileAnchorX(const int column) {
    return TileSizes().AnchorX(column);
}

int TPlaying::TileAnchorY(const int row) {
    return TileSizes().AnchorY(row);
}
