/*
 * Drives a board through the end of a level: the win is recorded, a banner spins, the results fade
 * in and the end menu then takes clicks or Enter. Tests set the board's state or stage, call Tick
 * and read what changed in the board, the profile's level record and the counters of the fake
 * screen. The game clock, the firework state, the keys and the number of levels are shared outside
 * the board, so the fixture sets them up and its destructor resets them. The deadlock menu is
 * tested in the same way.
 */
#include "common/game_values.hpp"
#include "common/host_input.hpp"
#include "common/host_player.hpp"
#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "common/mouse_record.hpp"
#include "gfx/particle_list.hpp"
#include "gfx/sparks.hpp"
#include "gfx/victory_particles.hpp"
#include "platform/key_table.hpp"
#include "play/level_x_block.hpp"
#include "play/play_fixture.hpp"
#include "play/play_images.hpp"
#include "play/spinning_text.hpp"
#include "play/stats.hpp"
#include "resources/game_image.hpp"
#include "resources/image_bank.hpp"
#include "resources/sound_bank.hpp"
#include "resources/vl_image.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// A playable level of 5 x 4 tiles with one marble; the "-" ends its layout.
const std::string kLevel = "12221\n17771\n17371\n11111\n" + kXBlock + "2-";

// A board whose marble wall has gone: the wall's tick only counts that it ran.
class EndBoard : public TPlaying {
public:
    using TPlaying::TPlaying;

    // Tests read the count to tell whether a logic tick got as far as the wall or stopped before
    // it.
    int ProcessLevelBalls() override {
        ++wallTicks;
        return 0;
    }

    int wallTicks = 0;
};

// An empty board of level 5 of 12 run by a fake in-game screen, with the end-menu and deadlock-menu
// pictures and sounds, the fireworks' picture, a clock that the ticks move on by 5 ms, a player whose file
// writes are counted and the gold requirements 1000 points, 60 s and 20 marbles.
class LevelEnd : public PlayFixture {
protected:
    LevelEnd() {
        WriteMenuFiles({"nextlevel", "replaythislevel", "selectlevel", "exittomenu"});
        WritePng("data/menus/nextleveldis.png", 60, 20);
        WritePng("data/graphics/particle2.png", 4, 4);
        images() = std::make_unique<TImageBank>();
        images()->SetPath(gameHost->ImagePath);
        images()->Load("particle2", "", -1, 1);
        WireGameClock([this] { return clockNow; });
        // With 0 here and the clock at 100000, the first firework is due as soon as bursts are
        // allowed.
        sparkState.LastVictoryParticle = 0;
        FlushKeys();
        gameHost->Mouse->ClearButtons();
        gameNumLevels() = 12;
        currentProfile->savedata = TSaveData::Create();
        // Starts as unsaved, so a test can tell a win that saved nothing: the mark is then still
        // 1.
        currentProfile->savedata->hasUnsavedGameplay = 1;
        currentProfile->SaveFunction = [this] { return ++writes; };
        HostPlayer()->CurrentLevelPath() = LevelPath("005.ini");
        board.levelRead = 1;
        board.stats = std::make_shared<TStats>();
        board.stats->playing = &board;
        board.stats->reqScore2 = 1000;
        board.stats->reqTime2 = 60000;
        board.stats->reqBalls2 = 20;
    }
    ~LevelEnd() override {
        // The clock function reads `clockNow` of this fixture, so it is unhooked before that
        // member is destroyed.
        WireGameClock({});
        sparkState.VictoryParticles.reset();
        sparkState.LastVictoryParticle = savedLastBurst_;
        gameNumLevels() = savedLevels_;
        FlushKeys();
    }

    std::string LevelPath(const std::string& name) const { return gameHost->DataPrefix + "levels/" + name; }

    // One logic tick of the board, 5 ms of the clock; presses last one tick.
    void Tick() {
        // The tick must see the clock and the press as they were set before it. Only then does the
        // clock move on and the hit get cleared, or one press would click again in the next tick.
        board.Logic();
        clockNow += 5;
        gameHost->Mouse->ClearMouseHit();
    }

