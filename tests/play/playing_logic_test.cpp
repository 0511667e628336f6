/*
 * Checks which way Logic sends a tick. A board that overrides Init and the four per-state steps
 * writes their names to a list, so the route shows without the real steps running. The score
 * record is a real one, and its timer, null until its tick has run, shows whether Logic reached
 * it.
 */
#include "common/input.hpp"
#include "play/cannon.hpp"
#include "play/play_host.hpp"
#include "play/playing.hpp"
#include "play/stats.hpp"

#include "open_board_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class NotingHost : public TPlayHost {
public:
    int GameMenuActive() const override { return menuActive; }
    int DoNotProcessLogic() const override { return questionOpen; }
    void RestartLevel() override {}
    void ShouldGoToMenu() override {}
    void FadeToLevelSelection() override {}

    int menuActive = 0;
    int questionOpen = 0;
};

// A board that notes which of its per-state steps a tick runs, and its re-initialisation.
class DispatchBoard : public TPlaying {
public:
    using TPlaying::TPlaying;

    // The path is quoted so that an empty one still shows in the list, and 1 is what the real Init
    // gives on success.
    int Init(const std::string& levelFile, const int buildMask) override {
        steps.push_back("Init '" + levelFile + "' " + std::to_string(buildMask));
        return 1;
    }
    int LogicPlaying() override { return Note("playing"); }
    int StartFinishLevelState() override { return Note("start finish"); }
    int LogicLevelFinish() override { return Note("finish"); }
    int LogicDeadlock() override { return Note("deadlock"); }

    std::vector<std::string> steps;

private:
    int Note(const std::string& step) {
        steps.push_back(step);
        return 0;
    }
};

class PlayingLogic : public OpenBoardFixture {
protected:
    PlayingLogic() {
        // Pressed keys are kept outside the board, so they are flushed before and after each test;
        // otherwise one test's key would reach the next.
        FlushKeys();
        // Init is overridden and loads nothing, so the two things Logic needs, a level marked as
        // read and a score record, are set by hand.
        board.levelRead = 1;
        board.stats = std::make_shared<TStats>();
        board.stats->playing = &board;
    }
    ~PlayingLogic() override { FlushKeys(); }

    // Whether the score record ran its tick.
    bool StatsRan() const { return board.stats->timer != nullptr; }

    // Stands before the board, which is built with its address: members are made in the order they
    // are declared.
    NotingHost host;
    DispatchBoard board{&host};
};

TEST_F(PlayingLogic, RunsTheStepOfItsStateThenTheScoreRecord) {
    struct Case {
        int state;
        std::string step;
    };
    const Case cases[] = {
        {TPlaying::GAME_STATE_PLAYING, "playing"},
        {TPlaying::GAME_STATE_START_LEVEL_FINISH, "start finish"},
        {TPlaying::GAME_STATE_LEVEL_FINISH, "finish"},
        {TPlaying::GAME_STATE_DEADLOCK, "deadlock"},
    };
    for (const Case& c : cases) {
        board.steps.clear();
        // Cleared for each case, or the timer of the case before would pass for this one's.
        board.stats->timer.reset();
        board.state = c.state;
        board.Logic();
        EXPECT_EQ(board.steps, std::vector<std::string>{c.step});
        EXPECT_TRUE(StatsRan()) << c.step;
    }
}

TEST_F(PlayingLogic, StandsStillWhileTheScreensMenuOrAQuestionHoldsIt) {
    // The flags are raised one at a time, so each has to hold the board without the other.
    host.menuActive = 1;
    board.Logic();
    host.menuActive = 0;
    host.questionOpen = 1;
    board.Logic();
    EXPECT_TRUE(board.steps.empty());
    EXPECT_FALSE(StatsRan());
}

TEST_F(PlayingLogic, StandsStillWithoutALevel) {
    board.levelRead = 0;
    // The key for reading the level again is down as well, and without a level it must not lead to
    // Init either.
    ccPutKeyDown(117);
    board.Logic();
    EXPECT_TRUE(board.steps.empty());
    EXPECT_FALSE(StatsRan());
}

TEST_F(PlayingLogic, F6ReadsTheCurrentLevelAgainBeforeTheTick) {
    ccPutKeyDown(117);
    board.Logic();
    // The empty path stands for the host's current level and the 1 asks for a new collision mask.
    // The same tick then goes on to the step of its state.
    const std::vector<std::string> expected = {"Init '' 1", "playing"};
    EXPECT_EQ(board.steps, expected);
}

} // namespace
