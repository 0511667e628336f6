/*
 * Follows the end of the program from a game that is past start-up, checking what is saved, shown
 * and opened and in which order. Endings are run through EndStatus, which gives back the exit
 * status, while the fixture records alerts, display calls, profile saves and opened pages. Orderly
 * ends, ends after an error and ends without a display share the exit marker and the stopping of
 * audio, and differ in whether play is saved and a page opened. Errors raised in RunProtected go
 * through the handler first and then into the same ending.
 */
#include "common/web_links.hpp"
#include "shell/game_end.hpp"
#include "shell/shell_state.hpp"

#include "gfx/channel_array.hpp"
#include "platform/audio.hpp"
#include "shell/config_file.hpp"
#include "shell/program.hpp"
#include "shell/program_fixture.hpp"
#include "shell/vantorel_game.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A game past start-up: its writable folder is the test's folder, its channels are allocated and the
// config file has been read there.
class GameEnd : public ProgramFixture {
protected:
    GameEnd() {
        SetGame(std::make_shared<TVantorelGame>());
        Game->Folders.SubPath = folder.Root() + "/";
        errorState().ccErrorPath = Game->Folders.SubPath;
        Game->Folders.DataPrefix = "/opt/glassfall/";
        Game->MusicPart.MusicChannel = platform::AllocChannel();
        Game->Audio.SpeechChannel = platform::AllocChannel();
        Game->Audio.EscapeChannel = platform::AllocChannel();
        Game->Audio.ChannelsCreate(4);
        shellState.ConfigIni.FileName = folder.Path("config");
        // Marks the config file as read, without which an ending leaves both the file and FirstRun
        // alone.
        shellState.ConfigFileRead = 1;
    }

    bool Marked() const { return Exists(folder.Path("goodexit.dat")); }
    bool AudioStopped() const {
        return !Game->MusicPart.MusicChannel && !Game->Audio.SpeechChannel && !Game->Audio.Channels;
    }
    // Returns the third line of the log without its line end. For "a\r\nb\r\nc\r\n" the second
    // '\n' is at 5, so the text starts at 6 and ends before the "\r\n" at 7, giving "c". With
    // fewer than two line ends npos + 1 wraps to 0 and the reading starts at the top of the log.
    std::string ErrorLogMessage() const {
        const std::string log = folder.Read("ErrorLog.txt");
        const size_t third = log.find('\n', log.find('\n') + 1) + 1;
        return log.substr(third, log.find("\r\n", third) - third);
    }
};

TEST_F(GameEnd, OrderlyEndSavesPlayThenMarksStopsAudioOpensTheFirstRunPageAndSavesTheConfig) {
    PlayerWithUnsavedPlay();
    bool markedBeforeProfile = true;
    // Looks for the marker at the moment play is saved. The flag starts as true, so the test also
    // fails if the profile is never saved.
    currentProfile->SaveFunction = [&] {
        markedBeforeProfile = Marked();
        return 1;
    };
    std::vector<std::string> stateAtPage;
    // Takes a picture of the state while the page is being opened, since the order can no longer
    // be seen once the program has ended. Four facts are put in front of the display calls made so
    // far; the empty fourth one in the expected list means that the config file is written only
    // after the page.
    webLinkHooks().vlOpenPageHook = [&](const std::string& page) {
        stateAtPage = display.log;
        stateAtPage.insert(stateAtPage.begin(),
                           {page, Marked() ? "marked" : "", AudioStopped() ? "silent" : "",
                            Exists(folder.Path("config.ini")) ? "config saved" : ""});
    };

    EXPECT_EQ(EndStatus([] { Shutdown(1); }), 0);

    // In full screen the display is closed for the browser.
    EXPECT_FALSE(markedBeforeProfile);
    EXPECT_EQ(stateAtPage, (std::vector<std::string>{"/opt/glassfall/data/welcome.html", "marked", "silent",
                                                     "", "show pointer", "close"}));
    EXPECT_EQ(shellState.FirstRun, 0);
    EXPECT_EQ(folder.Read("config.ini"), "SHOWTIMER=1\r\nFIRSTRUN=0\r\nCOLORBLIND=0\r\n");
}

TEST_F(GameEnd, LaterRunsOpenNoPageAndAnEndAfterAnErrorSavesNoPlay) {
    shellState.FirstRun = 0;
    PlayerWithUnsavedPlay();
    EXPECT_EQ(EndStatus([] { Shutdown(0); }), 1);
    // Empty means neither a profile save nor a page: FirstRun is already 0, and Shutdown(0) does
    // not save the unsaved play.
    EXPECT_EQ(record, std::vector<std::string>{});
    EXPECT_TRUE(Marked());
    EXPECT_TRUE(AudioStopped());
    EXPECT_EQ(folder.Read("config.ini"), "SHOWTIMER=1\r\nFIRSTRUN=0\r\nCOLORBLIND=0\r\n");
}

