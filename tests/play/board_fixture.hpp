#pragma once

#include "platform/random.hpp"
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/play_fixture.hpp"
#include "play/playing.hpp"
#include "play/shipped_board.hpp"
#include "play/stats.hpp"
#include "resources/globals.hpp"
#include "resources/sound_bank.hpp"
#include "support/host_fixture.hpp"

#include <memory>
#include <string>
#include <vector>

// A play field that notes the deadlock instead of building its menu.
class DeadlockNotingPlaying : public TPlaying {
public:
    int StartDeadlock() override {
        ++deadlocks;
        state = GAME_STATE_DEADLOCK;
        return 0;
    }

    int deadlocks = 0;
};

// A 9 x 8 board in memory with the shipped geometry (tiles and marbles of 32 pixels, rows of the packing
// 28 apart, neighbours 32 apart): a ball wall along the top, walls round the sides and the floor, the
// cannon in the floor's middle at column 4, row 6. The marble mass slides vertically; its first line hangs
// at y 84, marbles of a line sit at x 96, 128, 160, ... and the next line 16 across and 28 down. The game
// records the clearing sounds by name and the random generator is seeded; the tuning values and the sound
// bank are put back after.
class BoardFixture : public HostFixture {
protected:
    BoardFixture() {
        globals() = std::make_unique<VLGlobals>();
        SetShippedGeometry(*globals());
        globals()->LevelWidth = 9;
        globals()->LevelHeight = 8;
        LayTiles({"122222221", "177777771", "177777771", "177777771", "177777771", "177777771", "177737771",
                  "111111111"});
        playing.levelBalls = std::make_unique<TPlaying::TBallList>();
        playing.cannonBalls = std::make_unique<TPlaying::TBallList>();
        playing.cannon = std::make_shared<TCannon>();
        playing.cannon->Init(4, 6, &playing);
        playing.stats = std::make_shared<TStats>();
        playing.stats->playing = &playing;
        playing.ballMoveY = 1;
        platform::GameRandom().Seed(1);
        sounds() = std::make_unique<TSoundBank>();
        for (const char* name : {"BIGCHAIN", "BIGBREAK", "HITBALL", "COMBO"}) {
            auto sound = std::make_shared<TGameSound>();
            sound->name = name;
            sounds()->Insert(name, sound);
        }
    }
    ~BoardFixture() override {
        sounds() = std::move(savedSounds_);
        globals() = std::move(savedGlobals_);
    }

    // Rows of tile digits from the top.
    void LayTiles(const std::vector<std::string>& rows) { LayTileRows(playing, rows); }

    // Made apart from its count of owners, so that its memory goes with the last owner even while a weak
    // pointer watches it, for the sanitizers to see any read of a marble that is gone.
    std::shared_ptr<TBall> Marble(const float x, const float y, const int colour,
                                  const float visible = 1.0f) {
        std::shared_ptr<TBall> ball(new TBall);
        ball->x = x;
        ball->y = y;
        ball->ballColor = colour;
        ball->visible = visible;
        ball->playing = &playing;
        return ball;
    }

    // A marble of the mass, appended to the board's wall marbles.
    std::shared_ptr<TBall> WallMarble(const float x, const float y, const int colour,
                                      const float visible = 1.0f) {
        auto ball = Marble(x, y, colour, visible);
        playing.levelBalls->Add(ball);
        return ball;
    }

    // A shot in flight, fired by the cannon.
    std::shared_ptr<TBall> Shot(const float x, const float y, const int colour, const float angle = -90.0f) {
        auto ball = Marble(x, y, colour);
        ball->state = TBall::BALL_STATE_FLYING;
        ball->velocity = 4.0f;
        ball->angle = angle;
        playing.cannonBalls->Add(ball);
        playing.cannon->currentBall = ball;
        return ball;
    }

    // Runs the falling marbles until every one has dropped off the screen.
    void LetFallingMarblesDropOff() {
        for (int tick = 0; playing.fallingBalls && !playing.fallingBalls->IsEmpty() && tick < 10000; ++tick) {
            for (const auto& ball : playing.fallingBalls->Elements()) {
                ball->Logic();
            }
        }
    }

private:
    std::unique_ptr<VLGlobals> savedGlobals_ = std::move(globals());
    std::unique_ptr<TSoundBank> savedSounds_ = std::move(sounds());

protected:
    DeadlockNotingPlaying playing;
    std::vector<std::string>& played = gameHost->effects; // the sounds' names, in the order played
};
