#pragma once

// The edge piece of one ball-wall tile: where the tile sits on the screen and which side of it is open.
struct TEdgeTileBallWall {
    static constexpr int EDGE_NONE = 0;
    static constexpr int EDGE_LEFT = 1;
    static constexpr int EDGE_RIGHT = 2;
    static constexpr int EDGE_ABOVE = 3;
    static constexpr int EDGE_BELOW = 4;

    int x = 0;   // screen x of the tile's centre
    int y = 0;   // screen y of the tile's centre
    int img = 0; // the open side, one of the EDGE_ values; EDGE_NONE draws nothing
};
