/*
 * Drives the window, input and pause code against a recording display, save list and fake voices,
 * mostly through tables of cases. Each case sets the display's modes or failures and the game's
 * fields, makes one call such as GraphicsCreate, ToggleFullScreen or CheckWindow, and compares the
 * display log and resulting fields. GraphicsCreate comes before any switch of mode, since a switch
 * starts from the mode that is open. Logs and saves are cleared between set-up and the call under
 * test where only that call's entries should count.
 */
#include "common/error_hooks.hpp"
#include "common/window.hpp"
#include "gfx/sprite.hpp"
#include "platform/image.hpp"
#include "resources/game_image.hpp"
#include "shell/shell_fixture.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// HoldInput and InputCleared are a pair: the first leaves a key and a mouse button down, the
// second tells whether the code under test let go of both.
class DisplayAndFocus : public ShellFixture {
protected:
    // Keys and buttons that a change of display or focus must not carry over.
    static void HoldInput() {
        ccPutKeyDown('A');
        Click(1);
        Game->Screens.Mouse->b1 = 1;
    }
    // Looks at the key in both Keys and KeyStates, and at the mouse in both the total mh and the
    // single button b1, because clearing one of a pair would still leave the input visible through
    // the other.
    static bool InputCleared() {
        return inputState().Keys['A'] == 0 && inputState().KeyStates['A'] == 0 &&
               Game->Screens.Mouse->mh == 0 && Game->Screens.Mouse->b1 == 0;
    }
};

TEST_F(DisplayAndFocus, OpeningTriesFullScreenDepthsInTurnAndFallsBackToTheWindow) {
    using Modes = std::vector<platform::GraphicsMode>;
    // The same size and rate at three depths, so that in the cases using this list only the depth
    // decides which mode is tried next.
    const Modes all{{1920, 1080, 32, 60}, {1920, 1080, 24, 60}, {1920, 1080, 16, 60}};
    const struct Case {
        const char* what;
        int fullScreen;
        Modes modes;
        std::set<int> failing;
        Log log;
        int fullScreenAfter;
        int forceWindowed;
        int depth;
        int windowHandle;
    } cases[] = {
        {"32 bits", 1, all, {}, {"open 10x10x0@60", "close", "open 800x600x32@60"}, 1, 0, 32, 0},
        {"no 32 bits",
         1,
         {{1920, 1080, 24, 60}},
         {},
         {"open 10x10x0@60", "close", "open 800x600x24@60"},
         1,
         0,
         24,
         0},
        {"32 fails to open",
         1,
         all,
         {32},
         {"open 10x10x0@60", "close", "open 800x600x32@60", "open 800x600x24@60"},
         1,
         0,
         24,
         0},
        {"desktop smaller than the picture",
         1,
         {{640, 480, 32, 60}},
         {},
         {"open 10x10x0@60", "close", "open 800x600x32@60"},
         1,
         0,
         32,
         0},
        {"every depth fails",
         1,
         all,
         {32, 24, 16},
         {"open 10x10x0@60", "close", "open 800x600x32@60", "open 800x600x24@60", "open 800x600x16@60",
          "open 800x600x0@60"},
         0,
         1,
         0,
         7},
        {"window", 0, all, {}, {"open 800x600x0@60"}, 0, 0, 0, 7},
    };
    // Full screen first opens and closes a 10x10 window, then tries 32, 24 and 16 bits, leaving
    // out depths the display does not list. With only 24 listed, the log goes straight to
    // 800x600x24. Only the depth has to match: a lone 640x480x32 mode still leads to an open at
    // 800x600x32. When every depth fails, depth 0, the window, is opened last.
    for (const Case& c : cases) {
        // A fresh game for each case, because the fall-back sets ForceWindowedMode and clears
        // FullScreen, which would otherwise carry over into the next case.
        SetGame(std::make_shared<SaveRecordingGame>(saves));
        saves.clear();
        display.log.clear();
        display.modes = c.modes;
        display.failingDepths = c.failing;
        Game->Window.FullScreen = c.fullScreen;

        EXPECT_EQ(Game->Window.GraphicsCreate(), 0) << c.what;
        EXPECT_EQ(display.log, c.log) << c.what;
        EXPECT_EQ(Game->Window.FullScreen, c.fullScreenAfter) << c.what;
        EXPECT_EQ(Game->Window.ForceWindowedMode, c.forceWindowed) << c.what;
        EXPECT_EQ(Game->Window.Depth, c.depth) << c.what;
        EXPECT_EQ(Game->Window.WindowHandle, c.windowHandle) << c.what;
        EXPECT_EQ(Game->Window.Driver, 1) << c.what;
        // Opening the display records exactly one save, with the value 0. The tests of the switch
        // below rely on this to tell its own save, a 1, from the one made by opening.
        EXPECT_EQ(saves, std::vector<int>{0}) << c.what;
        EXPECT_EQ(Game->Window.GameRefreshRate, -1) << c.what;
        EXPECT_EQ(Game->Window.DesktopRefreshRate, 60) << c.what;
        EXPECT_EQ(Game->Window.DesktopWidth, 1920) << c.what;
        EXPECT_EQ(Game->Window.DesktopHeight, 1080) << c.what;
        EXPECT_EQ(DebugInt(), 139) << c.what;
    }
}

