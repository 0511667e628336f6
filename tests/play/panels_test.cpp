/*
 * Draws the deadlock panel and the level-finish panel and compares the recorded draw calls, by
 * label, position, alpha and order, with what should appear. The fixture fills the statistics and
 * the layout values, and a test then picks the finish stage, the awards, the pointer or the
 * missing parts before it draws. The recorder gathers calls until it is cleared, so a test that
 * draws again clears it first when it wants only the new calls. The pointer and the layout values
 * are shared state outside the board.
 */
#include "common/text_drawing.hpp"
#include "common/vl_mouse.hpp"
#include "gfx/sparks.hpp"
#include "play/board_draw_fixture.hpp"
#include "play/play_images.hpp"
#include "play/spinning_text.hpp"
#include "play/stats.hpp"
#include "resources/game_image.hpp"
#include "resources/vl_image.hpp"
#include "support/fresh_state.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Panels : public BoardDrawFixture {
protected:
    static constexpr int NONE = 0;
    static constexpr int SILVER = 1;
    static constexpr int GOLD = 2;

    // A new board stands at the results stage with no award earned, so medals appear only after a
    // test calls Awards. The values differ from one another, which makes a record drawn in the
    // wrong row show up as a wrong label.
    Panels() {
        globals()->ResultsStartX = 200;
        globals()->ResultsStartY = 150;
        globals()->ResultsGapY = 25;
        globals()->ResultsStartX2 = 600;
        TStats& stats = *board.stats;
        // The results row shows this text, while the time award is judged by timerMinutes below;
        // the two are set separately and need not agree.
        stats.timeString = "1:05";
        stats.numBallsCleared = 40;
        stats.numBallsShot = 12;
        stats.biggestChain = 7;
        stats.longestCombo = 3;
        stats.timerMinutes = 2;
        stats.score = 1000.0f;
        Awards(NONE, NONE, NONE);
        board.state = TPlaying::GAME_STATE_LEVEL_FINISH;
        board.LevelCompleteStage = TPlaying::LEVEL_FINISHED_STAGE_SHOW_RESULTS;
        board.endMenu = std::make_unique<MarkerMenu>("end");
        board.deadlockMenu = std::make_unique<MarkerMenu>("deadlock");
    }
    ~Panels() override {
        vmouse().x = 0;
        vmouse().y = 0;
    }

    // Sets the requirements so that the level earns these awards for its time (2 minutes), its 12 marbles
    // shot and its score of 1000.
    void Awards(const int time, const int shots, const int score) {
        TStats& stats = *board.stats;
        // The fields ending in 2 hold the gold requirement, the others the silver one. Time and
        // shots must not exceed theirs, so 0 is out of reach, while 120000 milliseconds (2
        // minutes) and 12 shots are met exactly. A gold case meets the silver requirement too, and
        // the panel must then show gold alone.
        stats.reqTime2 = time == GOLD ? 120000 : 0;
        stats.reqTime = time == NONE ? 0 : 120000;
        stats.reqBalls2 = shots == GOLD ? 12 : 0;
        stats.reqBalls = shots == NONE ? 0 : 12;
        // The score works the other way round: it has to reach the requirement, so 1000 is just
        // enough and 2000 is too much.
        stats.reqScore2 = score == GOLD ? 1000 : 2000;
        stats.reqScore = score == NONE ? 2000 : 1000;
    }

    // The award medals with their x, and the hover texts, in drawing order.
    std::vector<std::string> AwardCalls() const {
        std::vector<std::string> awards;
        for (const platform::DrawCall& call : Calls()) {
            const std::string label = Label(call);
            // Finding the prefix at position 0 means the label starts with it. Hover texts are
            // told apart by their F16 label; the panel's other texts start with F20 and are
            // skipped.
            if (label.rfind("gold", 0) == 0 || label.rfind("silver", 0) == 0) {
                EXPECT_EQ(call.y, 345.0f);
                awards.push_back(label + " " + std::to_string(int(call.x)));
            } else if (label.rfind("F16", 0) == 0) {
                EXPECT_EQ(call.x, 400.0f);
                EXPECT_EQ(call.y, 300.0f);
                awards.push_back(label);
            }
        }
        return awards;
    }

    struct TPlacedLabel {
        std::string label;
        float x;
        float y;
    };

    // Compares the whole drawing, so an extra, missing or reordered call fails. The size check
    // comes first and leaves the function on a mismatch, which keeps the loop from indexing past
    // the recorded calls.
    void ExpectCalls(const std::vector<TPlacedLabel>& expected) const {
        ASSERT_EQ(Calls().size(), expected.size()) << testing::PrintToString(Labels());
        for (std::size_t index = 0; index < expected.size(); ++index) {
            EXPECT_EQ(Label(Calls()[index]), expected[index].label);
            EXPECT_EQ(Calls()[index].x, expected[index].x) << expected[index].label;
            EXPECT_EQ(Calls()[index].y, expected[index].y) << expected[index].label;
        }
    }