    // The pointer on the button with a left press in this tick.
    static void Press(const TMenu& menu, const std::string& name) {
        TButton* const button = menu.FindButton(name);
        // A missing button ends only this helper, not the calling test, and leaves the mouse as it
        // was.
        ASSERT_NE(button, nullptr) << name;
        TMouseRecord& mouse = *HostInput()->MouseRecord();
        mouse.x = int(button->x) + 2;
        mouse.y = int(button->y) + 2;
        mouse.h1 = 1;
        mouse.b1 = 1;
        mouse.CalcButtonTotals();
    }

    // The tick after the wall's last marble went, then straight on to the results.
    void ShowResults() {
        board.state = TPlaying::GAME_STATE_START_LEVEL_FINISH;
        // This tick builds the end menu and moves the board into the finish state. The stage is
        // set only afterwards, which skips the 913 ticks of banner and fade-in.
        Tick();
        board.LevelCompleteStage = TPlaying::LEVEL_FINISHED_STAGE_SHOW_RESULTS;
    }

    void ResetHost() {
        host.restarts = 0;
        host.levelSelections = 0;
        host.menuRequests = 0;
    }

    // The values come as best score, best time, fewest marbles, completed, all awards. The level
    // must have a record, since the pointer to it is used unchecked.
    std::vector<int> Record(const int level) const {
        const TLevelSaveData& r = *currentProfile->savedata->FindLevelSaveData(level);
        return {r.highscore, r.fastestTime, r.fewestMarbles, r.hasCompleted, r.hasWonAllAwards};
    }

    std::uint32_t clockNow = 100000;
    int writes = 0;
    FakePlayHost host;
    EndBoard board{&host};

private:
    // Member initialisers run before the constructor's body, so these two hold the values from
    // before it overwrites them.
    const int savedLastBurst_ = sparkState.LastVictoryParticle;
    const int savedLevels_ = gameNumLevels();
};

TEST_F(LevelEnd, RunsBannerFadeAndResultsOnTheirTicksAndRecordsTheWinOnce) {
    board.stats->score = 900.0f;
    board.stats->scoreAdder = 20004.0f; // still draining when the results show
    // The wall's tick in which its last marble goes records the win.
    board.SaveAfterLevelComplete();
    // The win is already recorded here, before the finish starts. The score still draining counts
    // in: 900 + 20004 = 20904 is recorded as 20900.
    board.state = TPlaying::GAME_STATE_START_LEVEL_FINISH;
    EXPECT_EQ(Record(5)[0], 20900);

    Tick();
    EXPECT_EQ(board.state, TPlaying::GAME_STATE_LEVEL_FINISH);
    EXPECT_EQ(board.LevelCompleteStage, TPlaying::LEVEL_FINISHED_STAGE_SPINNING);
    EXPECT_EQ(board.drawFlash, 6);
    ASSERT_NE(board.spinLevelComplete, nullptr);
    EXPECT_EQ(board.spinLevelComplete->spinMessageState, 1);
    ASSERT_NE(board.endMenu, nullptr);
    std::vector<std::string> names;
    for (const auto& button : board.endMenu->Elements()) {
        names.push_back(button->name);
        EXPECT_EQ(button->ScaleOnMOMax, 1.15f);
        EXPECT_EQ(button->x, 337.0f);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"NEXTLEVEL", "REPLAYTHISLEVEL", "SELECTLEVEL", "EXITTOMENU"}));
    EXPECT_EQ(board.endMenu->First()->y, 380.0f);
    // The tick that starts the finish neither bursts a firework nor ticks the wall; both begin
    // with the next one.
    EXPECT_EQ(sparkState.VictoryParticles, nullptr);
    EXPECT_EQ(board.wallTicks, 0);

    // The end menu ignores the player through the banner and the fade-in; the cannon stays blocked.
    const auto ticksIn = [&](const int stage) {
        int ticks = 0;
        // The limit turns a stage that never ends into a failed count instead of a hang. Each
        // round presses a button and allows a new ball again, so one tick that let either through
        // would show in `restarts` or `allowNewBall`.
        while (board.LevelCompleteStage == stage && ticks < 2000) {
            Press(*board.endMenu, "ReplayThisLevel");
            board.allowNewBall = 1;
            Tick();
            ++ticks;
            EXPECT_EQ(board.allowNewBall, 0);
        }
        return ticks;
    };
    // At 5 ms a tick the banner spins for 3850 ms and the fade takes 715 ms. The wall ticks in
    // both, which makes 770 + 143 = 913.
    EXPECT_EQ(ticksIn(TPlaying::LEVEL_FINISHED_STAGE_SPINNING), 770);
    EXPECT_NE(sparkState.VictoryParticles, nullptr);
    EXPECT_EQ(ticksIn(TPlaying::LEVEL_FINISHED_STAGE_FADE_TO_RESULTS), 143);
    EXPECT_EQ(board.wallTicks, 913);
    EXPECT_EQ(host.restarts, 0);
    EXPECT_EQ(board.faderResults, 1.0f);
    // The score shown catches up with the one recorded.
    EXPECT_EQ(board.stats->score, 20900.0f);
    EXPECT_EQ(board.stats->scoreAdder, 0.0f);

    Press(*board.endMenu, "ReplayThisLevel");
    Tick();
    EXPECT_EQ(host.restarts, 1);
    // The single write is the one from before the banner; neither the results nor the replay
    // records the win again.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Record(5)[0], 20900);
}

