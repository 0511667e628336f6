#pragma once

#include "gfx/game_sound.hpp"
#include "platform/draw_fixture.hpp"
#include "platform/image.hpp"
#include "platform/pixmap.hpp"
#include "platform/recording_backend.hpp"
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/play_fixture.hpp"
#include "play/playing.hpp"
#include "play/stats.hpp"
#include "resources/game_image.hpp"
#include "resources/sound_bank.hpp"
#include "resources/vl_image.hpp"

#include <memory>
#include <set>
#include <utility>
#include <vector>

// An open 5 x 4 board with empty marble lists, a cannon on tile (2, 2) at (112, 116), a score record, seven
// marble pictures of 32 x 32, the sound "shoot" and a recording drawing backend. The walls that decide a
// cannon marble's queue are put on the grid by each test.
class BallFixture : public PlayFixture {
protected:
    BallFixture() {
        globals()->ballVelocity = 4.0f;
        globals()->ballFlyCounterLimit = 1200;
        board.level.assign(5, std::vector<int>(4, TPlaying::TILE_FREE));
        board.levelBalls = std::make_unique<TPlaying::TBallList>();
        board.cannonBalls = std::make_unique<TPlaying::TBallList>();
        board.cannon = std::make_shared<TCannon>();
        board.cannon->x = 112.0f;
        board.cannon->y = 116.0f;
        board.stats = std::make_shared<TStats>();
        board.stats->playing = &board;
        for (auto& picture : board.ballImgs) {
            picture = std::make_shared<VLImage>();
            picture->image = TGameImage::CreateFromImage(
                platform::Image::Create(platform::Pixmap(32, 32, 0xFFFFFFFFu)), "MARBLE", 1);
        }
        sounds() = std::make_unique<TSoundBank>();
        auto shoot = std::make_shared<TGameSound>();
        shoot->name = "SHOOT";
        sounds()->Insert("SHOOT", shoot);
    }

    // Makes the cells walls and every other cell open.
    void Walls(const std::set<std::pair<int, int>>& cells) {
        board.level.assign(5, std::vector<int>(4, TPlaying::TILE_FREE));
        for (const auto& [column, row] : cells) {
            board.level[std::size_t(column)][std::size_t(row)] = TPlaying::TILE_WALL;
        }
    }

    // A cannon marble of the colour, made and queued as the play field does it.
    std::shared_ptr<TBall> CannonBall(const int colour = 0) {
        auto ball = std::make_shared<TBall>();
        ball->Init(TBall::BALL_TYPE_CANNON_BALL, &board, colour);
        board.cannonBalls->Add(ball);
        return ball;
    }

    std::shared_ptr<TBall> WallBall(const int colour, const float x = 200.0f, const float y = 100.0f) {
        auto ball = std::make_shared<TBall>();
        ball->Init(TBall::BALL_TYPE_WALL_BALL, &board, colour);
        ball->x = x;
        ball->y = y;
        board.levelBalls->Add(ball);
        return ball;
    }

    // The image that stands for a colour in the recorded drawing calls.
    const platform::Image* Picture(const int colour) const {
        return board.ballImgs[std::size_t(colour)]->image->image.get();
    }

    const std::vector<platform::DrawCall>& Calls() const { return drawing.recorder->Calls(); }

    platform::test::RecordedDrawing drawing;
    TPlaying board;
};