// The window the game falls back to hides that full screen failed; the error log keeps the reason.
TEST_F(DisplayAndFocus, AFullScreenThatCannotOpenLeavesItsReasonInTheErrorLog) {
    const TempFolder folder;
    const ErrorHooks hooks;
    errorState().ccErrorPath = folder.Root() + "/";
    // Depth 0 is left working, so the call returns normally with a window and the reason can be
    // found only in the log.
    display.failingDepths = {32, 24, 16};
    Game->Window.FullScreen = 1;
    Game->Window.GraphicsCreate();
    EXPECT_EQ(Game->Window.FullScreen, 0);
    // The depth named is 16, the last one tried, not the 32 at which the first attempt failed.
    EXPECT_NE(folder.Read("ErrorLog.txt").find("Cannot open full screen: no window at depth 16"),
              std::string::npos);
}

TEST_F(DisplayAndFocus, FailuresWithoutADisplayAreFatalBehindTheirStepCode) {
    const struct Case {
        const char* what;
        std::vector<platform::GraphicsMode> modes;
        bool openGL;
        std::set<int> failing;
        const char* shown;
    } cases[] = {
        {"no modes", {}, true, {}, "(100) No 3D Hardware Found (could not count graphics modes.)"},
        {"no OpenGL", {{1920, 1080, 32, 60}}, false, {}, "(111) No DirectX or OpenGL 3D Drivers Found!"},
        {"no window",
         {{1920, 1080, 32, 60}},
         true,
         {0, 32},
         "(11801) Cannot create Windowed Mode at 800x600 60Hz: no window at depth 0"},
    };
    // Each failure must leave GraphicsCreate as a TRunTimeError whose text begins with the number
    // of the step that failed. In the last case depth 0 fails as well; that is the window itself,
    // so nothing is left to fall back to and the message speaks of the window, not of full screen.
    for (const Case& c : cases) {
        ErrorHooks hooks;
        errorState().ccGraphicalErrors = 0;
        SetGame(std::make_shared<SaveRecordingGame>(saves));
        display.modes = c.modes;
        display.openGL = c.openGL;
        display.failingDepths = c.failing;
        try {
            Game->Window.GraphicsCreate();
            // Reached only when GraphicsCreate returns; without this line a missing error would
            // let the case pass unnoticed.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const TRunTimeError& error) {
            EXPECT_EQ(ccFatalErrorText(error), c.shown) << c.what;
        }
    }
}

TEST_F(DisplayAndFocus, ToggleSwitchesModesKeepingNoInputAndNoTimeAndSavesTheSetting) {
    Game->Window.FullScreen = 0;
    Game->Window.GraphicsCreate();
    const struct Step {
        Log log;
        int fullScreen;
    } steps[] = {
        {{"hide pointer", "open 800x600x32@60"}, 1},
        {{"close", "events", "open 800x600x0@60"}, 0},
    };
    // The steps depend on their order: the second switches back from the full screen that the
    // first one opened. Going to the window closes the display and handles events before opening
    // again, while going to full screen opens straight away.
    for (const Step& step : steps) {
        display.log.clear();
        calls.clear();
        saves.clear();
        Game->Screens.FixedRateLogic->First = 0;
        HoldInput();

        EXPECT_EQ(Game->Window.ToggleFullScreen(), 0);
        EXPECT_EQ(display.log, step.log);
        EXPECT_EQ(Game->Window.FullScreen, step.fullScreen);
        EXPECT_EQ(calls, Log{"restore pointer"});
        // The 0 is the save made by opening the display, as in the first test; the 1 that follows
        // belongs to the switch and stores the new setting.
        EXPECT_EQ(saves, (std::vector<int>{0, 1}));
        EXPECT_TRUE(SchedulerReset());
        EXPECT_EQ(Game->Screens.Mouse->mh, 0);
        EXPECT_EQ(Game->Screens.Mouse->b1, 0);
    }
}