TEST_F(LevelEnd, FireworksBurstEvery250To750MsFromTheFirstTickUntilTheResultsShow) {
    board.state = TPlaying::GAME_STATE_START_LEVEL_FINISH;
    Tick();
    // Tick has already moved the clock on, so this is the time of the tick after the one that
    // starts the finish, the first that may burst.
    const std::uint32_t firstTick = clockNow;
    std::vector<std::uint32_t> bursts;
    std::uint32_t resultsShown = 0;
    // The results show after 913 of these ticks, so the other 1087 prove that no burst follows.
    // With gaps of at most 750 ms, the 4560 ms up to the results hold at least seven bursts,
    // enough for the check below.
    for (int tick = 0; tick < 2000; ++tick) {
        const int before = sparkState.LastVictoryParticle;
        const std::uint32_t now = clockNow;
        Tick();
        // A burst shows only as a change of this value. Its time is the clock read before the
        // tick, since Tick moves the clock on afterwards.
        if (sparkState.LastVictoryParticle != before) {
            bursts.push_back(now);
        }
        if (resultsShown == 0 && board.LevelCompleteStage == TPlaying::LEVEL_FINISHED_STAGE_SHOW_RESULTS) {
            resultsShown = now;
        }
    }
    ASSERT_GT(bursts.size(), 5u);
    EXPECT_EQ(bursts.front(), firstTick);
    EXPECT_LT(bursts.back(), resultsShown);
    for (std::size_t i = 1; i < bursts.size(); ++i) {
        EXPECT_GE(bursts[i] - bursts[i - 1], 250u);
        EXPECT_LE(bursts[i] - bursts[i - 1], 750u);
    }
    // The sparks already flying keep their list after the last burst.
    EXPECT_NE(sparkState.VictoryParticles, nullptr);
}