TEST_F(GameEnd, AnEndBeforeTheConfigFileIsReadLeavesTheFirstRunAndTheFileAlone) {
    shellState.ConfigFileRead = 0;
    EXPECT_EQ(EndStatus([] { Shutdown(0); }), 1);
    EXPECT_EQ(record, std::vector<std::string>{});
    // FirstRun stays 1, so the welcome page is still due at the next start.
    EXPECT_EQ(shellState.FirstRun, 1);
    EXPECT_FALSE(Exists(folder.Path("config.ini")));
    EXPECT_TRUE(Marked());
}

// With the X server gone nothing may be shown and no page opened, but the player's play and the marker
// are saved as in an orderly end, so that the next start keeps the session's settings.
TEST_F(GameEnd, AnEndWithoutTheDisplaySavesPlayAndMarksButShowsAndOpensNothing) {
    PlayerWithUnsavedPlay();

    EXPECT_EQ(EndStatus([] { ShutdownWithoutDisplay(); }), 1);
    EXPECT_EQ(record, std::vector<std::string>{"profile"});
    EXPECT_TRUE(Marked());
    EXPECT_TRUE(AudioStopped());
    EXPECT_TRUE(display.log.empty());
}

TEST_F(GameEnd, TheHandlerClosesTheDisplayShowsThePointerThenAlertsAndLogs) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        int debugInt;
        std::string shown;
        std::string logged;
    };
    const Case cases[] = {
        {"run-time error with a progress code", [] { throw TRunTimeError("Error loading file x"); }, 9,
         "Error loading file x", "(9) Error loading file x"},
        {"run-time error before any progress", [] { throw TRunTimeError("Error loading file x"); }, 0,
         "Error loading file x", "Error loading file x"},
        {"any other error as it stands", [] { throw std::runtime_error("Error reading from stream"); }, 9,
         "Error reading from stream", "Error reading from stream"},
    };
    // The alert shows the plain message; the progress code goes only into the log. It is put in
    // front when the error is a TRunTimeError and DebugInt is not 0, so the same code 9 gives "(9)
    // Error loading file x" but leaves the std::runtime_error as it is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hooks.alerts.clear();
        display.log.clear();
        DebugInt() = c.debugInt;
        try {
            c.raise();
        } catch (const std::exception& error) {
            EXPECT_EQ(HandleGeneralError(error), 0);
        }
        EXPECT_EQ(display.log, (std::vector<std::string>{"close", "show pointer"}));
        EXPECT_EQ(hooks.alerts, std::vector<std::string>{c.shown});
        EXPECT_EQ(ErrorLogMessage(), c.logged);
    }
}

TEST_F(GameEnd, AnErrorInTheProtectedRegionEndsThroughTheHandlerWithoutSavingPlay) {
    DebugInt() = 9;
    const int status = EndStatus([] { RunProtected([]() -> int { throw TRunTimeError("Lost"); }); });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(hooks.alerts, std::vector<std::string>{"Lost"});
    EXPECT_EQ(ErrorLogMessage(), "(9) Lost");
    // FirstRun is still set here, so the page is opened even though the program ends because of an
    // error.
    EXPECT_EQ(record, (std::vector<std::string>{"page /opt/glassfall/data/welcome.html"}));
    EXPECT_TRUE(Marked());
}

TEST_F(GameEnd, AnErrorWhileEndingAfterAnErrorIsStillShownAndEndsWithStatusOne) {
    // A folder where the config file should be: the end's save fails in turn.
    std::filesystem::create_directory(folder.Path("config.ini"));
    // Keeps the page out of the ending, so that the failing config save is what this test meets.
    shellState.FirstRun = 0;
    errorState().ccGraphicalErrors = 0;
    const int status = EndStatus([] { RunProtected([]() -> int { throw std::runtime_error("first"); }); });
    EXPECT_EQ(status, 1);
    EXPECT_EQ(hooks.alerts,
              (std::vector<std::string>{"first", "Failed to save the file: " + folder.Path("config.ini") +
                                                     ": is a directory"}));
}

TEST_F(GameEnd, TheSameFailureMetAgainWhileEndingIsShownOnce) {
    // As on a full disk: the quit's config save fails, and so does the end after the error.
    std::filesystem::create_directory(folder.Path("config.ini"));
    shellState.FirstRun = 0;
    errorState().ccGraphicalErrors = 0;
    // ConfigIniUpdate fails inside the protected region and is alerted; the ending then tries the
    // same save and fails with the same text, which must not bring up a second alert. The test
    // above has two different texts and expects both.
    const int status = EndStatus([] { RunProtected([] { return ConfigIniUpdate(); }); });
    EXPECT_EQ(status, 1);
    const std::string failure = "Failed to save the file: " + folder.Path("config.ini") + ": is a directory";
    EXPECT_EQ(hooks.alerts, std::vector<std::string>{failure});
    EXPECT_EQ(ErrorLogMessage(), "(5007) " + failure);
}

} // namespace
