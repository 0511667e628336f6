#include "common/game_values.hpp"
#include "common/host_player.hpp"
#include "common/vl_mouse.hpp"
#include "gfx/sparks.hpp"
#include "gfx/victory_particles.hpp"
#include "platform/files.hpp"
#include "platform/image_file.hpp"
#include "platform/pixmap.hpp"
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/play_fixture.hpp"
#include "play/playing.hpp"
#include "play/stats.hpp"
#include "profiles/save_data.hpp"
#include "profiles/vl_profile.hpp"
#include "resources/globals.hpp"
#include "resources/image_bank.hpp"
#include "resources/imdb.hpp"
#include "resources/sound_bank.hpp"
#include "solver/bot_driver.hpp"
#include "solver/level_bot.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

const std::string kSource = GLASSFALL_SOURCE_DIR;

std::string SourceFile(const std::string& name) {
    const auto bytes = platform::ReadFileBytes(kSource + "/" + name);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The shipped first level played from its first shot to its end by a bot that aims with the pointer and
// shoots with left clicks, as a player would: the shipped tuning values, a player with a record of every
// level whose file writes are counted, a clock that moves 5 ms a logic tick (200 ticks a second) and a
// frame drawn headless after every third tick. Of the pictures only the collision-mask stamp, the end
// menus' buttons and the fireworks' spark exist; the sound effects are noted by name.
class WholeLevel : public PlayFixture {
protected:
    static constexpr int kTickBudget = 30000; // 150 s of play; the bots need well under half of it

    WholeLevel() {
        folder.Write("data/resources/globals.ini", SourceFile("data/resources/globals.ini"));
        globals() = std::make_unique<VLGlobals>();
        EXPECT_EQ(globals()->Load("globals.ini"), 1) << globals()->GetError();
        WritePictures();
        NoteSounds();
        gameNumLevels() = 8;
        currentProfile->savedata = TSaveData::Create();
        currentProfile->SaveFunction = [this] { return ++writes; };
        vmouse() = VLMouse();
        HostPlayer()->CurrentLevelPath() = WriteLevel("001.ini", SourceFile("levels/001.ini"));
    }
    ~WholeLevel() override {
        sparkState.VictoryParticles.reset();
        sparkState.LastVictoryParticle = savedLastBurst_;
        gameNumLevels() = savedLevels_;
        vmouse() = savedMouse_;
    }

    // Reads the level onto the board, with its collision mask.
    void Start() {
        ASSERT_EQ(board.Init("", 1), 1) << board.ReadFailure();
        ASSERT_GT(board.levelBalls->Count(), 0);
    }

    // The board is played by a bot of that goal, on the driver's clock.
    void Drive(const solver::LevelBot::Goal goal) {
        bot.emplace(goal);
        driver.emplace(board, [this](TPlaying& played) { return bot->Choose(played); });
    }

    // Plays on until `done` holds or the budget is spent.
    void Play(const std::function<bool()>& done) {
        while (driver->Ticks() < kTickBudget && !done()) {
            driver->Tick();
        }
    }

    std::string Where() const {
        return "after " + std::to_string(driver->Ticks()) + " ticks and " + std::to_string(driver->Shots()) +
               " shots: state " + std::to_string(board.state) + ", stage " +
               std::to_string(board.LevelCompleteStage) + ", " + std::to_string(board.levelBalls->Count()) +
               " marbles left";
    }

    const TLevelSaveData& Record() const { return *currentProfile->savedata->FindLevelSaveData(1); }

    FakePlayHost host;
    TPlaying board{&host};
    std::optional<solver::LevelBot> bot;
    std::optional<solver::BotDriver> driver;
    int writes = 0;

private:
    void WritePictures() {
        folder.Write("data/resources/imdb.ini", "[image files]\nimage = masklevelwall.png\n[end]\n");
        folder.Write("data/graphics/masklevelwall.png",
                     Text(platform::EncodePng(platform::Pixmap(32, 32, 0xFF000000u), 1)));
        imdb() = std::make_unique<VLIMDB>();
        EXPECT_EQ(imdb()->Init("imdb.ini", ""), VLIMDB::IMDB_OK);
        for (const char* name :
             {"nextlevel", "nextlevelmo", "nextleveldis", "replaythislevel", "replaythislevelmo",
              "selectlevel", "selectlevelmo", "exittomenu", "exittomenumo"}) {
            WritePng("data/menus/" + std::string(name) + ".png", 60, 20);
        }
        WritePng("data/graphics/particle2.png", 4, 4);
        images() = std::make_unique<TImageBank>();
        images()->SetPath(gameHost->ImagePath);
        images()->Load("particle2", "", -1, 1);
    }

    void NoteSounds() {
        for (const char* name : {"buttonmo", "buttonclick"}) {
            WriteWav("data/sound/" + std::string(name) + ".wav");
        }
        sounds() = std::make_unique<TSoundBank>();
        for (const char* name : {"SHOOT", "HITBALL", "BIGCHAIN", "BIGBREAK", "COMBO", "DEADLOCK"}) {
            auto sound = std::make_shared<TGameSound>();
            sound->name = name;
            sounds()->Insert(name, sound);
        }
    }

    const int savedLastBurst_ = sparkState.LastVictoryParticle;
    const int savedLevels_ = gameNumLevels();
    const VLMouse savedMouse_ = vmouse();
};

TEST_F(WholeLevel, ABotThatClearsGroupsWinsAndTheResultsAreSavedOnceAsTheBoardEmpties) {
    Drive(solver::LevelBot::Goal::Clear);
    Start();
    Play([this] { return board.state != TPlaying::GAME_STATE_PLAYING; });
    ASSERT_EQ(board.state, TPlaying::GAME_STATE_START_LEVEL_FINISH) << Where();
    EXPECT_TRUE(board.levelBalls->IsEmpty()) << Where();
    EXPECT_EQ(writes, 1) << Where();
    EXPECT_EQ(Record().hasCompleted, 1);

    Play([this] { return board.LevelCompleteStage == TPlaying::LEVEL_FINISHED_STAGE_SHOW_RESULTS; });
    ASSERT_EQ(board.LevelCompleteStage, TPlaying::LEVEL_FINISHED_STAGE_SHOW_RESULTS) << Where();
    EXPECT_EQ(board.state, TPlaying::GAME_STATE_LEVEL_FINISH);
    EXPECT_NE(board.endMenu, nullptr);
    EXPECT_EQ(board.deadlockMenu, nullptr);
    EXPECT_EQ(board.stats->numBallsShot, driver->Shots());
    EXPECT_EQ(driver->Misaimed(), 0);
    EXPECT_EQ(writes, 1) << Where();
    // The score shown has caught up with the one recorded.
    const TLevelSaveData& record = Record();
    EXPECT_EQ(record.highscore, int(board.stats->score));
    EXPECT_GT(record.highscore, 0);
    EXPECT_EQ(record.fastestTime, board.stats->timeMillisecs);
    EXPECT_GT(record.fastestTime, 0);
    EXPECT_EQ(record.fewestMarbles, driver->Shots());
    EXPECT_EQ(record.hasWonAllAwards, board.stats->MetAllGold());
    EXPECT_EQ(currentProfile->savedata->hasUnsavedGameplay, 0);
    EXPECT_EQ(host.restarts + host.menuRequests + host.levelSelections, 0);
}

TEST_F(WholeLevel, ABotThatNeverClearsRunsIntoDeadlockAndNothingIsSaved) {
    Drive(solver::LevelBot::Goal::Clog);
    Start();
    Play([this] { return board.state == TPlaying::GAME_STATE_DEADLOCK; });

    ASSERT_EQ(board.state, TPlaying::GAME_STATE_DEADLOCK) << Where();
    EXPECT_NE(board.deadlockMenu, nullptr);
    EXPECT_EQ(board.endMenu, nullptr);
    EXPECT_EQ(gameHost->effects.back(), "DEADLOCK");
    EXPECT_EQ(board.stats->numBallsShot, driver->Shots());
    EXPECT_EQ(driver->Misaimed(), 0);
    EXPECT_EQ(board.stats->numBallsCleared, 0);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(Record().hasCompleted, 0);
    EXPECT_EQ(Record().highscore, 0);
    EXPECT_EQ(currentProfile->savedata->hasUnsavedGameplay, 1);
}

} // namespace
