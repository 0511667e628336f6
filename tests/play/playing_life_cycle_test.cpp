/*
 * Builds a board with no host, folder or globals and checks that the picture record alone is made,
 * with its handles null, while the grid, cannon, lists and score record wait for later calls.
 */
#include "platform/pixmap.hpp"
#include "play/ball.hpp"
#include "play/bezier.hpp"
#include "play/cannon.hpp"
#include "play/line_position.hpp"
#include "play/play_host.hpp"
#include "play/play_images.hpp"
#include "play/playing.hpp"
#include "play/spinning_text.hpp"
#include "play/stats.hpp"
#include "play/stats_message.hpp"

#include <gtest/gtest.h>

TEST(PlayingConstructor, MakesOnlyThePictureRecord) {
    const TPlaying playing;
    ASSERT_NE(playing.playImages, nullptr);
    EXPECT_EQ(playing.playImages->levelFree, nullptr);
    for (const auto& picture : playing.ballImgs) {
        EXPECT_EQ(picture, nullptr);
    }
    EXPECT_TRUE(playing.level.empty());
    EXPECT_EQ(playing.cannon, nullptr);
    EXPECT_EQ(playing.levelBalls, nullptr);
    EXPECT_EQ(playing.cannonBalls, nullptr);
    EXPECT_EQ(playing.fallingBalls, nullptr);
    EXPECT_EQ(playing.stats, nullptr);
    EXPECT_EQ(playing.warningPulse, nullptr);
    EXPECT_EQ(playing.collisionMask, nullptr);
    EXPECT_EQ(playing.allowNewBall, 0);
    // The state already reads as playing before there is a level; levelRead, still 0, is what
    // makes Logic stand still.
    EXPECT_EQ(playing.state, TPlaying::GAME_STATE_PLAYING);
    EXPECT_EQ(playing.faderResults, 0.0f);
    EXPECT_EQ(playing.levelRead, 0);
}
