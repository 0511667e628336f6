/*
 * Drives the game screen through its fixture and checks what it shows, which dialog is open and
 * where it leads next. Most tests follow one path: arrive at a level, put a key down or click a
 * menu button, let ticks pass, then read the screen's dialogs, menu, play field and cross fade.
 * Input is acted on during a tick, so checks come after Ticks and not straight after the key or
 * click. The fade and its destination live in the shared Game object, so loops that start a fade
 * put it back between cases.
 */
#include "gfx/animation.hpp"
#include "gfx/cross_fade.hpp"
#include "platform/key_table.hpp"
#include "platform/random.hpp"
#include "play/playing.hpp"
#include "profiles/save_data.hpp"
#include "screens/game_screen_fixture.hpp"
#include "screens/goal_texts.hpp"
#include "shell/shell_state.hpp"
#include "ui/dialog_ok.hpp"
#include "ui/dialog_yes_no.hpp"
#include "ui/label.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

// Key codes as the key tables index them; a letter uses the code of its capital, so 'Y' is 89.
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_Y = 89;
constexpr int KEY_N = 78;
// An upper bound for the wait: the test checks that the cross fade is gone after this many ticks,
// not that it lasts exactly so long.
constexpr int CROSS_FADE_TICKS = 400;

using GameScreen = GameScreenFixture;

// The pick is random, so the test leans on numbers: with five equally likely pictures, the chance
// that 60 arrivals miss one of them is about 5 * 0.8^60, less than one in 100,000.
TEST_F(GameScreen, AnArrivalWithRandomBackgroundsShowsAnyOfTheFive) {
    std::set<int> shown;
    for (int arrival = 0; arrival < 60; ++arrival) {
        screen->Load();
        // The range is asserted because the number is used to look up the expected picture just
        // below.
        ASSERT_GE(screen->LastImage, 1);
        ASSERT_LE(screen->LastImage, TGameScreen::NUM_BACKGROUNDS);
        EXPECT_EQ(screen->Image, Background(screen->LastImage));
        shown.insert(screen->LastImage);
    }
    // With each number already known to lie within the range, a set of this size means that every
    // background turned up.
    EXPECT_EQ(shown.size(), std::size_t(TGameScreen::NUM_BACKGROUNDS));
}

// A BackgroundType of 0 is the random setting: a new play field then moves on to the next number,
// and 5 wraps round to 1. A type of 3 stays on background 3, so there is nothing to fade between.
TEST_F(GameScreen, EachNewPlayFieldAdvancesARandomBackgroundWithACrossFadeAndKeepsAFixedOne) {
    const struct {
        int type;
        int shown;
        int next;
        bool crossFade;
    } cases[] = {{0, 2, 3, true}, {0, 5, 1, true}, {3, 3, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " showing " + std::to_string(c.shown));
        shellState.OptionValues.BackgroundType = c.type;
        Arrive();
        // Replaces the random pick of the arrival, so that the number that follows is known.
        screen->LastImage = c.shown;
        screen->Image = Background(c.shown);
        // Kept for comparing addresses only; the play field may be gone after the restart, so this
        // pointer must not be followed.
        const TPlaying* before = screen->playing.get();
        screen->RestartLevel();
        Ticks(1);
        EXPECT_NE(screen->playing.get(), before);
        EXPECT_EQ(screen->LastImage, c.next);
        EXPECT_EQ(screen->Image, Background(c.next));
        // Asserted, as the checks below read through the pointer when a fade is expected.
        ASSERT_EQ(screen->CrossFade != nullptr, c.crossFade);
        if (c.crossFade) {
            // The fade runs from the old picture to the new one, centred on the 800 x 600 screen
            // at (400, 300).
            EXPECT_EQ(screen->CrossFade->Image1, Background(c.shown));
            EXPECT_EQ(screen->CrossFade->Image2, Background(c.next));
            EXPECT_EQ(screen->CrossFade->X1, 400.0f);
            EXPECT_EQ(screen->CrossFade->Y2, 300.0f);
            Ticks(CROSS_FADE_TICKS);
            EXPECT_EQ(screen->CrossFade, nullptr);
        }
    }
}

