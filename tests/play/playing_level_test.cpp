/*
 * Feeds small level files to a board and checks what comes out. ReadLevel parses the file and
 * fills the grid, the ball wall with its edges, the cannon and the score record; Init calls for
 * the same data, resets what an earlier level left behind and lays out the wall marbles. A level
 * is text: rows of tile digits (1 wall, 2 ball wall, 3 cannon, 7 free), then kXBlock, then marble
 * places, where 2 is a marble, 1 is an empty place and a dash ends the list.
 */
#include "gfx/particle_list.hpp"
#include "gfx/sine_counter.hpp"
#include "gfx/sparks.hpp"
#include "gfx/victory_particles.hpp"
#include "platform/pixmap.hpp"
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/level_x_block.hpp"
#include "play/play_fixture.hpp"
#include "play/spinning_text.hpp"
#include "play/stats.hpp"
#include "ui/menu.hpp"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One marble, the least a level the game plays holds.
const std::string kOneMarble = "2-";

class PlayingLevel : public PlayFixture {
protected:
    TPlaying playing;
};

} // namespace

TEST_F(PlayingLevel, BallWallOrientationByTheSideItHangsFrom) {
    // The move pair points from the ball wall into the board, so a wall in the top row gives (0,
    // 1), as y grows downward. The mod pair holds the signs by which the marble layout steps, and
    // across the wall it runs against the move. In the left case the tile at column 0, row 3 has a
    // 1 beside it instead of a free tile, so its edge is 0 while the two above it get 2.
    const struct {
        const char* side;
        std::string grid;
        int wallX, wallY, modX, modY, moveX, moveY;
        std::vector<int> edges; // the open side of each ball-wall tile, columns outermost
    } cases[] = {
        {"top", "12221\n17771\n17371\n11111\n", 1, 0, 1, -1, 0, 1, {4, 4, 4}},
        {"bottom", "11111\n17371\n17771\n12221\n", 1, 3, 1, 1, 0, -1, {3, 3, 3}},
        {"left", "11111\n27771\n27371\n21111\n", 0, 1, -1, 1, 1, 0, {2, 2, 0}},
        {"right", "11111\n17772\n17372\n11112\n", 4, 1, 1, 1, -1, 0, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        TPlaying board;
        ASSERT_EQ(board.ReadLevel(WriteLevel("001.ini", c.grid + kXBlock + kOneMarble)), 1)
            << board.ReadFailure();
        EXPECT_EQ(board.numBallWalls, 3) << c.side;
        EXPECT_EQ(board.ballWallX, c.wallX) << c.side;
        EXPECT_EQ(board.ballWallY, c.wallY) << c.side;
        EXPECT_EQ(board.ballWallModX, c.modX) << c.side;
        EXPECT_EQ(board.ballWallModY, c.modY) << c.side;
        EXPECT_EQ(board.ballMoveX, c.moveX) << c.side;
        EXPECT_EQ(board.ballMoveY, c.moveY) << c.side;
        std::vector<int> edges;
        for (const TEdgeTileBallWall& edge : board.ballWallEdges) {
            edges.push_back(edge.img);
        }
        EXPECT_EQ(edges, c.edges) << c.side;
    }
}

TEST_F(PlayingLevel, ReadsGridCannonRequirementsAndEdgePositions) {
    // The cannon tile above the right end of the ball wall counts as free for its edge.
    ASSERT_EQ(playing.ReadLevel(WriteLevel("002.ini", "11111\n17771\n17731\n12221\n" + kXBlock + "1211-")),
              1);
    // The grid is indexed by column first: the 3 in the third row, "17731", stands at column 3, so
    // it is level[3][2].
    EXPECT_EQ(playing.level[3][2], TPlaying::TILE_CANNON);
    EXPECT_EQ(playing.level[0][0], TPlaying::TILE_WALL);
    // The cannon takes the position of its tile: 48 + 3 * 32 = 144 and 52 + 2 * 32 = 116.
    EXPECT_EQ(playing.cannon->x, float(kStartX + 3 * kTile));
    EXPECT_EQ(playing.cannon->y, float(kStartY + 2 * kTile));
    EXPECT_EQ(playing.cannon->playing, &playing);
    // ReadLevel makes the score record itself, so the requirements can be read without a call to
    // Init.
    EXPECT_EQ(playing.stats->reqTime, 150000);
    EXPECT_EQ(playing.stats->reqTime2, 95000);
    EXPECT_EQ(playing.stats->reqScore, 8000);
    EXPECT_EQ(playing.stats->reqScore2, 10000);
    EXPECT_EQ(playing.stats->reqBalls, 38);
    EXPECT_EQ(playing.stats->reqBalls2, 27);
    EXPECT_EQ(playing.numBallsInLevel, 2);
    EXPECT_EQ(playing.numMinBalls, 4);
    // The places "1211-" hold a single 2, hence one marble.
    EXPECT_EQ(playing.numBalls, 1);
    ASSERT_EQ(playing.ballWallEdges.size(), 3u);
    // Edges follow the columns, so index 2 is the ball-wall tile at column 3, row 3: 48 + 96 = 144
    // and 52 + 96 = 148.
    EXPECT_EQ(playing.ballWallEdges[2].x, kStartX + 3 * kTile);
    EXPECT_EQ(playing.ballWallEdges[2].y, kStartY + 3 * kTile);
    EXPECT_EQ(playing.ballWallEdges[2].img, TEdgeTileBallWall::EDGE_ABOVE);
}

TEST_F(PlayingLevel, TheLastCannonTilePlacesTheCannon) {
    ASSERT_EQ(playing.ReadLevel(WriteLevel("003.ini", "12221\n13761\n17771\n11111\n" + kXBlock + kOneMarble)),
              1);
    // Row 1 is "13761": the 3 at column 1 and the 6 at column 3 both count as cannon tiles, and
    // the later one wins, which gives x = 48 + 96 = 144 and y = 52 + 32 = 84.
    EXPECT_EQ(playing.cannon->x, float(kStartX + 3 * kTile));
    EXPECT_EQ(playing.cannon->y, float(kStartY + kTile));
}

TEST_F(PlayingLevel, AnUnreadableOrRefusedFileChangesNothing) {
    // A grid of zeros is in place first. The refused file starts with a wall tile, so a read that
    // wrote into the board before it had checked the whole file would show at level[0][0].
    playing.level.assign(5, std::vector<int>(4, 0));
    const std::string missing = folder.Path("levels/404.ini");
    EXPECT_EQ(playing.ReadLevel(missing), 0);
    EXPECT_EQ(playing.ReadFailure(), missing + ": the level file cannot be read");
    const std::string refused = WriteLevel("004.ini", "12221\n17771\n17771\n11111\n" + kXBlock);
    EXPECT_EQ(playing.ReadLevel(refused), 0);
    EXPECT_EQ(playing.ReadFailure(), refused + ":5: the tile grid has no cannon tile");
    EXPECT_EQ(playing.level[0][0], 0);
    EXPECT_EQ(playing.numBallWalls, 0);
    EXPECT_EQ(playing.cannon, nullptr);
    EXPECT_EQ(playing.stats, nullptr);
    EXPECT_TRUE(playing.ballWallEdges.empty());
}

TEST_F(PlayingLevel, InitReadsTheCurrentLevelAndMarksUnsavedPlay) {
    gameHost->CurrentLevel = WriteLevel("005.ini", "12221\n17771\n17371\n11111\n" + kXBlock + kOneMarble);
    // Stands for the list left by an earlier level's end. It is global, so a new board would meet
    // it unless Init dropped it.
    sparkState.VictoryParticles = std::make_shared<TParticleList>();
    // An empty path makes Init take the host's CurrentLevel, and the 0 leaves the collision mask
    // unbuilt.
    ASSERT_EQ(playing.Init("", 0), 1) << playing.ReadFailure();
    EXPECT_EQ(playing.levelRead, 1);
    EXPECT_TRUE(playing.ReadFailure().empty());
    EXPECT_EQ(currentProfile->savedata->hasUnsavedGameplay, 1);
    EXPECT_EQ(sparkState.VictoryParticles, nullptr);
    EXPECT_EQ(playing.collisionMask, nullptr);
    EXPECT_EQ(playing.level[2][2], TPlaying::TILE_CANNON);
    EXPECT_EQ(playing.allowNewBall, 1);
    EXPECT_EQ(playing.state, TPlaying::GAME_STATE_PLAYING);
    ASSERT_NE(playing.stats, nullptr);
    EXPECT_EQ(playing.stats->playing, &playing);
    EXPECT_EQ(playing.levelBalls->Count(), 1u);
    EXPECT_TRUE(playing.cannonBalls->IsEmpty());
    // Unlike the other two lists, this one is null after Init and not merely empty, so code that
    // walks it has to check first.
    EXPECT_EQ(playing.fallingBalls, nullptr);

    // A path of its own is read and leaves the current level alone.
    const std::string other = WriteLevel("006.ini", "11111\n17371\n17771\n12221\n" + kXBlock + kOneMarble);
    ASSERT_EQ(playing.Init(other, 0), 1);
    EXPECT_EQ(playing.ballMoveY, -1);
    EXPECT_EQ(gameHost->CurrentLevel, folder.Path("levels/005.ini"));
}

TEST_F(PlayingLevel, InitOfALevelThatCannotBeReadFailsAndNeverCountsAsReady) {
    const struct {
        const char* what;
        std::string path;
        std::string failure;
    } cases[] = {
        {"missing", folder.Path("levels/404.ini"),
         folder.Path("levels/404.ini") + ": the level file cannot be read"},
        {"no X block", WriteLevel("007.ini", "12221\n17771\n17371\n11111\n"),
         folder.Path("levels/007.ini") + ":5: the level has no \"X\" block after its tile grid"},
    };
    for (const auto& c : cases) {
        TPlaying board;
        // The 1 asks for a collision mask, so the null mask below shows that a failed read ends
        // Init before the mask is built.
        EXPECT_EQ(board.Init(c.path, 1), 0) << c.what;
        EXPECT_EQ(board.ReadFailure(), c.failure);
        EXPECT_EQ(board.levelRead, 0) << c.what;
        EXPECT_EQ(board.collisionMask, nullptr) << c.what;
        // The list and the cannon exist even after a failed read and can be looked at, but the
        // cannon is not tied to the board.
        EXPECT_TRUE(board.levelBalls->IsEmpty()) << c.what;
        EXPECT_EQ(board.cannon->playing, nullptr) << c.what;
    }
    // The mark for unsaved play is set for a level that was read, so a failed Init must not leave
    // one on the profile.
    EXPECT_EQ(currentProfile->savedata->hasUnsavedGameplay, 0);
}

TEST_F(PlayingLevel, InitStartsTheMarbleMassAfresh) {
    const std::string path = WriteLevel("008.ini", "12221\n17771\n17371\n11111\n" + kXBlock + kOneMarble);
    // Each value set here differs from the one Init has to leave, so a reset that was left out
    // would show.
    playing.levelBallsState = TPlaying::LEVEL_BALLS_STATE_MOVE;
    playing.doNotMOveUntilCorrectBallsHaveBeenRemoved = 1;
    playing.warningPulse = TSineCounter::Create(0.0f, 360.0f, 1.2f, 0);
    playing.numCurrLinesVisible = 3;
    playing.drawFlash = 6;
    playing.state = TPlaying::GAME_STATE_DEADLOCK;
    playing.LevelCompleteStage = TPlaying::LEVEL_FINISHED_STAGE_SHOW_RESULTS;
    playing.faderResults = 1.0f;
    playing.numVisibelBalls = 9;
    playing.fallingBalls = std::make_unique<TPlaying::TBallList>();
    // What the level end and the deadlock made stays for the new level to make again.
    const TMenu* const endMenu = (playing.endMenu = std::make_unique<TMenu>()).get();
    const TMenu* const deadlockMenu = (playing.deadlockMenu = std::make_unique<TMenu>()).get();
    const VLSpinningText* const banner =
        (playing.spinLevelComplete = std::make_unique<VLSpinningText>()).get();
    ASSERT_EQ(playing.Init(path, 0), 1);
    EXPECT_EQ(playing.levelBallsState, TPlaying::LEVEL_BALLS_STATE_NORMAL);
    EXPECT_EQ(playing.doNotMOveUntilCorrectBallsHaveBeenRemoved, 0);
    EXPECT_EQ(playing.warningPulse, nullptr);
    EXPECT_EQ(playing.numCurrLinesVisible, 0);
    EXPECT_EQ(playing.drawFlash, 0);
    EXPECT_EQ(playing.state, TPlaying::GAME_STATE_PLAYING);
    EXPECT_EQ(playing.LevelCompleteStage, TPlaying::LEVEL_FINISHED_STAGE_SPINNING);
    EXPECT_EQ(playing.faderResults, 0.0f);
    EXPECT_EQ(playing.numVisibelBalls, 0);
    EXPECT_EQ(playing.fallingBalls, nullptr);
    EXPECT_EQ(playing.allowNewBall, 1);
    EXPECT_EQ(playing.stats->playing, &playing);
    // The addresses are compared, not just tested for null: Init must neither free these objects
    // nor put new ones in their place.
    EXPECT_EQ(playing.endMenu.get(), endMenu);
    EXPECT_EQ(playing.deadlockMenu.get(), deadlockMenu);
    EXPECT_EQ(playing.spinLevelComplete.get(), banner);
}

TEST_F(PlayingLevel, InitLetsGoOfEveryMarbleOfTheLastLevel) {
    const std::string path = WriteLevel("008.ini", "12221\n17771\n17371\n11111\n" + kXBlock + kOneMarble);
    ASSERT_EQ(playing.Init(path, 0), 1);
    // Weak handles keep no marble alive, so they expire as soon as the board lets go of its last
    // owner.
    std::vector<std::weak_ptr<TBall>> marbles;
    {
        // The inner block ends the test's own shared handles. If they lived on to the checks, no
        // marble could expire, whatever Init did.
        const auto wall = playing.levelBalls->First();
        ASSERT_NE(wall, nullptr);
        const auto falling = std::make_shared<TBall>();
        const auto departed = std::make_shared<TBall>();
        playing.fallingBalls = std::make_unique<TPlaying::TBallList>();
        playing.fallingBalls->Add(falling);
        playing.departedBalls.push_back(departed);
        // Peer slots are raw pointers and own nothing. Here they reach from the wall list into the
        // falling and the departed marbles, so the links cross all three places that Init empties.
        wall->peers = {departed.get(), falling.get()};
        marbles = {wall, falling, departed};
    }
    ASSERT_EQ(playing.Init(path, 0), 1);
    for (const auto& marble : marbles) {
        EXPECT_TRUE(marble.expired());
    }
    EXPECT_TRUE(playing.departedBalls.empty());
}

TEST_F(PlayingLevel, ALevelReadBeforeAnyPlayerExistsMarksNothing) {
    // Init marks unsaved play on the current profile, so it has to get past that step when there
    // is none. The fixture puts the saved profile back afterwards.
    currentProfile = nullptr;
    EXPECT_EQ(playing.Init(WriteLevel("009.ini", "12221\n17771\n17371\n11111\n" + kXBlock + kOneMarble), 0),
              1);
}

TEST_F(PlayingLevel, LaysTheWallMarblesOutAlongAndAcrossTheWall) {
    const struct {
        const char* side;
        std::string level;
        std::vector<std::array<int, 3>> marbles; // x, y, line
    } cases[] = {
        // Six places a layout line along a wall in a row; the lines go up, away from the free side.
        {"top",
         "12221\n17771\n17371\n11111\n" + kXBlock + "212121\n121212-2",
         {{80, 52, 0}, {112, 52, 0}, {144, 52, 0}, {96, 24, 1}, {128, 24, 1}, {160, 24, 1}}},
        // Three places a layout line, going left into the wall, and the lines run down along it.
        {"left",
         "11111\n27771\n27371\n21111\n" + kXBlock + "212\n0121-",
         {{48, 84, 0}, {-8, 84, 2}, {20, 100, 1}}},
    };
    for (const auto& c : cases) {
        TPlaying board;
        ASSERT_EQ(board.Init(WriteLevel("010.ini", c.level), 0), 1) << c.side;
        EXPECT_EQ(board.numBalls, int(c.marbles.size())) << c.side;
        std::vector<std::array<int, 3>> laid;
        for (const auto& ball : board.levelBalls->Elements()) {
            laid.push_back({int(ball->x), int(ball->y), ball->line});
            EXPECT_EQ(ball->state, TBall::BALL_STATE_IN_WALL_QUEUE);
            EXPECT_EQ(ball->visible, 0.0f);
            EXPECT_EQ(ball->playing, &board);
        }
        EXPECT_EQ(laid, c.marbles) << c.side;
    }
}

TEST_F(PlayingLevel, MarbleColoursComeFromTheGeneratorReseededByTheTuningValue) {
    const std::string path = WriteLevel("011.ini", "12221\n17771\n17371\n11111\n" + kXBlock + "212121-");
    // Each call deals to a new board, so a difference between two calls can come only from the
    // generator and the tuning value.
    const auto colours = [&] {
        TPlaying board;
        board.Init(path, 0);
        std::vector<int> found;
        for (const auto& ball : board.levelBalls->Elements()) {
            found.push_back(ball->ballColor);
        }
        return found;
    };
    // Foretells the deal with a generator of its own: one Int(0, 2) for each of the three marbles.
    // A braced list is evaluated left to right, so the draws keep the order of the marbles.
    const auto dealt = [](const int seed) {
        platform::Random random(seed);
        return std::vector<int>{random.Int(0, 2), random.Int(0, 2), random.Int(0, 2)};
    };
    platform::GameRandom().Seed(7);
    // RandomSeed still has its initial value here, and the deal goes on from wherever the shared
    // generator stands.
    EXPECT_EQ(colours(), dealt(7));
    globals()->RandomSeed = 5;
    EXPECT_EQ(colours(), dealt(5));
    // The extra draw moves the shared generator on. The deal still comes out the same, because
    // with RandomSeed at 5 every Init seeds it again.
    platform::GameRandom().Int(0, 100);
    EXPECT_EQ(colours(), dealt(5));
}
