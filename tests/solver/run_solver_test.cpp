/*
 * Runs the solver's command line on a temporary game folder and checks its exit code, its output
 * and its error text. Broken level files must be refused before a seed is reported, while bad
 * options or a folder without the game count as failures. A good level is played for each seed and
 * tallied, and the same arguments must give the same output again. The last test goes below the
 * command line and plays boards through a bot driver, to reach the two endings that a chooser or a
 * cap can force.
 */
#include "common/vl_mouse.hpp"
#include "platform/files.hpp"
#include "platform/image_file.hpp"
#include "platform/pixmap.hpp"
#include "play/play_fixture.hpp"
#include "play/playing.hpp"
#include "play/stats.hpp"
#include "solver/bot_driver.hpp"
#include "solver/headless_game.hpp"
#include "solver/level_bot.hpp"
#include "solver/run_solver.hpp"
#include "solver/seed_run.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A file that cannot be read gives an empty string, not an error, so a wrong source folder shows
// up only in the tests that use the text.
std::string SourceFile(const std::string& name) {
    const auto bytes = platform::ReadFileBytes(std::string(GLASSFALL_SOURCE_DIR) + "/" + name);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The shipped first level with one line of its "X" block (1 to 9) replaced.
std::string FirstLevelWithXLine(const int k, const std::string& text) {
    // The search yields the position of the X itself, and each pass of the loop steps behind one
    // more line end: k = 1 stops at the line just below the X. The line end after the replaced
    // text is kept. The text must contain an X line, since otherwise npos + 1 wraps to 0 and the
    // count starts at the top of the file.
    std::string level = SourceFile("levels/001.ini");
    std::size_t at = level.find("\nX") + 1;
    for (int line = 0; line <= k - 1; ++line) {
        at = level.find('\n', at) + 1;
    }
    return level.replace(at, level.find('\n', at) - at, text);
}

// A game folder with the shipped tuning values, the collision-mask stamp, the deadlock menu's pictures and
// the shipped first level, for the solver's whole command line.
class SolverRun : public PlayFixture {
protected:
    SolverRun() {
        folder.Write("data/resources/globals.ini", SourceFile("data/resources/globals.ini"));
        folder.Write("data/resources/imdb.ini", "[image files]\nimage = masklevelwall.png\n[end]\n");
        folder.Write("data/graphics/masklevelwall.png",
                     Text(platform::EncodePng(platform::Pixmap(32, 32, 0xFF000000u), 1)));
        for (const char* name : {"replaythislevel", "replaythislevelmo", "selectlevel", "selectlevelmo"}) {
            WritePng("data/menus/" + std::string(name) + ".png", 60, 20);
        }
        for (const char* name : {"buttonmo", "buttonclick"}) {
            WriteWav("data/sound/" + std::string(name) + ".wav");
        }
    }
    ~SolverRun() override { vmouse() = savedMouse_; }

    // Empties both streams first, so that what a test reads afterwards belongs to this run alone.
    int Run(const std::vector<std::string>& args) {
        out.str("");
        err.str("");
        return solver::RunSolver(args, folder.Root(), out, err);
    }

    std::ostringstream out;
    std::ostringstream err;

private:
    // Copied before the test body runs and put back by the destructor, because playing may move
    // this shared mouse state.
    const VLMouse savedMouse_ = vmouse();
};

TEST_F(SolverRun, RefusesBrokenLevelFilesWithTheGamesReasonAndPlaysNothing) {
    std::string garbage;
    for (int i = 0; i < 4096; ++i) {
        // As 37 and 128 share no factor, the bytes run through all values from 0x80 to 0xFF. Each
        // is followed by a line end, or by a zero byte at i = 0, 97, 194 and so on, so both odd
        // characters and embedded zeros occur.
        garbage += char(0x80 + (i * 37) % 128);
        garbage += i % 97 == 0 ? '\0' : '\n';
    }
    const std::string level = SourceFile("levels/001.ini");
    // The cases go from no text at all to a single bad number. In no-x-block.ini the level is cut
    // just before its X, so layout rows follow where the block should begin.
    const std::pair<const char*, std::string> cases[] = {
        {"empty.ini", ""},
        {"truncated.ini", level.substr(0, 200)},
        {"garbage.ini", garbage},
        {"no-x-block.ini", level.substr(0, level.find("\nX") + 1) + "2121212121\n-\n"},
        {"huge-colour.ini", FirstLevelWithXLine(8, "99999999999999999999")},
        {"negative.ini", FirstLevelWithXLine(5, "-38")},
    };
    for (const auto& [name, bytes] : cases) {
        const std::string path = WriteLevel(name, bytes);
        EXPECT_EQ(Run({path, "--seeds", "1"}), solver::kRefused) << name;
        EXPECT_NE(err.str().find(path), std::string::npos) << name << ": " << err.str();
        // Empty output shows that no seed was played or tallied.
        EXPECT_EQ(out.str(), "") << name;
    }
    // A level file that does not exist counts as refused too, not as failed.
    EXPECT_EQ(Run({folder.Path("levels/missing.ini")}), solver::kRefused);
    EXPECT_NE(err.str().find("cannot be read"), std::string::npos) << err.str();
}

TEST_F(SolverRun, RefusesLevelsItWouldOtherwiseWinInNoShotsOrPlayOneLineOut) {
    const std::string level = SourceFile("levels/001.ini");
    const std::string block = FirstLevelWithXLine(9, "4");
    // Writing 4 into the ninth line makes sure there is a "4\n" to find; the text ends just behind
    // the first one after the X, which leaves the marble layout out.
    const std::string upToLayout = block.substr(0, block.find("4\n", block.find("\nX")) + 2);
    const std::string afterX = level.substr(level.find("\nX") + 2);
    const struct {
        // Joins the text up to and including the X, one zero byte and the rest. The byte is made
        // by count because a string literal would end at it.
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"no-layout.ini", upToLayout, "the marble layout holds no marble"},
        {"empty-layout.ini", upToLayout + "0000000000\n0000000000\n-\n", "the marble layout holds no marble"},
        {"zero-byte.ini", level.substr(0, level.size() - afterX.size()) + std::string(1, '\0') + afterX,
         "a zero byte stands in the text"},
        {"wrapping-time.ini", FirstLevelWithXLine(1, "99999999999999999999"), "holds a number out of range"},
    };
    for (const auto& c : cases) {
        const std::string path = WriteLevel(c.name, c.bytes);
        EXPECT_EQ(Run({path, "--seeds", "1"}), solver::kRefused) << c.name;
        // The colon after the path requires the reason to follow the file it concerns.
        EXPECT_NE(err.str().find(path + ":"), std::string::npos) << c.name << ": " << err.str();
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << c.name << ": " << err.str();
        EXPECT_EQ(out.str(), "") << c.name;
    }
}