TEST_F(LevelEnd, TheBannerShowsTheLevelCompletePictureAndF6PlaysTheLevelAgainWithoutFireworks) {
    ListPictures({"maskLevelWall.png", "levelComplete.png"}, 32, 32);
    HostPlayer()->CurrentLevelPath() = WriteLevel("005.ini", kLevel);
    ASSERT_EQ(board.Init("", 1), 1) << board.ReadFailure();
    board.state = TPlaying::GAME_STATE_START_LEVEL_FINISH;
    Tick();
    ASSERT_NE(board.playImages->LevelComplete->image, nullptr);
    EXPECT_EQ(board.spinLevelComplete->image, board.playImages->LevelComplete->image->image);
    // The fireworks must exist before F6 is pressed, or finding them gone afterwards would prove
    // nothing.
    Tick();
    ASSERT_NE(sparkState.VictoryParticles, nullptr);
    ccPutKeyDown(117);
    Tick();
    EXPECT_EQ(board.state, TPlaying::GAME_STATE_PLAYING);
    EXPECT_EQ(board.LevelCompleteStage, TPlaying::LEVEL_FINISHED_STAGE_SPINNING);
    EXPECT_EQ(sparkState.VictoryParticles, nullptr);
    EXPECT_EQ(board.wallTicks, 2); // the banner's tick, then the playing tick after the new start
}

