#pragma once

#include "gfx/game_fixture.hpp"
#include "platform/draw_fixture.hpp"
#include "platform/image.hpp"
#include "platform/pixmap.hpp"
#include "platform/recording_backend.hpp"
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/play_sound.hpp"
#include "play/playing.hpp"
#include "play/stats.hpp"
#include "resources/game_image.hpp"
#include "resources/globals.hpp"
#include "resources/vl_image.hpp"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A board whose wall tiles are listed by the test; every other cell is open.
class WalledBoard : public TPlaying {
public:
    int IsTileWallScreen(const int x, const int y) override {
        const int column = (x - globals->LevelStartX + globals->TileWidth / 2) / globals->TileWidth;
        const int row = (y - globals->LevelStartY + globals->TileHeight / 2) / globals->TileHeight;
        return walls.contains({column, row}) ? 1 : 0;
    }

    std::set<std::pair<int, int>> walls; // (column, row)
};

// The shipped board geometry, a board with empty marble lists, a cannon and a score record, seven marble
// pictures of 32 x 32, a recording drawing backend and a recording sound sink, at speed 1.0 and whole
// ticks. The tuning values and the sound sink are put back after.
class BallFixture : public GameFixture {
protected:
    BallFixture() {
        globals = std::make_unique<VLGlobals>();
        globals->LevelStartX = 48;
        globals->LevelStartY = 52;
        globals->LevelWidth = 23;
        globals->LevelHeight = 17;
        globals->TileWidth = 32;
        globals->TileHeight = 32;
        globals->BallWidth = 32;
        globals->BallHeight = 32;
        globals->ballVelocity = 4.0f;
        globals->ballFlyCounterLimit = 1200;
        board.levelBalls = std::make_unique<TPlaying::TBallList>();
        board.cannonBalls = std::make_unique<TPlaying::TBallList>();
        board.cannon = std::make_shared<TCannon>();
        board.stats = std::make_shared<TStats>();
        board.stats->playing = &board;
        PlaceCannon(10, 14);
        for (auto& picture : board.ballImgs) {
            picture = std::make_shared<VLImage>();
            picture->image = TGameImage::CreateFromImage(
                platform::Image::Create(platform::Pixmap(32, 32, 0xFFFFFFFFu)), "MARBLE", 1);
        }
        savedSink_ = vlSetPlaySoundSink([this](const std::string& name) { played.push_back(name); });
    }
    ~BallFixture() override {
        vlSetPlaySoundSink(std::move(savedSink_));
        globals = std::move(savedGlobals_);
    }

    void PlaceCannon(const int column, const int row) {
        board.cannon->x = float(globals->LevelStartX + column * globals->TileWidth);
        board.cannon->y = float(globals->LevelStartY + row * globals->TileHeight);
    }

    // A cannon marble of the colour made for the board, as the play field makes them.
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
    WalledBoard board;
    std::vector<std::string> played;

private:
    std::unique_ptr<VLGlobals> savedGlobals_ = std::move(globals);
    TPlaySoundSink savedSink_;
};