// A window manager that does not show the window in its new mode in time leaves the game in the mode it
// had, and the setting says that mode.
TEST_F(DisplayAndFocus, ASwitchNotShownInTimeIsGivenUpForTheModeBefore) {
    const struct Case {
        int from;
        int unshownDepth;
        Log log;
    } cases[] = {
        {0, 32, {"hide pointer", "open 800x600x32@60", "close", "events", "open 800x600x0@60"}},
        {1, 0, {"close", "events", "open 800x600x0@60", "open 800x600x32@60"}},
    };
    // Both directions end with a second open that brings back the old mode. From the window, the
    // 32-bit open is not shown, so the display is closed, events are handled and depth 0 is opened
    // again. From full screen, it is the window that does not appear and 800x600x32 that returns.
    for (const Case& c : cases) {
        Game->Window.FullScreen = c.from;
        Game->Window.GraphicsCreate();
        // Set only after GraphicsCreate, so that the starting mode opens normally and just the
        // switch meets the depth that is not shown.
        display.unshownDepths = {c.unshownDepth};
        display.log.clear();
        saves.clear();

        EXPECT_EQ(Game->Window.ToggleFullScreen(), 0);
        EXPECT_EQ(display.log, c.log) << c.from;
        EXPECT_EQ(Game->Window.FullScreen, c.from);
        EXPECT_TRUE(display.DisplayShown()) << c.from;
        EXPECT_EQ(saves.back(), 1) << "the mode kept is saved";
        // Cleared because the next case opens its own starting mode with the same display.
        display.unshownDepths.clear();
    }
}

// A window manager's own full-screen request (its key binding) is taken as the player's switch.
TEST_F(DisplayAndFocus, TheModeAWindowManagerGivesTheWindowIsTakenUp) {
    const struct Case {
        int from;
        std::optional<bool> asked;
        int to;
    } cases[] = {{0, true, 1}, {1, false, 0}, {0, std::nullopt, 0}, {1, true, 1}};
    // The first two cases ask for the other mode and must switch. The last two, no request and a
    // request for the mode already in use, must change nothing.
    for (const Case& c : cases) {
        Game->Window.FullScreen = c.from;
        Game->Window.GraphicsCreate();
        display.askedByWindowManager = c.asked;
        saves.clear();

        Game->Keys.CheckWindow();
        EXPECT_EQ(Game->Window.FullScreen, c.to) << c.from;
        EXPECT_EQ(display.fullScreen, c.to == 1) << c.from;
        // Saves were cleared after opening, so a last entry of 1 can only come from a switch
        // inside CheckWindow. It must be there exactly when the mode changed.
        EXPECT_EQ(!saves.empty() && saves.back() == 1, c.from != c.to) << c.from;
    }
}

// The only mode offered has 8 bits, which is none of the depths full screen tries, so the switch
// must give up before it touches the display.
TEST_F(DisplayAndFocus, WithoutAFullScreenModeTheWindowIsFinal) {
    display.modes = {{640, 480, 8, 60}};
    Game->Window.GraphicsCreate();
    display.log.clear();

    EXPECT_EQ(Game->Window.ToggleFullScreen(), 0);
    EXPECT_EQ(Game->Window.FullScreen, 0);
    EXPECT_TRUE(display.log.empty());
    // The single save is the one from GraphicsCreate, as the list is not cleared in between. A
    // refused switch therefore saves nothing and does not call for the pointer to be restored.
    EXPECT_TRUE(saves.size() == 1 && calls.empty());
}

