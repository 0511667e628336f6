#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/play_fixture.hpp"
#include "play/stats.hpp"
#include "resources/sound_bank.hpp"
#include "ui/menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A shot that clears nothing and comes to rest over the cannon ends the level in a deadlock, with its menu
// and its sound, on a 9 x 8 board whose cannon stands at column 4, row 6.
class ShotDeadlock : public PlayFixture {
protected:
    ShotDeadlock() {
        WriteMenuFiles({"replaythislevel", "selectlevel"});
        globals()->LevelWidth = 9;
        globals()->LevelHeight = 8;
        playing.level.assign(9, std::vector<int>(8, TPlaying::TILE_FREE));
        playing.level[4][6] = TPlaying::TILE_CANNON;
        playing.levelBalls = std::make_unique<TPlaying::TBallList>();
        playing.cannonBalls = std::make_unique<TPlaying::TBallList>();
        playing.cannon = std::make_shared<TCannon>();
        playing.cannon->Init(4, 6, &playing);
        playing.stats = std::make_shared<TStats>();
        playing.stats->playing = &playing;
        playing.ballMoveY = 1;
    }

    std::shared_ptr<TBall> Marble(const float x, const float y, const int colour,
                                  TPlaying::TBallList& list) const {
        auto ball = std::make_shared<TBall>();
        ball->x = x;
        ball->y = y;
        ball->ballColor = colour;
        ball->visible = 1.0f;
        list.Add(ball);
        return ball;
    }

    TPlaying playing;
};

TEST_F(ShotDeadlock, ShotThatClearsNothingOverTheCannonDeadlocksWithItsSound) {
    Marble(176.0f, 196.0f, 0, *playing.levelBalls);
    playing.UpdateBallPeers();
    const auto shot = Marble(180.0f, 220.0f, 1, *playing.cannonBalls);
    shot->state = TBall::BALL_STATE_FLYING;
    EXPECT_EQ(playing.IsBallCrash(shot), 1);
    EXPECT_EQ(shot->x, 192.0f); // its lower left corner lies on the cannon's tile
    EXPECT_EQ(shot->y, 224.0f);
    EXPECT_EQ(playing.state, TPlaying::GAME_STATE_DEADLOCK);
    ASSERT_NE(playing.deadlockMenu, nullptr);
    EXPECT_EQ(playing.deadlockMenu->Count(), 2u);
    EXPECT_EQ(gameHost->effects, std::vector<std::string>{"DEADLOCK"});
}
