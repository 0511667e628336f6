#pragma once

// What a cell of the tile grid holds, by the digit that a level file writes for it. The numbers are the
// files' own: every level on disk is written in them, so none may change.
enum TTileCode : int {
    TILE_WALL = 1,             // a wall that shots rebound from
    TILE_BALL_WALL = 2,        // a wall that the marble mass hangs from and slides out of
    TILE_CANNON = 3,           // where the cannon stands; open board to shots and rebounds
    TILE_MOVING_WALL = 4,      // every rule treats it as a wall
    TILE_MOVING_BALL_WALL = 5, // every rule treats it as a ball wall
    TILE_MOVING_CANNON = 6,    // a cannon that the free-tile query does not count
    TILE_FREE = 7,             // open board
};

constexpr bool IsTileCode(const int code) {
    return code >= TILE_WALL && code <= TILE_FREE;
}

// Shots rebound from it and marbles may not settle on it.
constexpr bool IsWallTile(const int code) {
    return code == TILE_WALL || code == TILE_BALL_WALL || code == TILE_MOVING_WALL ||
           code == TILE_MOVING_BALL_WALL;
}

// The marble mass hangs from it.
constexpr bool IsBallWallTile(const int code) {
    return code == TILE_BALL_WALL || code == TILE_MOVING_BALL_WALL;
}

constexpr bool IsCannonTile(const int code) {
    return code == TILE_CANNON || code == TILE_MOVING_CANNON;
}