TEST_F(DisplayAndFocus, OriginsAreTurnedToTopDownWithTheHeightOfTheMode) {
    const struct Case {
        int fullScreen;
        platform::DesktopPoint origin;
        int windowY;
        int clientY;
    } cases[] = {
        {0, {320, 280}, 200, 200}, // 800 x 600 with its top 200 pixels down a 1080-high desktop
        {1, {0, 0}, 0, 0},
    };
    // The display gives the origin of the lower edge, counted upwards. For the window, 1080 - 280
    // - 600 = 200. In full screen the height of the mode counts, 600 - 0 - 600 = 0; using the
    // desktop height there would give 480.
    for (const Case& c : cases) {
        Game->Window.FullScreen = c.fullScreen;
        Game->Window.DesktopHeight = 1080;
        display.origin = c.origin;
        Game->SetWindowCoords();
        Game->SetClientCoords();
        EXPECT_EQ(Game->Window.WindowX, c.origin.x);
        EXPECT_EQ(Game->Window.ClientX, c.origin.x);
        EXPECT_EQ(Game->Window.WindowY, c.windowY);
        EXPECT_EQ(Game->Window.ClientY, c.clientY);
    }
}

TEST_F(DisplayAndFocus, FocusLossSilencesOrPausesAndItsReturnRestoresWhatWasOn) {
    const struct Case {
        const char* what;
        int fullScreen;
        int pausedByPlayer;
        int music;
        int speech;
        int pausedWhileAway;
        int musicBack;
        int speechBack;
    } cases[] = {
        {"window", 0, 0, 1, 1, 0, 1, 1},
        {"window, music off", 0, 0, 0, 1, 0, 0, 1},
        {"full screen pauses", 1, 0, 1, 1, 1, 0, 0},
        {"already paused", 0, 1, 1, 0, 1, 0, 0},
    };
    // A window is only silenced, and the return switches back on what was on before: with music
    // off and speech on, only speech returns. Full screen is paused instead and stays paused after
    // the return, with music and speech still off, until something else ends the pause.
    for (const Case& c : cases) {
        SetGame(std::make_shared<SaveRecordingGame>(saves));
        Game->MusicPart.MusicChannel = platform::AllocChannel();
        Game->Keys.PauseOnLossOfFullScreenFocus = 1;
        Game->Window.FullScreen = c.fullScreen;
        Game->MusicPart.Music = c.music;
        Game->Audio.Speech = c.speech;
        if (c.pausedByPlayer != 0) {
            Game->Keys.TogglePause();
        }
        // Kept to show that losing the focus does not pause a game that is already paused. A
        // second pause would store the music state again, over the one the player's own pause had
        // saved.
        const int savedMusicState = Game->PausedMusicState;
        display.log.clear();

        Game->Keys.SuspendedEvent = 1;
        EXPECT_EQ(Game->Keys.CheckWindow(), 1) << c.what;
        EXPECT_EQ(Game->Keys.Suspended, 1) << c.what;
        EXPECT_EQ(Game->Keys.Paused, c.pausedWhileAway) << c.what;
        EXPECT_EQ(Game->MusicPart.Music, 0) << c.what;
        EXPECT_EQ(Game->Audio.Speech, 0) << c.what;
        EXPECT_EQ(display.log, Log{"show pointer"}) << c.what;
        if (c.pausedByPlayer != 0) {
            EXPECT_EQ(Game->PausedMusicState, savedMusicState) << c.what << ": saved again";
        }

        // Input and scheduler are disturbed while the game is away, so the checks after the return
        // show that it drops held keys and buttons and does not count the time spent away as time
        // to catch up.
        Game->Screens.FixedRateLogic->First = 0;
        HoldInput();
        Game->Keys.SuspendedEvent = 0;
        EXPECT_EQ(Game->Keys.CheckWindow(), 1) << c.what;
        EXPECT_EQ(Game->Keys.Suspended, 0) << c.what;
        EXPECT_EQ(Game->Keys.Paused, c.pausedWhileAway) << c.what;
        EXPECT_EQ(Game->MusicPart.Music, c.musicBack) << c.what;
        EXPECT_EQ(Game->Audio.Speech, c.speechBack) << c.what;
        // The log is not cleared between loss and return, so it must hold one entry for each, in
        // that order.
        EXPECT_EQ(display.log, (Log{"show pointer", "hide pointer"})) << c.what;
        EXPECT_TRUE(SchedulerReset()) << c.what;
        EXPECT_TRUE(InputCleared()) << c.what;
    }
}