TEST_F(SolverRun, BadOptionsOrAFolderWithoutTheGameFailWithTheReason) {
    EXPECT_EQ(Run({"--seeds", "2"}), solver::kFailed);
    EXPECT_NE(err.str().find("usage: glassfall_solver LEVEL_FILE"), std::string::npos) << err.str();

    const std::string path = WriteLevel("001.ini", SourceFile("levels/001.ini"));
    // Run passes the good folder, so RunSolver is called directly here and the streams have to be
    // emptied by hand.
    out.str("");
    err.str("");
    EXPECT_EQ(solver::RunSolver({path}, folder.Path("nowhere"), out, err), solver::kFailed);
    EXPECT_NE(err.str().find("globals.ini"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
}

TEST_F(SolverRun, PlaysEachSeedOnceAndTalliesTheWinsEvenWithHugeLimits) {
    // The ninth X line holds the largest 32-bit signed integer, a value that would overflow if
    // anything were added to it in that type.
    const std::string path = WriteLevel("001.ini", FirstLevelWithXLine(9, "2147483647"));
    ASSERT_EQ(Run({path, "--seeds", "2", "--first-seed", "41", "--noise", "2"}), solver::kPlayed)
        << err.str();
    // How a seed ends is left open, as the aiming noise makes it hard to foretell; the seeds 41
    // and 42, their order and the layout of the report are fixed.
    const std::regex report("seed 41: (won|deadlock|stuck|shot cap), shots [0-9]+, time [0-9]+\\.[0-9] s, "
                            "score [0-9]+\n"
                            "seed 42: (won|deadlock|stuck|shot cap), shots [0-9]+, time [0-9]+\\.[0-9] s, "
                            "score [0-9]+\n"
                            "won [0-2] of 2\n");
    EXPECT_TRUE(std::regex_match(out.str(), report)) << out.str();
    // Copied now because the second Run empties `out`.
    const std::string first = out.str();
    // A seed deals the same marbles and the same aiming errors every time.
    ASSERT_EQ(Run({path, "--seeds", "2", "--first-seed", "41", "--noise", "2"}), solver::kPlayed);
    EXPECT_EQ(out.str(), first);
}

// A run ends as stuck after ten seconds of game time without a possible shot, and at the shot cap once the
// capped shot has been played out.
TEST_F(SolverRun, ARunEndsStuckOrAtTheShotCap) {
    const std::string path = WriteLevel("001.ini", SourceFile("levels/001.ini"));
    const solver::HeadlessGame game(folder.Root());
    const solver::LevelBot bot(solver::LevelBot::Goal::Clear);
    // An empty choice means no shot is possible, so this chooser drives the run into the stuck
    // ending, with its cap of 5 untouched.
    const auto declines = [](TPlaying&) { return std::optional<solver::LevelBot::Choice>(); };
    const auto plays = [&bot](TPlaying& board) { return bot.Choose(board); };
    struct TCase {
        solver::BotDriver::Chooser chooser;
        int cap;
        solver::Outcome outcome;
        int shots;
    };
    const TCase cases[] = {
        {declines, 5, solver::Outcome::Stuck, 0},
        {plays, 3, solver::Outcome::ShotCap, 3},
    };
    for (const TCase& run : cases) {
        // A fresh board and driver for each case keep the shot and tick counts from carrying over.
        TPlaying board;
        ASSERT_EQ(board.Init(path, 1), 1) << board.ReadFailure();
        solver::BotDriver driver(board, run.chooser);
        const solver::RunResult result = solver::PlayToEnd(board, driver, run.cap);
        EXPECT_EQ(result.outcome, run.outcome);
        EXPECT_EQ(result.shots, run.shots);
        EXPECT_EQ(driver.Misaimed(), 0);
        if (run.outcome == solver::Outcome::Stuck) {
            // The driver's count of shotless ticks must match the limit exactly, while the run's
            // own time below may differ by up to 50 ms.
            EXPECT_EQ(driver.TicksWithoutShot() * solver::BotDriver::kTickMs, solver::kStuckMs);
            EXPECT_NEAR(result.timeMs, solver::kStuckMs, 50);
        } else {
            // The result's shot count must agree with the board's own statistics.
            EXPECT_EQ(board.stats->numBallsShot, run.shots);
        }
    }
}

} // namespace