// Unlike a direct call of RestartLevel, a yes to the question builds a new play field without
// moving the background on, so no cross fade starts either.
TEST_F(GameScreen, ARestartThroughTheMenusQuestionKeepsTheBackground) {
    Arrive();
    const int shown = screen->LastImage;
    const TPlaying* before = screen->playing.get();
    ccPutKeyDown(KEY_ESCAPE);
    Ticks(1);
    ASSERT_EQ(screen->gameMenu->Active, 1);
    ClickOn(*screen->gameMenu->Menu, "restart");
    Ticks(1);
    Release();
    // While the question is open the menu behind it takes no clicks and the level's logic stands
    // still; both checks guard against input reaching two layers at once.
    ASSERT_NE(screen->RestartInput, nullptr);
    EXPECT_EQ(screen->gameMenu->processButtons, 0);
    EXPECT_EQ(screen->DoNotProcessLogic(), 1);
    ccPutKeyDown(KEY_Y);
    Ticks(1);
    EXPECT_EQ(screen->RestartInput, nullptr);
    EXPECT_NE(screen->playing.get(), before);
    EXPECT_EQ(screen->LastImage, shown);
    EXPECT_EQ(screen->CrossFade, nullptr);
    EXPECT_EQ(screen->gameMenu->processButtons, 1);
    // The menu does not vanish at once: the yes starts its fade out, which is still running one
    // tick later.
    EXPECT_GT(screen->gameMenu->FadeOut->Active, 0) << "a yes closes the menu";
    EXPECT_EQ(screenSet.states->hasJustMadeSelection, 1);
    EXPECT_EQ(Game->Keys.IgnoreEscapeKey, 1) << "Escape stays with the screen";
}

// Each request is made directly on the screen and takes effect in the next tick, as a fade out
// with its destination set. Only the way to the title screen touches the sound.
TEST_F(GameScreen, ThePlayFieldsRequestsLeadOnOrBack) {
    const struct {
        const char* request;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*make)(TGameScreen&);
        bool titleScreen;
        std::vector<std::string> calls;
    } cases[] = {
        {"to the title screen",
         [](TGameScreen& s) { s.ShouldGoToMenu(); },
         true,
         {"music fades 500", "sounds stop"}},
        {"to the level selection", [](TGameScreen& s) { s.FadeToLevelSelection(); }, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        Arrive();
        // Drops whatever the arrival noted, so the comparison sees the calls of this request
        // alone.
        noting->calls.clear();
        c.make(*screen);
        Ticks(1);
        EXPECT_EQ(Game->Screens.GameFade->Active, 1);
        EXPECT_EQ(Game->Screens.GameFade->Out, 1);
        EXPECT_EQ(Game->Screens.GameFade->AllowAnim, 1);
        // Both branches are turned into the base pointer because the two screens have different
        // types, which the conditional operator could not bring together.
        EXPECT_EQ(Game->Screens.DestinationTScreen,
                  c.titleScreen ? std::shared_ptr<TScreen>(screenSet.TitleScreen)
                                : std::shared_ptr<TScreen>(screenSet.LevelSelectScreen));
        EXPECT_EQ(noting->calls, c.calls);
        EXPECT_EQ(screen->ShouldGoToMenuFlag, 0);
        // Stops the fade by hand; left active, it would run on into the next case's arrival.
        Game->Screens.GameFade->Active = 0;
    }
}

// This route differs from ShouldGoToMenu in its sound: it reaches the same title screen, but no
// music fade and no sound stop may be noted.
TEST_F(GameScreen, TheQuitQuestionsYesLeavesForTheTitleScreenWithTheMusicPlayingOn) {
    Arrive();
    ccPutKeyDown(KEY_ESCAPE);
    Ticks(1);
    ClickOn(*screen->gameMenu->Menu, "backtomenu");
    Ticks(1);
    Release();
    ASSERT_NE(screen->QuitInput, nullptr);
    // The menu button still toggles the menu under the question; the question stays the one it was.
    const TDialogYesNo* const question = screen->QuitInput.get();
    ClickOn(*screen->Menu, "menu");
    Ticks(1);
    Release();
    Ticks(3);
    EXPECT_EQ(screen->QuitInput.get(), question);
    // Cleared just before the answer, so an empty list afterwards speaks for the yes alone.
    noting->calls.clear();
    ccPutKeyDown(KEY_Y);
    Ticks(1);
    EXPECT_EQ(screen->QuitInput, nullptr);
    EXPECT_EQ(Game->Screens.GameFade->Out, 1);
    EXPECT_EQ(Game->Screens.DestinationTScreen, std::shared_ptr<TScreen>(screenSet.TitleScreen));
    EXPECT_TRUE(noting->calls.empty());
}

