#pragma once

#include "common/vl_mouse.hpp"
#include "gfx/game_sound.hpp"
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/playing.hpp"
#include "resources/sound_bank.hpp"

#include "board_fixture.hpp"
#include "wall_mask.hpp"

#include <memory>

// Shots from the cannon of the 9 x 8 board (at (176, 244), a wall below it) into marbles of the mass, with
// the board's collision mask and the shot's sound; every marble of the level has colour 0.
class CannonShot : public BoardFixture {
protected:
    CannonShot() {
        globals()->ballVelocity = 4.0f;
        globals()->ballFlyCounterLimit = 1200;
        StampWallMask(playing);
        auto shoot = std::make_shared<TGameSound>();
        shoot->name = "SHOOT";
        sounds()->Insert("SHOOT", shoot);
        vmouse() = VLMouse();
        Point(176, 100);
    }
    ~CannonShot() override { vmouse() = savedMouse_; }

    static void Point(const int x, const int y) {
        vmouse().x = x;
        vmouse().y = y;
    }
    // One tick of play with the buttons' held ticks: the cannon, then its marbles. The marble mass stands
    // still on these boards, so its step is left out.
    void Tick(const int left = 0, const int right = 0) {
        vmouse().MBL = left;
        vmouse().MBR = right;
        playing.cannon->Logic();
        playing.allowNewBall = 1;
        playing.ProcessCannonBalls();
    }
    // Ticks until the cannon holds a ready marble; how many it took.
    int TickUntilReady() {
        int ticks = 0;
        while (ticks < 1000 && !Ready()) {
            Tick();
            ++ticks;
        }
        return ticks;
    }
    bool Ready() const {
        const auto& ball = playing.cannon->currentBall;
        return ball && ball->state == TBall::BALL_STATE_READY_TO_FLY;
    }
    // Shoots the ready marble at the pointer and ticks until it has come to rest, dissolved or been lost.
    std::shared_ptr<TBall> Fire(const int x, const int y) {
        TickUntilReady();
        Point(x, y);
        const auto shot = playing.cannon->currentBall;
        Tick(1);
        for (int ticks = 0; ticks < 2000 && shot->state == TBall::BALL_STATE_FLYING; ++ticks) {
            Tick();
        }
        return shot;
    }

private:
    const VLMouse savedMouse_ = vmouse();
};
