#include "gfx/sine_counter.hpp"
#include "platform/draw_state.hpp"
#include "play/ball.hpp"
#include "play/playing.hpp"
#include "play/stats.hpp"
#include "resources/globals.hpp"

#include "open_board_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A play field that counts the recordings of a won level instead of writing the player's profile.
class SaveCountingPlaying : public TPlaying {
public:
    int SaveAfterLevelComplete() override {
        ++saves;
        return 0;
    }

    int saves = 0;
};

// Walls round a 9 x 8 board with a ball wall along the top; the mass slides down.
const std::vector<std::string> kWalledBoard{"122222221", "177777771", "177777771", "177777771",
                                            "177777771", "177777771", "177777771", "111111111"};

} // namespace

// A board with a mass that slides down from behind a ball wall along the top, with the shipped slides: 32
// pixels at 0.5 a tick, the first uncorrected and every later one 4 pixels shorter. The frames are counted
// by the marbles' own tally, as the board drawing counts them, with no window.
class MovingWall : public OpenBoardFixture {
protected:
    MovingWall() {
        platform::ResetDrawState();
        globals()->LevelBallsMoveDistance = 32;
        globals()->ballMoveSpeed = 0.5f;
        globals()->LeftToMove0 = 0.0f;
        globals()->LeftToMove1 = -4.0f;
        globals()->LeftToMove2 = -4.0f;
        Lay(playing, kWalledBoard);
        playing.levelBalls = std::make_unique<TPlaying::TBallList>();
        playing.cannonBalls = std::make_unique<TPlaying::TBallList>();
        playing.stats = std::make_shared<TStats>();
        playing.stats->playing = &playing;
        playing.ballMoveY = 1;
        playing.allowNewBall = 1;
    }
    ~MovingWall() override { platform::ResetDrawState(); }

    std::shared_ptr<TBall> WallMarble(const float x, const float y, const int line, const float visible) {
        auto ball = std::make_shared<TBall>();
        ball->playing = &playing;
        ball->x = x;
        ball->y = y;
        ball->line = line;
        ball->visible = visible;
        playing.levelBalls->Add(ball);
        return ball;
    }

    // One marble on each of the layout lines, hidden behind the ball wall as the level reader lays them
    // out: each line 28 pixels further up and 16 across from the one before.
    std::vector<std::shared_ptr<TBall>> HiddenLines(const int lines) {
        std::vector<std::shared_ptr<TBall>> balls;
        for (int line = 0; line < lines; ++line) {
            balls.push_back(WallMarble(float(96 + 16 * (line % 2)), float(52 - 28 * line), line, 0.0f));
        }
        return balls;
    }

    // A hidden marble far up a line that no slide in the test reveals.
    std::shared_ptr<TBall> FarHiddenMarble() { return WallMarble(400.0f, -300.0f, 50, 0.0f); }

    // The tally of one drawn frame.
    void CountFrame() {
        playing.numVisibelBalls = 0;
        playing.numNotVisibelBalls = 0;
        for (const std::shared_ptr<TBall>& ball : playing.levelBalls->Elements()) {
            ball->Draw(1);
        }
    }

    // One pass of the main loop: a frame, then a tick of the mass.
    void Pass() {
        CountFrame();
        playing.ProcessLevelBalls();
    }

    // Runs the slide under way to its end; the ticks it took.
    int FinishSlide() {
        int ticks = 0;
        while (playing.levelBallsState == TPlaying::LEVEL_BALLS_STATE_MOVE && ticks < 1000) {
            Pass();
            ++ticks;
        }
        EXPECT_EQ(playing.levelBallsState, TPlaying::LEVEL_BALLS_STATE_NORMAL);
        return ticks;
    }

    SaveCountingPlaying playing;
};

