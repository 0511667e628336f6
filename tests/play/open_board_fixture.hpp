#pragma once

#include "common/vl_mouse.hpp"
#include "play/playing.hpp"
#include "play/shipped_board.hpp"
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
        SetShippedGeometry(*globals());
        globals()->ballVelocity = 4.0f;
        globals()->ballFlyCounterLimit = 1200;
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
        LayTileRows(board, rows);
    }

private:
    std::unique_ptr<VLGlobals> savedGlobals_ = std::move(globals());
    const VLMouse savedMouse_ = vmouse();
};
