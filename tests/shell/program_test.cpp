#include "shell/program.hpp"
#include "shell/shell_state.hpp"

#include "platform/events.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/program_fixture.hpp"
#include "shell/screen.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A screen of the test's own: it notes its calls and asks to quit, as closing the window does, after
// `quitAfter` frames. A run that does not end gives up.
class PassScreen : public TScreen {
public:
    PassScreen(std::vector<std::string>& log, std::deque<platform::Event>& events)
        : log_(log), events_(events) {}

    int Logic() override {
        Note("Logic");
        if (failInLogic) {
            throw TRunTimeError("Lost the board");
        }
        return 0;
    }
    int Draw() override {
        Note("Draw");
        if (++frames_ == quitAfter) {
            events_.push_back({platform::EventKind::AppTerminate, 0, 0, 0});
        }
        if (frames_ > 5000) {
            throw std::logic_error("the loop did not end");
        }
        return 0;
    }
    int Kill() override { return Note("Kill"); }

    int quitAfter = 5;
    bool failInLogic = false;

private:
    // Repeats are folded, so the log reads as the order of events.
    int Note(const std::string& call) {
        if (log_.empty() || log_.back() != call) {
            log_.push_back(call);
        }
        return 0;
    }

    std::vector<std::string>& log_;
    std::deque<platform::Event>& events_;
    int frames_ = 0;
};

class OuterLoop : public ProgramFixture {
protected:
    OuterLoop() {
        SetGame(std::make_shared<TVantorelGame>());
        Game->Folders.SubPath = folder.Root() + "/";
        errorState().ccErrorPath = Game->Folders.SubPath;
        music() = std::make_unique<TSoundBank>();
        // Time passes as the loop looks at the clock, also once the test's screen has gone.
        WireGameClock([this] { return now += 2; });
        shellState.GameEventSource = [this](platform::Event& event) {
            if (events.empty()) {
                return false;
            }
            event = events.front();
            events.pop_front();
            return true;
        };
        Game->Keys.TerminatedUserFunction = WindowCloseClicked;
        screen->name = "test";
    }

    // Start-up as far as the loop needs it: the test's screen is current.
    int StartOnTheScreen() {
        screen->CoreStart();
        return 0;
    }

    std::uint32_t now = 10000;
    std::deque<platform::Event> events;
    std::vector<std::string> log;
    std::shared_ptr<PassScreen> screen = std::make_shared<PassScreen>(log, events);
};

TEST_F(OuterLoop, RunsPassesUntilAQuitRequestFadesOutThenEndsInOrderWithStatusZero) {
    PlayerWithUnsavedPlay();
    const int status = EndStatus([this] { RunProtected([this] { return StartOnTheScreen(); }); });

    EXPECT_EQ(status, 0);
    EXPECT_EQ(Game->NoTimingTicks, 3);
    // Frames alternate with ticks until the fade-out reaches the exit screen, which ends the game.
    ASSERT_GE(log.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 4),
              (std::vector<std::string>{"Logic", "Draw", "Logic", "Draw"}));
    EXPECT_EQ(log.back(), "Kill");
    EXPECT_EQ(Game->Screens.CurrentTScreen, Game->Screens.ExitScreen);
    EXPECT_EQ(record, std::vector<std::string>{"profile"});
    EXPECT_TRUE(Exists(Game->Folders.SubPath + "goodexit.dat"));
    EXPECT_TRUE(hooks.alerts.empty());
}

TEST_F(OuterLoop, AnErrorInPlayTakesThePathOfAStartUpErrorAndSavesNoPlay) {
    PlayerWithUnsavedPlay();
    DebugInt() = 9;
    screen->failInLogic = true;
    const int status = EndStatus([this] { RunProtected([this] { return StartOnTheScreen(); }); });

    EXPECT_EQ(status, 1);
    EXPECT_EQ(hooks.alerts, std::vector<std::string>{"Lost the board"});
    EXPECT_EQ(record, std::vector<std::string>{});
    EXPECT_TRUE(Exists(folder.Path("goodexit.dat")));
}

class ReloadKey : public ProgramFixture {};

TEST_F(ReloadKey, F5HeldReadsTheTuningValuesAndTheGameTextAgain) {
    const std::string game = BuiltGameFolder();
    if (game.empty()) {
        GTEST_SKIP() << "no data in " << GLASSFALL_GAME_DIR << ": run the data build (make game) first";
    }
    SetGame(std::make_shared<TVantorelGame>());
    Game->Folders.TextPath = game + "/data/text/";
    ResourcesPath() = game + "/data/resources/";
    globals()->Load("globals.ini");
    const int tileWidth = globals()->TileWidth;
    GameText() = nullptr;

    for (const int held : {0, 1}) {
        SCOPED_TRACE(held);
        globals()->TileWidth = -1;
        inputState().KeyStates[116] = held;
        EXPECT_EQ(DebugStuff(), 0);
        EXPECT_EQ(globals()->TileWidth, held ? tileWidth : -1);
        EXPECT_EQ(GameText() != nullptr, held == 1);
    }
}

} // namespace