TEST_F(DisplayAndFocus, QuitRequestComesFirstAndTheHookMayRefuseIt) {
    const struct Case {
        int refuse;
        int result;
        int instantExit;
    } cases[] = {{0, -1, 1}, {1, 1, 0}};
    // Both events are pending at once. A hook result of 0 lets the quit through: CheckWindow
    // returns -1, sets InstantExit and leaves the focus event untouched. A result of 1 refuses it,
    // and the same call goes on to suspend the game.
    for (const Case& c : cases) {
        Game->InstantExit = 0;
        Game->Keys.Suspended = 0;
        Game->Keys.TerminatedUserFunction = [&c] { return c.refuse; };
        Game->Keys.TerminatedEvent = 1;
        Game->Keys.SuspendedEvent = 1;
        EXPECT_EQ(Game->Keys.CheckWindow(), c.result);
        EXPECT_EQ(Game->InstantExit, c.instantExit);
        // The request is used up whether or not it was refused; if it stayed set, the hook would
        // be asked again on the next pass.
        EXPECT_EQ(Game->Keys.TerminatedEvent, 0);
        EXPECT_EQ(Game->Keys.Suspended, c.refuse) << "the focus is handled only when the game goes on";
    }
}

TEST_F(DisplayAndFocus, PlayOnceTrackEndIsSeenOnlyWhileActiveAndUnpaused) {
    const struct Case {
        int looped;
        int paused;
        bool ended;
        int stopped;
    } cases[] = {{0, 0, true, 1}, {0, 0, false, 0}, {1, 0, true, 0}, {0, 1, true, 0}};
    // Of the four cases only the first has a track that is not looped, not paused and whose voice
    // has ended, and only it may set MusicStopped. Each other case changes one of these
    // conditions.
    for (const Case& c : cases) {
        PlayTrack();
        Game->MusicPart.MusicLooped = c.looped;
        Game->Keys.Paused = c.paused;
        if (c.ended) {
            voices->states.back() = platform::VoiceState::Ended;
        }
        Game->Keys.CheckWindow();
        EXPECT_EQ(Game->MusicPart.MusicStopped, c.stopped) << c.looped << c.paused << c.ended;
    }
}

TEST_F(DisplayAndFocus, WithoutSoundATrackIsNeverTakenAsEnded) {
    platform::SetAudioBackend(nullptr);
    // Allocated again after the backend is removed, so that the music channel is one made without
    // sound.
    Game->MusicPart.MusicChannel = platform::AllocChannel();
    PlayTrack();
    Game->Keys.CheckWindow();
    EXPECT_EQ(Game->MusicPart.MusicStopped, 0) << "the rotation would start the next track on every pass";
}

// The sprite stands at half of 800 x 600, and the handle is moved to half of the 40 x 20 picture.
// Both are needed: with the handle at the corner, the picture would hang to the lower right of the
// centre.
TEST_F(DisplayAndFocus, PauseSpriteIsThePictureCentredOnTheLogicalScreen) {
    const auto picture = TGameImage::CreateFromImage(platform::Image::CreateBlank(40, 20), "PAUSED", 0);
    EXPECT_EQ(Game->SpritePausedCreate(picture), 0);
    ASSERT_TRUE(Game->SpritePaused);
    EXPECT_EQ(Game->SpritePaused->image, picture);
    EXPECT_EQ(Game->SpritePaused->x, 400.0f);
    EXPECT_EQ(Game->SpritePaused->y, 300.0f);
    EXPECT_EQ(picture->image->HandleX(), 20.0f);
    EXPECT_EQ(picture->image->HandleY(), 10.0f);
}

TEST_F(DisplayAndFocus, ModeQuestionsOfTheWindowHelpersAskTheDisplayInUse) {
    display.modes = {{800, 600, 32, 75}};
    EXPECT_EQ(ccFindScreenRes(800, 600, 32, 75), 1);
    // Size and depth match the listed mode and only the rate differs, so this shows that the rate
    // takes part in the comparison.
    EXPECT_EQ(ccFindScreenRes(800, 600, 32, 60), 0);
}

} // namespace
