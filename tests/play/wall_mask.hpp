#pragma once

#include "platform/pixmap.hpp"
#include "play/playing.hpp"
#include "resources/globals.hpp"

#include <memory>

// The collision mask of the board's grid as the shipped stamp makes it, every wall tile a solid square,
// without the picture database that the game builds it from.
inline void StampWallMask(TPlaying& board) {
    constexpr std::uint32_t kWall = 0xFF000000u;
    board.collisionMask = std::make_unique<platform::Pixmap>(800, 600, 0x00FFFFFFu);
    for (int column = 0; column < globals()->LevelWidth; ++column) {
        for (int row = 0; row < globals()->LevelHeight; ++row) {
            if (board.IsTileWall(column, row) == 0) {
                continue;
            }
            const int left = TPlaying::TileAnchorX(column) - globals()->TileWidth / 2;
            const int top = TPlaying::TileAnchorY(row) - globals()->TileHeight / 2;
            for (int x = left; x < left + globals()->TileWidth; ++x) {
                for (int y = top; y < top + globals()->TileHeight; ++y) {
                    board.collisionMask->WritePixel(x, y, kWall);
                }
            }
        }
    }
}