private:
    const FreshState<TTextDrawingState> freshText_{textDrawingState()};
};

} // namespace

TEST_F(Panels, TheDeadlockPanelShowsItsBackgroundItsTextAndItsMenu) {
    EXPECT_EQ(board.DrawDeadlock(), 0);
    ExpectCalls(
        {{"levelback", 400, 300}, {"F25 centre shadowed: stuck", 400, 250}, {"menu: deadlock", 0, 0}});

    // With the pictures, the text and the menu all gone, drawing must still return normally and
    // record nothing.
    drawing.recorder->Clear();
    images() = nullptr;
    GameText() = nullptr;
    board.deadlockMenu = nullptr;
    board.DrawDeadlock();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(Panels, TheResultsPanelListsTheRecordsUnderTheFireworksAndAboveTheEndMenu) {
    sparkState.VictoryParticles = std::make_shared<MarkerParticles>();
    EXPECT_EQ(board.DrawFinishLevel(), 0);
    // The five records stand 25 pixels apart from y 150, with names at x 200 and values at x 600.
    // The awards heading follows at 287.5, which is 5.5 gaps below the first row.
    ExpectCalls({
        {"fireworks", 0, 0},
        {"LevelCompleteBack", 400, 321},
        {"F20 left shadowed: time", 200, 150},
        {"F20 right shadowed: 1:05", 600, 150},
        {"F20 left shadowed: cleared", 200, 175},
        {"F20 right shadowed: 40", 600, 175},
        {"F20 left shadowed: shot", 200, 200},
        {"F20 right shadowed: 12", 600, 200},
        {"F20 left shadowed: chain", 200, 225},
        {"F20 right shadowed: 7", 600, 225},
        {"F20 left shadowed: combo", 200, 250},
        {"F20 right shadowed: 3", 600, 250},
        {"F20 centre shadowed: awards", 400, 287.5f},
        {"menu: end", 0, 0},
    });
}

TEST_F(Panels, TheAwardsWonFillTheSlotsFromTheLeftInKindOrderEachWithItsOwnMedal) {
    // The row of medals is centred on x 400 and closes up over kinds not won. With silver for time
    // and gold for score, the score medal takes the second of two slots at 422, not the third of
    // three at 445.
    const struct {
        int time;
        int shots;
        int score;
        std::vector<std::string> icons;
    } cases[] = {
        {NONE, NONE, NONE, {}},
        {NONE, NONE, GOLD, {"goldScore 400"}},
        {SILVER, NONE, GOLD, {"silverTime 378", "goldScore 422"}},
        {NONE, SILVER, SILVER, {"silverShots 378", "silverScore 422"}},
        {GOLD, SILVER, GOLD, {"goldTime 355", "silverShots 400", "goldScore 445"}},
    };
    for (const auto& c : cases) {
        drawing.recorder->Clear();
        Awards(c.time, c.shots, c.score);
        board.DrawResults();
        EXPECT_EQ(AwardCalls(), c.icons) << c.time << c.shots << c.score;
    }
}

TEST_F(Panels, ThePointerInsideAGoldIconsAreaShowsThatAwardsText) {
    // A hover text comes straight after its own medal, before the next one is drawn. The area
    // reaches less than 15 pixels down from the medal's centre at y 345, so a pointer at 360 is
    // already outside. Across, 390 is 12 pixels from the silver medal at 378 and counts, while 400
    // is 22 from both 378 and 422 and hits neither.
    const struct {
        const char* what;
        int time;
        int shots;
        int score;
        int pointerX;
        int pointerY;
        std::vector<std::string> drawn;
    } cases[] = {
        {"on the gold icon", NONE, NONE, GOLD, 400, 345, {"goldScore 400", "F16 centre shadowed: gold rich"}},
        {"on its lower edge", NONE, NONE, GOLD, 400, 360, {"goldScore 400"}},
        {"off the small silver icon, inside the gold area",
         SILVER,
         NONE,
         GOLD,
         390,
         345,
         {"silverTime 378", "F16 centre shadowed: silver fast", "goldScore 422"}},
        {"between two slots", SILVER, NONE, GOLD, 400, 345, {"silverTime 378", "goldScore 422"}},
        {"where a kind not won would stand",
         NONE,
         GOLD,
         NONE,
         400,
         345,
         {"goldShots 400", "F16 centre shadowed: gold few"}},
        {"the last of three",
         GOLD,
         SILVER,
         GOLD,
         440,
         350,
         {"goldTime 355", "silverShots 400", "goldScore 445", "F16 centre shadowed: gold rich"}},
    };
    for (const auto& c : cases) {
        drawing.recorder->Clear();
        Awards(c.time, c.shots, c.score);
        vmouse().x = c.pointerX;
        vmouse().y = c.pointerY;
        board.DrawResults();
        EXPECT_EQ(AwardCalls(), c.drawn) << c.what;
    }
}

// Nothing of the panel may stand out before the panel itself: the texts, the medals and the buttons take
// its fade, and the alphas are as before once it is drawn.
TEST_F(Panels, WhileTheResultsFadeInTheirTextsAndButtonsFadeWithThePanel) {
    textDrawingState().ccTextAlpha = 0.8f;
    Awards(NONE, NONE, GOLD);
    board.LevelCompleteStage = TPlaying::LEVEL_FINISHED_STAGE_FADE_TO_RESULTS;
    // A fade of 0 still records every call, only with alpha 0, so the labels can be checked in
    // both passes. No fireworks are set here, which is why the panel's background comes first.
    for (const float fader : {0.0f, 0.3f}) {
        drawing.recorder->Clear();
        board.faderResults = fader;
        board.DrawFinishLevel();
        const std::vector<std::string> labels = Labels();
        ASSERT_EQ(labels.front(), "LevelCompleteBack");
        ASSERT_EQ(labels.back(), "menu: end");
        EXPECT_EQ(std::count(labels.begin(), labels.end(), "goldScore"), 1);
        EXPECT_FLOAT_EQ(Calls().front().state.alpha, fader);
        EXPECT_FLOAT_EQ(Calls().back().state.alpha, fader);
        for (const platform::DrawCall& call : Calls()) {
            // This is an upper bound: a text or medal may be fainter than the panel but not
            // stronger.
            EXPECT_LE(call.state.alpha, fader) << Label(call) << " at fade " << fader;
        }
        EXPECT_EQ(platform::GetAlpha(), 1.0f);
        EXPECT_EQ(textDrawingState().ccTextAlpha, 0.8f);
    }
    // The fader was last set to 0.3, yet in the results stage the menu must be drawn at full
    // alpha, so the fader counts only during the fade.
    drawing.recorder->Clear();
    board.LevelCompleteStage = TPlaying::LEVEL_FINISHED_STAGE_SHOW_RESULTS;
    board.DrawFinishLevel();
    EXPECT_EQ(Labels().back(), "menu: end");
    EXPECT_FLOAT_EQ(Calls().back().state.alpha, 1.0f);
}

TEST_F(Panels, TheSpinningStageWithoutABannerShowsOnlyTheFireworks) {
    board.LevelCompleteStage = TPlaying::LEVEL_FINISHED_STAGE_SPINNING;
    board.DrawFinishLevel();
    EXPECT_TRUE(Calls().empty());
    sparkState.VictoryParticles = std::make_shared<MarkerParticles>();
    // The fireworks do not depend on a stage with its own panel: stage 7 draws the same single
    // call as the spinning stage.
    for (const int stage : {TPlaying::LEVEL_FINISHED_STAGE_SPINNING, 7}) {
        drawing.recorder->Clear();
        board.LevelCompleteStage = stage;
        board.DrawFinishLevel();
        EXPECT_EQ(Labels(), (std::vector<std::string>{"fireworks"})) << stage;
    }
}

TEST_F(Panels, TheBannerSpinsInFrontOfTheFireworksUntilTheResultsComeIn) {
    sparkState.VictoryParticles = std::make_shared<MarkerParticles>();
    board.spinLevelComplete = std::make_unique<VLSpinningText>();
    board.spinLevelComplete->Init(board.playImages->LevelComplete->image->image);
    board.spinLevelComplete->Logic();
    board.LevelCompleteStage = TPlaying::LEVEL_FINISHED_STAGE_SPINNING;
    board.DrawFinishLevel();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"fireworks", "LevelComplete"}));
    drawing.recorder->Clear();
    // The banner object still exists at this point; it is the stage alone that stops it from being
    // drawn.
    board.LevelCompleteStage = TPlaying::LEVEL_FINISHED_STAGE_FADE_TO_RESULTS;
    board.DrawFinishLevel();
    const std::vector<std::string> labels = Labels();
    EXPECT_EQ(labels.front(), "fireworks");
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "LevelComplete"), 0);
}

TEST_F(Panels, MissingPicturesAndMenuLeaveTheTextsOfTheResults) {
    board.playImages->LevelCompleteBack = nullptr;
    for (const auto medal :
         {&TPlayImages::awardGoldTime, &TPlayImages::awardGoldShots, &TPlayImages::awardGoldScore,
          &TPlayImages::awardSilverTime, &TPlayImages::awardSilverShots, &TPlayImages::awardSilverScore}) {
        (*board.playImages).*medal = nullptr;
    }
    board.endMenu = nullptr;
    // All three golds are earned and the pointer rests on the middle slot, so the medals and a
    // hover text would be due if the pictures were there. What remains is five records of two
    // texts each plus the awards heading, 11 calls; a hover text without its medal would make 12.
    Awards(GOLD, GOLD, GOLD);
    vmouse().x = 400;
    vmouse().y = 345;
    board.DrawResults();
    EXPECT_EQ(Calls().size(), 11u) << testing::PrintToString(Labels());
}