TEST_F(MovingWall, RevealsOneLineWithEachSlideUntilEnoughAreShown) {
    const auto lines = HiddenLines(4);
    playing.numMinBalls = 3;
    playing.ProcessLevelBalls();
    EXPECT_EQ(playing.levelBallsState, TPlaying::LEVEL_BALLS_STATE_NORMAL) << "no frame counted yet";

    const int slideTicks[] = {64, 56, 56};
    for (int slide = 0; slide < 3; ++slide) {
        SCOPED_TRACE("slide " + std::to_string(slide + 1));
        Pass();
        ASSERT_EQ(playing.levelBallsState, TPlaying::LEVEL_BALLS_STATE_MOVE);
        EXPECT_FLOAT_EQ(lines[std::size_t(slide)]->visible, 0.01f);
        EXPECT_EQ(FinishSlide(), slideTicks[slide]);
        for (int line = 0; line < 4; ++line) {
            EXPECT_EQ(lines[std::size_t(line)]->visible, line <= slide ? 1.0f : 0.0f) << "line " << line;
        }
        // Each newly revealed line comes to rest in the board's first row, just below the ball wall.
        EXPECT_EQ(lines[std::size_t(slide)]->y, 84.0f);
        EXPECT_EQ(playing.numCurrLinesVisible, slide + 1);
        EXPECT_EQ(playing.currVisibleLine, slide + 1);
    }
    EXPECT_EQ(playing.levelBalls->Count(), 4U) << "every revealed line hangs from the ball wall";
    Pass();
    Pass();
    EXPECT_EQ(playing.levelBallsState, TPlaying::LEVEL_BALLS_STATE_NORMAL);
    EXPECT_EQ(lines[3]->visible, 0.0f);
}

TEST_F(MovingWall, SlidesOnlyWhileFewerThanTheMinimumAreShownAndSomeAreHidden) {
    struct Case {
        std::string name;
        std::vector<float> shown;
        int hidden;
        int minimum;
        bool slides;
    };
    const Case cases[] = {
        {"too few shown", {1.0f}, 1, 2, true},
        {"enough shown", {1.0f, 1.0f}, 1, 2, false},
        {"a minimum of 0", {}, 3, 0, false},
        {"nothing hidden", {1.0f}, 0, 5, false},
        {"a partly shown marble counts as shown", {1.0f, 0.4f}, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playing.levelBalls->Clear();
        playing.levelBallsState = TPlaying::LEVEL_BALLS_STATE_NORMAL;
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            WallMarble(float(96 + 32 * i), 84.0f, 0, c.shown[i]);
        }
        for (int i = 0; i < c.hidden; ++i) {
            WallMarble(float(96 + 32 * i), 52.0f, 1, 0.0f);
        }
        playing.numMinBalls = c.minimum;
        Pass();
        EXPECT_EQ(playing.levelBallsState == TPlaying::LEVEL_BALLS_STATE_MOVE, c.slides);
    }
}

TEST_F(MovingWall, SlideCoversTheDistanceWithTheCorrectionOfItsTurnAndEndsOnTheGoal) {
    globals()->LeftToMove0 = 2.0f;
    globals()->LeftToMove1 = -4.0f;
    globals()->LeftToMove2 = -6.0f;
    struct Case {
        int slidesDone;
        float speed;
        float distance;
        int ticks;
    };
    const Case cases[] = {
        {0, 0.5f, 34.0f, 68}, {1, 0.5f, 28.0f, 56}, {2, 0.5f, 26.0f, 52},
        {7, 0.5f, 26.0f, 52}, {0, 3.0f, 34.0f, 12}, // the twelfth step passes the goal by 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("after " + std::to_string(c.slidesDone) + " slides at " + std::to_string(c.speed));
        playing.levelBalls->Clear();
        const auto ball = FarHiddenMarble();
        playing.numMinBalls = 1;
        playing.numCurrLinesVisible = c.slidesDone;
        playing.currVisibleLine = c.slidesDone;
        globals()->ballMoveSpeed = c.speed;
        Pass();
        EXPECT_EQ(ball->leftToMove, c.distance);
        EXPECT_EQ(FinishSlide(), c.ticks);
        EXPECT_EQ(ball->y, -300.0f + c.distance);
        EXPECT_EQ(ball->x, 400.0f);
        EXPECT_EQ(ball->leftToMove, 0.0f);
    }
}

TEST_F(MovingWall, SlideStepsAreTheSameWhateverTheTickLength) {
    for (const float delta : {0.5f, 1.0f, 4.0f}) {
        SCOPED_TRACE(delta);
        Delta() = delta;
        playing.levelBalls->Clear();
        playing.numCurrLinesVisible = 0;
        playing.currVisibleLine = 0;
        const auto ball = FarHiddenMarble();
        playing.numMinBalls = 1;
        Pass();
        Pass();
        EXPECT_EQ(ball->y, -300.0f + 0.5f);
        EXPECT_EQ(FinishSlide(), 63);
        EXPECT_EQ(ball->y, -300.0f + 32.0f);
    }
}

