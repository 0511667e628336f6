#pragma once

#include "common/vl_mouse.hpp"
#include "play/playing.hpp"
#include "resources/globals.hpp"
#include "support/host_fixture.hpp"

#include <memory>
#include <string>
#include <vector>

// The board's geometry as the game ships it (tiles and marbles of 32 pixels, the first tile centred on
// (48, 52), the flight's speed and time limit), a click tracker with no button held, and a game at speed
// 1.0 with whole ticks; the tuning values and the click tracker are put back after.
class OpenBoardFixture : public HostFixture {
protected:
    OpenBoardFixture() {
        globals() = std::make_unique<VLGlobals>();
        globals()->LevelStartX = 48;
        globals()->LevelStartY = 52;
        globals()->TileWidth = 32;
        globals()->TileHeight = 32;
        globals()->BallWidth = 32;
        globals()->BallHeight = 32;
        globals()->BallDistanceWide = 16;
        globals()->BallDistanceDeep = 28;
        globals()->ballVelocity = 4.0f;
        globals()->ballFlyCounterLimit = 1200;
        globals()->ballCrashSizeMod = 0.45f;
        vmouse() = VLMouse();
    }
    ~OpenBoardFixture() override {
        globals() = std::move(savedGlobals_);
        vmouse() = savedMouse_;
    }

    // Lays the rows of tile digits, the top row first, onto the board's grid, which takes their size.
    static void Lay(TPlaying& board, const std::vector<std::string>& rows) {
        globals()->LevelWidth = int(rows.front().size());
        globals()->LevelHeight = int(rows.size());
        board.level.assign(rows.front().size(), std::vector<int>(rows.size(), 0));
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (std::size_t column = 0; column < rows[row].size(); ++column) {
                board.level[column][row] = rows[row][column] - '0';
            }
        }
    }

private:
    std::unique_ptr<VLGlobals> savedGlobals_ = std::move(globals());
    const VLMouse savedMouse_ = vmouse();
};