// Runs two questions against three ways of saying no, six rounds in all, each from a new arrival.
TEST_F(GameScreen, EachQuestionsNoByEveryWayOnlyClosesItAndTheLevelPlaysOn) {
    struct Way {
        const char* name;
        int key; // 0: a click on the question's "No"
    };
    const Way ways[] = {{"Escape", KEY_ESCAPE}, {"N", KEY_N}, {"a click on No", 0}};
    for (const char* button : {"restart", "backtomenu"}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(std::string(button) + ", answered by " + way.name);
            Arrive();
            ccPutKeyDown(KEY_ESCAPE);
            Ticks(1);
            Release();
            ClickOn(*screen->gameMenu->Menu, button);
            Ticks(1);
            Release();
            // Each button opens one of the two questions, so the one that exists is the one just
            // asked; the assertion below catches a click that opened neither.
            TDialogYesNo* const question =
                screen->RestartInput ? screen->RestartInput.get() : screen->QuitInput.get();
            ASSERT_NE(question, nullptr);
            const TPlaying* before = screen->playing.get();
            // Set to 0 so that the 1 expected later can only come from the answer.
            screenSet.states->hasJustMadeSelection = 0;
            if (way.key != 0) {
                ccPutKeyDown(way.key);
            } else {
                ClickOn(*question->Menu, "No");
            }
            Ticks(1);
            Release();
            EXPECT_EQ(screen->RestartInput, nullptr);
            EXPECT_EQ(screen->QuitInput, nullptr);
            EXPECT_EQ(screenSet.states->hasJustMadeSelection, 1);
            // Some ticks later still: a restart or a leave set in motion would have shown by then.
            Ticks(5);
            EXPECT_EQ(screen->playing.get(), before) << "the level was started again";
            EXPECT_EQ(Game->Screens.GameFade->Active, 0) << "the screen fades out";
            EXPECT_NE(Game->Screens.DestinationTScreen.get(), screenSet.TitleScreen.get())
                << "to the title screen";
            EXPECT_EQ(screen->gameMenu->Active, 1) << "the menu stays open behind a no";
            EXPECT_EQ(screen->gameMenu->processButtons, 1);
            EXPECT_EQ(screen->DoNotProcessLogic(), 0);
        }
    }
}

// Counts the black rectangles that cover the whole screen, in drawing order. The order matters:
// the question's veil has to come after the menu's to darken the menu as well.
TEST_F(GameScreen, EachQuestionVeilsTheMenuItLeavesIdleBehindIt) {
    for (const char* button : {"restart", "backtomenu"}) {
        Arrive();
        ccPutKeyDown(KEY_ESCAPE);
        Ticks(1);
        Release();
        // Gives the opening menu time to settle, so its veil is measured at its full 0.7 and not
        // partway through a fade.
        Ticks(60);
        ClickOn(*screen->gameMenu->Menu, button);
        Ticks(1);
        Release();
        ASSERT_TRUE(screen->RestartInput || screen->QuitInput) << button;
        recorder->Clear();
        screen->Draw();
        std::vector<float> veils;
        for (const platform::DrawCall& call : recorder->Calls()) {
            // Size and colour together pick out the veils; smaller boxes and rectangles of other
            // colours are passed over.
            if (call.op == platform::DrawOp::Rect && call.width == 800.0f && call.height == 600.0f &&
                call.state.color == platform::Rgb{0, 0, 0}) {
                veils.push_back(call.state.alpha);
            }
        }
        EXPECT_EQ(veils, (std::vector<float>{0.7f, 0.5f}))
            << button << ": the menu's veil, then the question's";
        // Takes the question away without answering it, so that no restart or leave is set in
        // motion before the next arrival.
        screen->RestartInput = nullptr;
        screen->QuitInput = nullptr;
    }
}

// Takes the conditions one at a time: first the menu, then a question alone, then the level's own
// state.
TEST_F(GameScreen, ALevelIsInPlayOnlyWhileItsMarblesFlyWithNoMenuOrQuestionOpen) {
    Arrive();
    EXPECT_TRUE(screen->LevelInPlay());
    ccPutKeyDown(KEY_ESCAPE);
    Ticks(1);
    Release();
    EXPECT_FALSE(screen->LevelInPlay()) << "in the in-game menu";
    Ticks(60);
    ClickOn(*screen->gameMenu->Menu, "restart");
    Ticks(1);
    Release();
    ASSERT_TRUE(screen->RestartInput);
    // Switches the menu off by hand, so that only the open question can still make the answer
    // false.
    screen->gameMenu->Active = 0;
    EXPECT_FALSE(screen->LevelInPlay()) << "under a question";
    screen->RestartInput = nullptr;
    EXPECT_TRUE(screen->LevelInPlay());
    // The states are written straight into the play field and no tick runs in between, so the
    // level cannot move on from them before the check.
    for (const int state : {TPlaying::GAME_STATE_START_LEVEL_FINISH, TPlaying::GAME_STATE_LEVEL_FINISH,
                            TPlaying::GAME_STATE_DEADLOCK}) {
        screen->playing->state = state;
        EXPECT_FALSE(screen->LevelInPlay()) << "level state " << state;
    }
}