TEST_F(MovingWall, MarblesLeftWithoutHoldFallOnceTheSlideEnds) {
    const auto hanging = HiddenLines(1).front();
    // Shown, touching no marble and no ball-wall tile once it has slid.
    const auto stranded = WallMarble(176.0f, 180.0f, 0, 1.0f);
    playing.numMinBalls = 3;
    Pass();
    ASSERT_EQ(playing.levelBallsState, TPlaying::LEVEL_BALLS_STATE_MOVE);
    EXPECT_EQ(stranded->state, TBall::BALL_STATE_IN_WALL_QUEUE) << "nothing falls during the slide";
    FinishSlide();
    EXPECT_EQ(stranded->state, TBall::BALL_STATE_FALLING);
    EXPECT_FALSE(playing.levelBalls->Contains(stranded));
    ASSERT_NE(playing.fallingBalls, nullptr);
    EXPECT_TRUE(playing.fallingBalls->Contains(stranded));
    EXPECT_TRUE(playing.levelBalls->Contains(hanging)) << "the marble hanging from the ball wall stays";
}

TEST_F(MovingWall, RevealedLineFadesInOverTheUncorrectedDistance) {
    struct Case {
        float firstCorrection;
        float afterOneStep;
        float atTheEnd;
    };
    const Case cases[] = {
        {-4.0f, (32.0f - 27.5f) / 32.0f, 1.0f},
        // A slide lengthened by a step or more starts the fade at or below 0: the marble stays hidden.
        {1.0f, (32.0f - 32.5f) / 32.0f, (32.0f - 32.5f) / 32.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstCorrection);
        playing.levelBalls->Clear();
        playing.numCurrLinesVisible = 0;
        playing.currVisibleLine = 0;
        globals()->LeftToMove0 = c.firstCorrection;
        const auto ball = HiddenLines(1).front();
        playing.numMinBalls = 1;
        Pass();
        Pass();
        EXPECT_FLOAT_EQ(ball->visible, c.afterOneStep);
        FinishSlide();
        EXPECT_FLOAT_EQ(ball->visible, c.atTheEnd);
    }
    Pass();
    EXPECT_FLOAT_EQ(playing.levelBalls->First()->visible, 0.01f) << "the next slide brings it in again";
}