TEST_F(LevelEnd, AWinKeepsTheBestResultsCountingTheAdderInWithoutChangingTheScoreShown) {
    struct Case {
        const char* name;
        float score;
        float adder;
        int time;
        int shots;
        std::vector<int> record; // best score, time and shots, completed, all gold
    };
    // All cases write to the record of level 5, so their order matters: each best value carries
    // over into the next case. The last field tells whether this win alone met every gold limit,
    // so it falls back to 0 after a worse one. A time of 60999 ms still meets the 60 s limit and
    // 61000 does not. A score of 990 + 4 = 994 misses 1000 although the best stays 2000, while
    // 1996 + 8 = 2004 is kept as 2000.
    const Case cases[] = {
        {"first win, gold at every limit", 900.0f, 104.0f, 60999, 20, {1000, 60999, 20, 1, 1}},
        {"worse in every way", 800.0f, 0.0f, 70000, 30, {1000, 60999, 20, 1, 0}},
        {"equal results", 1000.0f, 0.0f, 60999, 20, {1000, 60999, 20, 1, 1}},
        {"a millisecond over the gold time", 1500.0f, 0.0f, 61000, 20, {1500, 60999, 20, 1, 0}},
        {"better in every way", 1996.0f, 8.0f, 50000, 12, {2000, 50000, 12, 1, 1}},
        {"a score rounded below gold", 990.0f, 4.0f, 50000, 12, {2000, 50000, 12, 1, 0}},
        {"a marble over gold", 3000.0f, 0.0f, 50000, 21, {3000, 50000, 12, 1, 0}},
    };
    int expectedWrites = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board.stats->score = c.score;
        board.stats->scoreAdder = c.adder;
        board.stats->timeMillisecs = c.time;
        board.stats->numBallsShot = c.shots;
        board.SaveAfterLevelComplete();
        EXPECT_EQ(Record(5), c.record);
        // Each win is written once, even when it improves nothing.
        EXPECT_EQ(writes, ++expectedWrites);
        EXPECT_EQ(board.stats->score, c.score);
        EXPECT_EQ(board.stats->scoreAdder, c.adder);
    }
    EXPECT_EQ(Record(4), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(LevelEnd, AWinOnTheFirstOrTheLastLevelIsSaved) {
    board.stats->score = 1000.0f;
    board.stats->timeMillisecs = 30000;
    board.stats->numBallsShot = 10;
    int expectedWrites = 0;
    // With 12 levels, 1 and 12 are the ends of the range that gets saved.
    for (const int level : {1, 12}) {
        SCOPED_TRACE(level);
        HostPlayer()->CurrentLevelPath() = LevelPath(level == 1 ? "001.ini" : "012.ini");
        board.SaveAfterLevelComplete();
        EXPECT_EQ(Record(level), (std::vector<int>{1000, 30000, 10, 1, 1}));
        EXPECT_EQ(writes, ++expectedWrites);
    }
}

TEST_F(LevelEnd, AWinOutsideTheLevelsOrWithoutARecordSavesNothingAndStaysUnsaved) {
    board.stats->score = 1000.0f;
    board.stats->timeMillisecs = 30000;
    board.stats->numBallsShot = 10;
    // Index 6 is the record of level 7, which leaves 007.ini inside the range 1 to 12 but without
    // a record. The other names lie below the range, above it or hold no number.
    currentProfile->savedata->levelSaveData.erase(currentProfile->savedata->levelSaveData.begin() + 6);
    for (const char* level : {"000.ini", "013.ini", "bonus.ini", "007.ini"}) {
        SCOPED_TRACE(level);
        HostPlayer()->CurrentLevelPath() = LevelPath(level);
        board.SaveAfterLevelComplete();
        EXPECT_EQ(writes, 0);
        EXPECT_EQ(currentProfile->savedata->hasUnsavedGameplay, 1);
    }
    for (const TLevelSaveData& record : currentProfile->savedata->levelSaveData) {
        EXPECT_EQ(record.hasCompleted, 0);
    }
    currentProfile = nullptr;
    // Without a profile the call gives 0 instead of touching a record.
    EXPECT_EQ(board.SaveAfterLevelComplete(), 0);
}

TEST_F(LevelEnd, AFailedWriteStaysMarkedUnsavedThroughTheResults) {
    currentProfile->SaveFunction = [] {
        // A failed write shows in this mark and not in the return value, so the mark must outlast
        // everything that follows.
        currentProfile->savedata->hasUnsavedGameplay = 1; // as a profile file that cannot be written
        return 1;
    };
    board.SaveAfterLevelComplete();
    // The win counts in memory even though it could not be written.
    EXPECT_EQ(Record(5)[3], 1);
    board.state = TPlaying::GAME_STATE_START_LEVEL_FINISH;
    Tick();
    board.LevelCompleteStage = TPlaying::LEVEL_FINISHED_STAGE_FADE_TO_RESULTS;
    // Almost full, so the next tick ends the fade and the results show without the 143 ticks of
    // waiting.
    board.faderResults = 0.999f;
    Tick();
    ASSERT_EQ(board.LevelCompleteStage, TPlaying::LEVEL_FINISHED_STAGE_SHOW_RESULTS);
    EXPECT_EQ(currentProfile->savedata->hasUnsavedGameplay, 1);
}

TEST_F(LevelEnd, NextLevelIsOfferedOnlyWhenTheNextLevelFileCanBePlayed) {
    WriteLevel("010.ini", kLevel);
    WriteLevel("011.ini", "not a level\n");
    WriteLevel("013.ini", kLevel);
    struct Case {
        const char* level;
        bool offered;
    };
    // Level 9 leads to the playable 010.ini. Level 12 is refused although 013.ini exists and can
    // be read, because the game has 12 levels. The bonus level has no number to count on from,
    // 011.ini does not parse, and no 012.ini was written.
    const Case cases[] = {
        {"009.ini", true},    {"012.ini", false}, // the last level
        {"bonus.ini", false}, {"010.ini", false}, // the next one is refused
        {"011.ini", false},                       // the next one is missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        HostPlayer()->CurrentLevelPath() = LevelPath(c.level);
        board.StartFinishLevelState();
        const TButton& next = *board.endMenu->FindButton("NextLevel");
        // The button stays the one for Enter even when it is disabled, so Enter then does nothing
        // rather than fall to another button.
        EXPECT_EQ(next.OKButton, 1);
        EXPECT_EQ(next.Disabled, c.offered ? 0 : 1);
        // An offered button only has its clicks held back at first, as the menu ignores the player
        // until the results show. One that is not offered is disabled outright and needs its own
        // picture.
        EXPECT_EQ(next.ClickDisabled, c.offered ? 1 : 0);
        EXPECT_EQ(next.ImageDisabled != nullptr, !c.offered);
    }
}

TEST_F(LevelEnd, EndMenuButtonsAskTheScreenForTheirWay) {
    WriteLevel("010.ini", kLevel);
    struct Case {
        const char* button;
        std::vector<int> requests; // restarts, level selections, title screen
        std::string level;
    };
    const Case cases[] = {
        {"NextLevel", {1, 0, 0}, "010.ini"},
        {"ReplayThisLevel", {1, 0, 0}, "009.ini"},
        {"SelectLevel", {0, 1, 0}, "009.ini"},
        {"ExitToMenu", {0, 0, 1}, "009.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ResetHost();
        // NextLevel moves the path to 010.ini, so each case starts again from level 9.
        HostPlayer()->CurrentLevelPath() = LevelPath("009.ini");
        ShowResults();
        Press(*board.endMenu, c.button);
        Tick();
        EXPECT_EQ((std::vector<int>{host.restarts, host.levelSelections, host.menuRequests}), c.requests);
        EXPECT_EQ(HostPlayer()->CurrentLevelPath(), LevelPath(c.level));
    }
}

TEST_F(LevelEnd, EnterTakesTheNextLevelUnlessThereIsNone) {
    WriteLevel("010.ini", kLevel);
    for (const char* level : {"009.ini", "012.ini"}) {
        SCOPED_TRACE(level);
        ResetHost();
        HostPlayer()->CurrentLevelPath() = LevelPath(level);
        ShowResults();
        // The click and the Enter key fall in the same tick, yet the board must move on by one
        // level with one restart. On level 12 the disabled button takes neither, and the path
        // stays.
        Press(*board.endMenu, "NextLevel");
        ccPutKeyDown(platform::key::Return);
        Tick();
        const bool last = std::string(level) == "012.ini";
        EXPECT_EQ(host.restarts, last ? 0 : 1);
        EXPECT_EQ(HostPlayer()->CurrentLevelPath(), LevelPath(last ? "012.ini" : "010.ini"));
        // An Enter left in the key buffer would reach the next level's case.
        FlushKeys();
    }
}

TEST_F(LevelEnd, DeadlockMenuReplaysOrSelectsWhileTheBoardStandsStill) {
    struct Case {
        const char* button;        // none: the Enter key
        std::vector<int> requests; // restarts, level selections
    };
    const Case cases[] = {
        {"ReplayThisLevel", {1, 0}},
        {"SelectLevel", {0, 1}},
        {nullptr, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "Enter");
        ResetHost();
        board.StartDeadlock();
        if (c.button != nullptr) {
            Press(*board.deadlockMenu, c.button);
        } else {
            ccPutKeyDown(platform::key::Return);
        }
        Tick();
        EXPECT_EQ((std::vector<int>{host.restarts, host.levelSelections}), c.requests);
        // The fake screen only counts requests, so the board stays in deadlock after each of them
        // until the next case starts it anew.
        EXPECT_EQ(board.state, TPlaying::GAME_STATE_DEADLOCK);
    }
    EXPECT_EQ(board.wallTicks, 0);
}

TEST_F(LevelEnd, ABoardWithoutAScreenIgnoresItsMenus) {
    WriteLevel("010.ini", kLevel);
    HostPlayer()->CurrentLevelPath() = LevelPath("009.ini");
    // Built without a host, unlike the fixture's board, so it needs its own stats and read mark
    // before the finish can start.
    EndBoard scratch;
    scratch.levelRead = 1;
    scratch.stats = std::make_shared<TStats>();
    scratch.stats->playing = &scratch;
    scratch.StartFinishLevelState();
    scratch.LevelCompleteStage = TPlaying::LEVEL_FINISHED_STAGE_SHOW_RESULTS;
    Press(*scratch.endMenu, "NextLevel");
    EXPECT_NO_THROW(scratch.Logic());
    // The click has to be dropped before the path changes, not just before the restart.
    EXPECT_EQ(HostPlayer()->CurrentLevelPath(), LevelPath("009.ini"));
}

} // namespace