// The key stays down through 60 further ticks; if the screen read the held key instead of the
// press, the menu would open and close again and again.
TEST_F(GameScreen, EscapeTogglesTheMenuOncePerPress) {
    Arrive();
    ccPutKeyDown(KEY_ESCAPE);
    Ticks(1);
    EXPECT_EQ(screen->GameMenuActive(), 1);
    Ticks(60);
    EXPECT_EQ(screen->GameMenuActive(), 1) << "held down, Escape opened the menu only once";
    // Up and down again within one tick counts as a new press, which now closes the menu.
    ccPutKeyUp(KEY_ESCAPE);
    ccPutKeyDown(KEY_ESCAPE);
    Ticks(1);
    EXPECT_GT(screen->gameMenu->FadeOut->Active, 0);
    // Turns the fade's length into ticks at 5 ms each; the menu counts as open or closed by its
    // Active value, so the fade has to run out first.
    Ticks(TGameMenu::FADE_MS / 5);
    EXPECT_EQ(screen->GameMenuActive(), 0);
}

// Walks each failure through the same steps: the message appears, the level stands still, the
// board stays undrawn, and only the player's key leads away.
TEST_F(GameScreen, ALevelThatCannotBeReadIsToldOverAFrameWithoutItsBoardAndLeadsBackToTheLevelSelection) {
    // The short grid has two rows of five, hence "holds 10 cells" against the 20 of a 5 x 4 board.
    // The same failure is tried on arrival and as the next level because the two load at different
    // moments.
    const struct {
        const char* what;
        std::string bytes; // empty: the file is gone
        bool onArrival;
        const char* reason;
    } cases[] = {
        {"a missing file on arrival", "", true, "009.ini: the level file cannot be read"},
        {"a missing file as the next level", "", false, "009.ini: the level file cannot be read"},
        {"no X block", kGrid, true, "the level has no \"X\" block after its tile grid"},
        {"a short grid", std::string("12221\n17371\n") + kXBlock, true,
         "holds 10 cells, expected 20 (5 x 4)"},
        {"no cannon", std::string("12221\n17771\n17771\n11111\n") + kXBlock, true,
         "the tile grid has no cannon tile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the file of the case before; without this a "missing file" case could find
        // an old one. Removing a file that is not there is no error.
        std::filesystem::remove(folder.Path("levels/009.ini"));
        const std::string broken =
            c.bytes.empty() ? folder.Path("levels/009.ini") : WriteLevel("009.ini", c.bytes);
        shellState.OptionValues.CurrentLevel = c.onArrival ? broken : folder.Path("levels/001.ini");
        Arrive();
        if (!c.onArrival) {
            // Makes sure that the good first level opened, so the message can only come from the
            // restart.
            ASSERT_EQ(screen->LevelError, nullptr);
            shellState.OptionValues.CurrentLevel = broken;
            screen->RestartLevel();
            Ticks(1);
        }
        ASSERT_NE(screen->LevelError, nullptr);
        const std::string& caption = screen->LevelError->Caption->Text;
        // The caption opens with the file's name without its folder and closes with the reason;
        // what stands between them is left open.
        EXPECT_TRUE(caption.starts_with("This level could not be opened.\r\n009.ini")) << caption;
        EXPECT_TRUE(caption.ends_with(c.reason)) << caption;
        EXPECT_EQ(screen->DoNotProcessLogic(), 1);

        // The frame under the message: the refused board and its goals are left out.
        recorder->Clear();
        // A play field exists even for a refused level, so drawing it directly must be harmless
        // and leave no calls behind.
        screen->playing->Draw();
        EXPECT_TRUE(recorder->Calls().empty());
        screen->Draw();
        const std::vector<std::string> texts = TextsDrawn();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
            return text.starts_with("This level could not be opened.");
        }));
        for (const std::string& text : texts) {
            EXPECT_EQ(text.find("Goal"), std::string::npos) << text;
        }

        Ticks(5);
        EXPECT_NE(Game->Screens.DestinationTScreen, std::shared_ptr<TScreen>(screenSet.LevelSelectScreen))
            << "waits for the player";
        ccPutKeyDown(platform::key::Return);
        Ticks(1);
        // Lets go of Return so that the next case's press is a new one.
        ccPutKeyUp(platform::key::Return);
        EXPECT_EQ(screen->LevelError, nullptr);
        EXPECT_EQ(Game->Screens.GameFade->Out, 1);
        EXPECT_EQ(Game->Screens.DestinationTScreen, std::shared_ptr<TScreen>(screenSet.LevelSelectScreen));
        Game->Screens.GameFade->Active = 0;
        // Needed by the next case, which checks that the destination is not yet the level
        // selection while the message waits.
        Game->Screens.DestinationTScreen = nullptr;
    }
}