TEST_F(MovingWall, ShownMarbleWithAWallOneMarbleAheadHoldsTheMassBack) {
    struct Case {
        std::string name;
        int moveX;
        int moveY;
        std::pair<float, float> marble;
        float visible;
        std::pair<int, int> wall;
        bool blocks;
    };
    const Case cases[] = {
        {"wall straight ahead", 0, 1, {176.0f, 148.0f}, 1.0f, {4, 4}, true},
        {"wall under the right probe", 0, 1, {190.0f, 148.0f}, 1.0f, {5, 4}, true},
        {"wall two marbles ahead", 0, 1, {176.0f, 148.0f}, 1.0f, {4, 5}, false},
        {"partly shown marbles are not probed", 0, 1, {176.0f, 148.0f}, 0.5f, {4, 4}, false},
        {"sideways, wall ahead", 1, 0, {176.0f, 148.0f}, 1.0f, {5, 3}, true},
        // The probes spread along x whichever way the mass slides.
        {"sideways, wall ahead but lower", 1, 0, {176.0f, 162.0f}, 1.0f, {5, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> rows(8, "777777777");
        rows[std::size_t(c.wall.second)][std::size_t(c.wall.first)] = '1';
        Lay(playing, rows);
        playing.levelBalls->Clear();
        playing.levelBallsState = TPlaying::LEVEL_BALLS_STATE_NORMAL;
        playing.warningPulse.reset();
        playing.doNotMOveUntilCorrectBallsHaveBeenRemoved = 0;
        playing.ballMoveX = c.moveX;
        playing.ballMoveY = c.moveY;
        const auto ball = WallMarble(c.marble.first, c.marble.second, 0, c.visible);
        FarHiddenMarble();
        playing.numMinBalls = 5;
        Pass();
        EXPECT_EQ(playing.levelBallsState == TPlaying::LEVEL_BALLS_STATE_MOVE, !c.blocks);
        EXPECT_EQ(ball->stopsBallMovement, c.blocks ? 1 : 0);
        EXPECT_EQ(playing.doNotMOveUntilCorrectBallsHaveBeenRemoved, c.blocks ? 1 : 0);
        EXPECT_EQ(playing.warningPulse != nullptr, c.blocks);
    }
}

TEST_F(MovingWall, HeldBackMassSlidesOnlyOnceEveryMarkedMarbleIsGone) {
    Lay(playing, {"122222221", "177777771", "177777771", "177777771", "177717171", "177777771", "177777771",
                  "111111111"});
    const auto first = WallMarble(176.0f, 148.0f, 0, 1.0f);
    FarHiddenMarble();
    playing.numMinBalls = 5;
    Pass();
    ASSERT_EQ(first->stopsBallMovement, 1);
    const std::shared_ptr<TSineCounter> pulse = playing.warningPulse;
    ASSERT_NE(pulse, nullptr);
    EXPECT_FLOAT_EQ(pulse->Counter, 1.2f) << "the pulse runs from the tick it is made";

    // While the stop flag is up nothing is probed, and the pulse runs on.
    const auto second = WallMarble(240.0f, 148.0f, 0, 1.0f);
    Pass();
    EXPECT_EQ(second->stopsBallMovement, 0);
    EXPECT_EQ(playing.warningPulse, pulse);
    EXPECT_FLOAT_EQ(pulse->Counter, 2.4f);

    // A cleared group takes the flag down, but the mark stays on its marble even with the wall gone.
    Lay(playing, kWalledBoard);
    playing.doNotMOveUntilCorrectBallsHaveBeenRemoved = 0;
    Pass();
    EXPECT_EQ(playing.levelBallsState, TPlaying::LEVEL_BALLS_STATE_NORMAL);
    EXPECT_EQ(playing.doNotMOveUntilCorrectBallsHaveBeenRemoved, 1);
    EXPECT_NE(playing.warningPulse, pulse) << "a new refusal starts the pulse afresh";
    EXPECT_FLOAT_EQ(playing.warningPulse->Counter, 1.2f);

    playing.doNotMOveUntilCorrectBallsHaveBeenRemoved = 0;
    playing.levelBalls->Remove(first);
    Pass();
    EXPECT_EQ(playing.levelBallsState, TPlaying::LEVEL_BALLS_STATE_MOVE);
}

TEST_F(MovingWall, FallingMarblesFallAndHoldTheCannonUntilTheirListIsGone) {
    WallMarble(96.0f, 84.0f, 0, 1.0f);
    playing.fallingBalls = std::make_unique<TPlaying::TBallList>();
    const auto falling = [this](const float y) {
        auto ball = std::make_shared<TBall>();
        ball->playing = &playing;
        ball->state = TBall::BALL_STATE_FALLING;
        ball->y = y;
        ball->fallVelY = 2.0f;
        playing.fallingBalls->Add(ball);
        return ball;
    };
    const auto leaving = falling(599.0f);
    const auto staying = falling(300.0f);

    Pass();
    EXPECT_EQ(leaving->state, TBall::BALL_STATE_DEAD);
    EXPECT_FALSE(playing.fallingBalls->Contains(leaving));
    EXPECT_EQ(staying->y, 302.0f) << "the walk goes on past the marble that left";
    EXPECT_EQ(playing.allowNewBall, 0);

    playing.fallingBalls->Remove(staying);
    playing.allowNewBall = 1;
    Pass();
    EXPECT_EQ(playing.fallingBalls, nullptr);
    EXPECT_EQ(playing.allowNewBall, 1);
}

TEST_F(MovingWall, EmptiedBoardStartsTheLevelEndAndRecordsTheWinOnce) {
    const auto last = WallMarble(96.0f, 84.0f, 0, 1.0f);
    Pass();
    EXPECT_EQ(playing.state, TPlaying::GAME_STATE_PLAYING);
    EXPECT_EQ(playing.saves, 0);

    // The last marble is cleared and falls.
    playing.levelBalls->Remove(last);
    last->state = TBall::BALL_STATE_FALLING;
    last->fallGravity = 0.02f;
    playing.fallingBalls = std::make_unique<TPlaying::TBallList>();
    playing.fallingBalls->Add(last);
    Pass();
    EXPECT_EQ(playing.state, TPlaying::GAME_STATE_START_LEVEL_FINISH);
    EXPECT_EQ(playing.saves, 1);

    playing.state = TPlaying::GAME_STATE_LEVEL_FINISH;
    const float y = last->y;
    Pass();
    Pass();
    EXPECT_EQ(playing.state, TPlaying::GAME_STATE_LEVEL_FINISH);
    EXPECT_EQ(playing.saves, 1);
    EXPECT_GT(last->y, y) << "marbles go on falling under the level end";
}