// Checks the three goal functions on their own, without a screen. A higher score is better, but
// fewer marbles and a shorter time are, so the comparisons run in opposite directions.
TEST(GoalTexts, ShowGoldOnceTheBestResultHasReachedSilver) {
    TStats stats;
    stats.reqScore = 8000;
    stats.reqScore2 = 10000;
    stats.reqBalls = 38;
    stats.reqBalls2 = 27;
    stats.reqTime = 150000;
    stats.reqTime2 = 95000;
    // Score has to pass silver: 8000 still shows 8000, and 8001 shows 10000. Marbles and time need
    // only equal it: 38 shows 27. A 0 for marbles or time means no result yet, not an unbeatable
    // one, so silver is shown.
    const struct {
        const char* best;
        int highscore;
        int fewestMarbles;
        int fastestTime;
        int score;
        int balls;
        int time;
    } cases[] = {
        {"never finished", 0, 0, 0, 8000, 38, 150000},
        {"exactly at silver", 8000, 38, 150000, 8000, 27, 95000},
        {"just past silver", 8001, 37, 149999, 10000, 27, 95000},
        {"short of silver", 7999, 39, 150500, 8000, 38, 150000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.best);
        TLevelSaveData best;
        best.highscore = c.highscore;
        best.fewestMarbles = c.fewestMarbles;
        best.fastestTime = c.fastestTime;
        EXPECT_EQ(ScoreGoal(stats, best), c.score);
        EXPECT_EQ(BallsGoal(stats, best), c.balls);
        EXPECT_EQ(TimeGoal(stats, best), c.time);
    }
}

TEST_F(GameScreen, TheTopBarShowsTheGoalsAndKeepsThemWhileTheLevelIsWon) {
    Arrive();
    // A reference into the live save data, so later changes reach the screen without a reload.
    TLevelSaveData& saved = *currentProfile->savedata->FindLevelSaveData(1);
    saved.highscore = 9000;
    TStats& stats = *screen->playing->stats;
    // The fraction is cut off and not rounded: 1234.7 is shown as 1234.
    stats.score = 1234.7f;
    stats.numBallsShot = 5;
    stats.timeString = "1:05";
    recorder->Clear();
    screen->Draw();
    EXPECT_EQ(TextsDrawn(), (std::vector<std::string>{"Score: 1234 (Goal: 10000)", "Shots: 5 (Goal: 38)",
                                                      "Time: 1:05 (Goal: 02:30)"}));
    std::vector<float> xs;
    for (const platform::DrawCall& call : recorder->Calls()) {
        if (call.op == platform::DrawOp::Text) {
            xs.push_back(call.x);
            EXPECT_EQ(call.y, 8.0f);
        }
    }
    // In the test's font the time's goal is wider than the room from 600 to the screen's edge: it ends there.
    const double timeWidth = gameFonts().BitMapFont20->StringWidth("Time: 1:05 (Goal: 02:30)");
    // Guards the test itself: with a narrower font the text would fit at 600 and the shift to the
    // left would go untested.
    ASSERT_GT(600.0 + timeWidth, 800.0);
    EXPECT_EQ(xs, (std::vector<float>{105.0f, 350.0f, float(800.0 - timeWidth)}));

    // The play field records the win; the goals stay those from before it until the next play field.
    screen->playing->state = TPlaying::GAME_STATE_LEVEL_FINISH;
    // 7000 lies below silver, so reading it now would turn the goal from 10000 into 8000; while
    // the level is finished the old goal must stay.
    saved.highscore = 7000;
    recorder->Clear();
    screen->Draw();
    EXPECT_EQ(TextsDrawn().front(), "Score: 1234 (Goal: 10000)");
    // Back in play, the next draw reads the saved result again and the goal falls to 8000.
    screen->playing->state = TPlaying::GAME_STATE_PLAYING;
    recorder->Clear();
    screen->Draw();
    EXPECT_EQ(TextsDrawn().front(), "Score: 1234 (Goal: 8000)");
}

} // namespace
