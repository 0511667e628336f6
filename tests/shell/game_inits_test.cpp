/*
 * Runs the game's start-up against temporary application and writable folders and checks how far
 * it gets, what it leaves on disk and how it reports a stop. Most tests run GameInits under
 * RunProtected and read the exit status through EndStatus, then compare the alerts, standard
 * error, the error log and the display's call log. The order of the steps is itself under test:
 * display check, instance lock, removal of old temporaries, sounds, resource pack, window, splash,
 * loading. Tests that need the built game data skip themselves when it is absent.
 */
#include "shell/game_inits.hpp"
#include "shell/shell_state.hpp"

#include "gfx/channel_array.hpp"
#include "platform/audio_test_wav.hpp"
#include "platform/instance_lock.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/program.hpp"
#include "shell/program_fixture.hpp"
#include "shell/vantorel_game.hpp"
#include "support/quit_signals_caught.hpp"
#include "ui/bitmap_font.hpp"
#include "ui/bitmap_fonts.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

const std::string kNoPack = "Error: Did not find 'data/resources/data.pak' file. Please re-install the game.";

class StartUp : public ProgramFixture {
protected:
    StartUp() { StaticSetUp(); }

    // Looks through the display's recorded calls, so a test that starts the game more than once
    // must clear that log before each start.
    bool DisplayOpened() const {
        return std::ranges::any_of(display.log,
                                   [](const std::string& call) { return call.starts_with("open"); });
    }
    std::string ErrorLog() const { return ReadFile(WritableFolder() + "ErrorLog.txt"); }
    // Counts only the folder's direct entries whose extension is exactly ".ini"; a missing folder
    // throws instead of counting as zero.
    static int LevelFiles(const std::string& folder) {
        return int(std::ranges::count_if(std::filesystem::directory_iterator(folder), [](const auto& entry) {
            return entry.path().extension() == ".ini";
        }));
    }
    // Reads in binary, so the "\r\n" line ends that the tests look for stay as written. A file
    // that cannot be opened gives an empty string, which makes a search for a message fail rather
    // than throw.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Each part that start-up leaves to the fonts and the screens notes itself in `record`.
    void PutThePartsIn() {
        // The handle mode is noted at the moment the splash is called. It is still "top-left"
        // then, although GameInits has centring switched on by the time it returns, so this pins
        // the switch to a point after the splash.
        shellState.StartupParts.Splash = [this](const int sound, const int background) {
            record.push_back("splash " + std::to_string(sound) + " " + std::to_string(background) +
                             (platform::GetAutoMidHandle() ? " centred" : " top-left"));
        };
        shellState.StartupParts.MakeStates = [this] { record.push_back("states"); };
        vlStartupHooks().enterLoadScreen = [this] { record.push_back("load screen"); };
    }
};

TEST_F(StartUp, WithoutTheResourcePackTheErrorIsShownOnceAndLoggedAndNoWindowOpens) {
    // A folder by the pack's name must fail just as a missing pack does, so a bare test that the
    // path exists would not be enough.
    for (const bool packIsAFolder : {false, true}) {
        SCOPED_TRACE(packIsAFolder ? "a folder named data.pak" : "no data.pak");
        hooks.alerts.clear();
        display.log.clear();
        const std::string app = folder.Path(packIsAFolder ? "app-folder" : "app-missing");
        std::filesystem::create_directories(app + "/data/sound");
        // The button click must be a loadable sample, or start-up would stop at the sounds and
        // never get to the resource step under test.
        const std::vector<std::uint8_t> click = audio_test::MakeWav({});
        std::ofstream(app + "/data/sound/buttonclick.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(click.data()), std::streamsize(click.size()));
        if (packIsAFolder) {
            std::filesystem::create_directories(app + "/data/resources/data.pak");
        }
        RelocateGame(app);

        testing::internal::CaptureStderr();
        EXPECT_EQ(EndStatus([] { RunProtected(GameInits); }), 1);
        const std::string printed = testing::internal::GetCapturedStderr();

        EXPECT_EQ(hooks.alerts, std::vector<std::string>{kNoPack});
        // The log puts the error code and message on a line of their own, while standard error
        // puts the program's name before them.
        EXPECT_NE(ErrorLog().find("\r\n(9) " + kNoPack + "\r\n"), std::string::npos) << ErrorLog();
        EXPECT_NE(printed.find("Glassfall: (9) " + kNoPack + "\n"), std::string::npos) << printed;
        EXPECT_FALSE(DisplayOpened());
        // The config file was not reached, so this still counts as the first run and the next
        // start will treat it as one. The good-exit file is written all the same, because the end
        // was an orderly one.
        EXPECT_EQ(shellState.FirstRun, 1);
        EXPECT_FALSE(Exists(WritableFolder() + "config.ini"));
        EXPECT_TRUE(Exists(WritableFolder() + "goodexit.dat"));
    }
}

// The sounds are set up before the resource step ends the error-box mode, and no window is open yet.
TEST_F(StartUp, AnErrorBeforeTheWindowOpensReachesTheSystemAlertThroughTheErrorBox) {
    const std::string app = folder.Path("app-silent");
    // The sound folder exists but is empty, so the first sample to be loaded is the one that
    // fails.
    std::filesystem::create_directories(app + "/data/sound");
    RelocateGame(app);

    EXPECT_EQ(EndStatus([] { RunProtected(GameInits); }), 1);

    ASSERT_EQ(hooks.alerts.size(), 1u);
    EXPECT_TRUE(hooks.alerts[0].starts_with("Error loading sample ")) << hooks.alerts[0];
    EXPECT_TRUE(hooks.boxes.empty());
    EXPECT_FALSE(DisplayOpened());
}

// Saves cut short by a kill leave their temporary files; the next start, once it holds the lock, takes them
// away (the steps after it fail here for want of data).
TEST_F(StartUp, RemovesTheTemporariesOfKilledSavesOnceItHoldsTheLock) {
    RelocateGame(folder.Path("app-anywhere"));
    const std::string profiles = WritableFolder() + "profiles/";
    std::filesystem::create_directories(profiles);
    // Two names have the form of a killed save: a leading dot, the target's name, then ".tmp" with
    // two numbers. The other two are a finished profile and a file that merely ends in ".tmp";
    // both must survive, so the clean-up may not match on ".tmp" alone.
    for (const std::string& path :
         {WritableFolder() + ".Glassfall.ini.tmp4242-0", profiles + ".Anna.dat.tmp77-3",
          profiles + "Anna.dat", profiles + "notes.tmp"}) {
        std::ofstream(path) << "x";
    }

    // The status is not looked at: this start is bound to fail later on, and only the files it
    // removed before that matter.
    EndStatus([] { RunProtected(GameInits); });

    EXPECT_FALSE(Exists(WritableFolder() + ".Glassfall.ini.tmp4242-0"));
    EXPECT_FALSE(Exists(profiles + ".Anna.dat.tmp77-3"));
    EXPECT_TRUE(Exists(profiles + "Anna.dat"));
    EXPECT_TRUE(Exists(profiles + "notes.tmp"));
}

TEST_F(StartUp, WithoutTheScreensPartsItRunsEveryStepItCanAndStopsClearlyAtTheFirstOneMissing) {
    const std::string game = BuiltGameFolder();
    if (game.empty()) {
        GTEST_SKIP() << "no data in " << GLASSFALL_GAME_DIR << ": run the data build (make game) first";
    }
    RelocateGame(game);

    EXPECT_EQ(EndStatus([] { RunProtected(GameInits); }), 1);

    // No parts are put in here, so the splash is the first one found missing. The message names it
    // and says who has to supply it.
    const std::string stop =
        "Start-up needs the splash (VantorelSplash), which the screens put in before the game runs.";
    EXPECT_EQ(hooks.alerts, std::vector<std::string>{stop});
    EXPECT_NE(ErrorLog().find(stop), std::string::npos);
    // From here the checks follow the steps that came before the stop: resource path, pack, texts,
    // fonts, sounds, settings and window. One that fails shows which step was lost or moved behind
    // the splash.
    EXPECT_EQ(ResourcesPath(), game + "/data/resources/");
    EXPECT_TRUE(pakManager());
    EXPECT_TRUE(GameText());
    EXPECT_TRUE(FontCalibri16 && FontCalibri20 && FontCalibri25);
    EXPECT_TRUE(gameFonts().BitMapFont13 && gameFonts().BitMapFont16 && gameFonts().BitMapFont20 &&
                gameFonts().BitMapFont25 && gameFonts().BitMapFontPrice);
    EXPECT_TRUE(Game->Audio.EscapeSound);
    EXPECT_TRUE(Exists(WritableFolder() + "Glassfall.ini"));
    EXPECT_TRUE(DisplayOpened());
    // The config file was read before the stop, so the orderly end closes the first run.
    EXPECT_EQ(shellState.ConfigFileRead, 1);
    EXPECT_EQ(shellState.FirstRun, 0);
    EXPECT_TRUE(Exists(WritableFolder() + "config.ini"));
}

TEST_F(StartUp, WithEveryPartInPlaceItRunsToTheLoadScreenAndTheLevelCount) {
    const std::string game = BuiltGameFolder();
    if (game.empty()) {
        GTEST_SKIP() << "no data in " << GLASSFALL_GAME_DIR << ": run the data build (make game) first";
    }
    struct Case {
        const char* settings; // the settings file before the start; empty: none, the template is copied
        std::vector<std::string> parts;
        int musicVolume;
        int soundVolume;
    };
    // Without a settings file the template applies: the fade is on, so the splash runs, and the
    // volumes are 25 and 60. The second file turns the fade off, which drops the splash, and sets
    // the music to 70; it names no sound volume, so that stays at 60.
    const Case cases[] = {
        {"", {"splash 1 0 top-left", "load screen", "states"}, 25, 60},
        {"FADE=0\r\nMUSIC VOLUME=70\r\n", {"load screen", "states"}, 70, 60},
    };
    RelocateGame(game);
    PutThePartsIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // Wipes what the previous case wrote. Its settings file would otherwise be found by the
        // next start and the template never copied.
        std::filesystem::remove_all(folder.Path("share"));
        std::filesystem::create_directories(WritableFolder());
        if (*c.settings != '\0') {
            std::ofstream(WritableFolder() + "Glassfall.ini") << c.settings;
        }
        record.clear();
        display.log.clear();
        // Reset so that a count left by the previous case cannot pass for this one's.
        gameNumLevels() = 0;

        // Called without RunProtected, since a complete start-up returns 0 to its caller instead
        // of ending the program.
        EXPECT_EQ(GameInits(), 0);

        EXPECT_EQ(record, c.parts);
        ASSERT_TRUE(gameFonts().BitMapFontPrice);
        EXPECT_GT(gameFonts().BitMapFontPrice->NumChars, 0) << "the fonts are read from the resource folder";
        EXPECT_EQ(Game->MusicPart.MusicVolume, c.musicVolume);
        EXPECT_EQ(Game->Audio.SoundVolume, c.soundVolume);
        EXPECT_TRUE(DisplayOpened());
        // The pointer is hidden as the last display call of all, so nothing is opened or changed
        // after it.
        EXPECT_EQ(display.log.back(), "hide pointer");
        EXPECT_TRUE(platform::GetAutoMidHandle());
        EXPECT_EQ(shellState.ConfigFileRead, 1);
        EXPECT_EQ(shellState.ConfigIni.FileName, WritableFolder() + "config");
        EXPECT_TRUE(Exists(WritableFolder() + "config.ini"));
        EXPECT_TRUE(Game->Screens.Mouse->Image);
        EXPECT_TRUE(Game->SpritePaused);
        EXPECT_EQ(Game->Audio.Channels->MaxVol, 16.0f);
        EXPECT_EQ(Game->Keys.IgnoreFrameworkKeys, 1);
        EXPECT_EQ(Game->Keys.PauseOnLossOfFullScreenFocus, 1);
        EXPECT_EQ(Game->Screens.FadeMouse, 1);
        ASSERT_TRUE(Game->Keys.TerminatedUserFunction);
        // The handler has to be callable as well as set, and its 0 is part of what is expected of
        // it.
        EXPECT_EQ(Game->Keys.TerminatedUserFunction(), 0);
        EXPECT_GT(globals()->TileWidth, 0);
        EXPECT_EQ(gameNumLevels(), LevelFiles(game + "/levels"));
        // Ends this game before the next case starts it again in the same process.
        Game->Kill();
    }
}

// Play stays greyed without a level: the player is told why, and standard error and the error log keep it;
// a drawing backend asked for that does not exist is said there too.
TEST_F(StartUp, NoLevelsAndAnUnknownRendererAreSaidOnStandardErrorAndInTheLog) {
    const std::string game = BuiltGameFolder();
    if (game.empty()) {
        GTEST_SKIP() << "no data in " << GLASSFALL_GAME_DIR << ": run the data build (make game) first";
    }
    // The data is linked from the built game while the levels folder is new and empty, so the lack
    // of levels is the only thing wrong with this copy.
    const std::string bare = folder.Path("app-without-levels");
    std::filesystem::create_directories(bare + "/levels");
    std::filesystem::create_directory_symlink(game + "/data", bare + "/data");
    RelocateGame(bare);
    PutThePartsIn();
    const char* const asked = std::getenv("GLASSFALL_RENDERER");
    // Copied into a string, because the pointer from getenv may no longer hold the old value once
    // setenv has changed the variable.
    const std::optional<std::string> kept = asked ? std::optional<std::string>(asked) : std::nullopt;
    setenv("GLASSFALL_RENDERER", "bogus", 1);

    testing::internal::CaptureStderr();
    EXPECT_EQ(GameInits(), 0);
    const std::string printed = testing::internal::GetCapturedStderr();
    // Put back before the checks, so that a failing one cannot leave the bogus name to later
    // tests; a variable that was not set is removed, not set to empty.
    kept ? setenv("GLASSFALL_RENDERER", kept->c_str(), 1) : unsetenv("GLASSFALL_RENDERER");

    // Built from the game's own text, so the test follows a change of wording; the folder is named
    // so the player can see where levels were looked for.
    const std::string noLevels = GameText()->FindString("No levels") + "\n'" + bare + "/levels/'";
    EXPECT_EQ(gameNumLevels(), 0);
    // Having no levels is not fatal: start-up still returned 0 above, and this is its only alert.
    // The unknown renderer does not get one.
    EXPECT_EQ(hooks.alerts, std::vector<std::string>{noLevels});
    EXPECT_NE(printed.find("Glassfall: " + noLevels + "\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Glassfall: GLASSFALL_RENDERER is \"bogus\", which names no drawing backend"),
              std::string::npos)
        << printed;
    EXPECT_NE(ErrorLog().find("\r\n" + noLevels + "\r\n"), std::string::npos) << ErrorLog();
    Game->Kill();
}

// With no display to show the window on, the game would run unseen: it says why on standard error (where
// an alert without a display goes too) and ends before it writes anything.
TEST_F(StartUp, WithoutADisplayItEndsAtOnceWithTheReasonAndWritesNothing) {
    RelocateGame(folder.Path("app-anywhere"));
    // A problem together with an empty list of modes stands for no display at all. With a problem
    // but the modes left in place, as in the next test, the alert and the log are used as well.
    display.problem = "no display could be opened (DISPLAY is not set)";
    display.modes.clear();

    testing::internal::CaptureStderr();
    const int status = EndStatus([] { RunProtected(GameInits); });
    const std::string printed = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    // Compared whole, not searched, so a second copy of the message or any other output fails the
    // test too.
    EXPECT_EQ(printed,
              "Glassfall: The game needs a graphical display: no display could be opened (DISPLAY is "
              "not set).\n");
    EXPECT_TRUE(hooks.alerts.empty());
    // Not even the folder that would hold the error log is made.
    EXPECT_FALSE(Exists(folder.Path("share")));
    EXPECT_FALSE(DisplayOpened());
}

// A display of too few colours is refused in an alert, and on standard error and in the error log as well:
// the alert's box may be unreadable there.
TEST_F(StartUp, ADisplayItCannotDrawOnIsRefusedInTheAlertOnStandardErrorAndInTheLog) {
    RelocateGame(folder.Path("app-anywhere"));
    display.problem = "the display's colour depth (8 bits a pixel) is not supported";
    const std::string message = "The game needs a graphical display: " + display.problem + ".";

    testing::internal::CaptureStderr();
    const int status = EndStatus([] { RunProtected(GameInits); });
    const std::string printed = testing::internal::GetCapturedStderr();

    EXPECT_EQ(status, 1);
    EXPECT_EQ(printed, "Glassfall: " + message + "\n");
    EXPECT_EQ(hooks.alerts, std::vector<std::string>{message});
    EXPECT_NE(ErrorLog().find("\r\n" + message + "\r\n"), std::string::npos) << ErrorLog();
    // The refusal comes before the settings template is copied, though the error log may already
    // be written by then.
    EXPECT_FALSE(Exists(WritableFolder() + "Glassfall.ini"));
    EXPECT_FALSE(DisplayOpened());
}

// A second copy on the same writable folder would take the first one's "settings changed" marker for a crash
// and restore the default settings over the first one's changes.
TEST_F(StartUp, ASecondCopySaysSoAndEndsTouchingNoFileOfTheFirst) {
    RelocateGame(folder.Path("app-anywhere"));
    std::filesystem::create_directories(WritableFolder());
    const std::string settings = "MUSIC VOLUME=70\r\n";
    // These three files are what a start would act on: settings it could replace, a marker it
    // would take for a crash, and a temporary it would clear away.
    std::ofstream(WritableFolder() + "Glassfall.ini") << settings;
    std::ofstream(WritableFolder() + "inichanged.dat");
    std::ofstream(WritableFolder() + ".Glassfall.ini.tmp4242-0") << "the first copy's save under way";
    // Holds the lock until the test ends, standing in for the running first copy.
    platform::InstanceLock first;
    ASSERT_EQ(first.Take(WritableFolder() + "Glassfall.lock"), platform::InstanceLock::Result::Taken);
    // Read after the lock is taken, since making the lock file changes the folder's time as well.
    const auto before = std::filesystem::last_write_time(WritableFolder());

    testing::internal::CaptureStderr();
    const int status = EndStatus([] { RunProtected(GameInits); });
    const std::string printed = testing::internal::GetCapturedStderr();

    // A second copy is no fault, so the status is 0, unlike the lock that cannot be used in the
    // next test.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(printed, "Glassfall is already running.\n");
    EXPECT_EQ(hooks.alerts, std::vector<std::string>{"Glassfall is already running."});
    EXPECT_EQ(ReadFile(WritableFolder() + "Glassfall.ini"), settings);
    EXPECT_TRUE(Exists(WritableFolder() + "inichanged.dat"));
    EXPECT_TRUE(Exists(WritableFolder() + ".Glassfall.ini.tmp4242-0"));
    EXPECT_FALSE(Exists(WritableFolder() + "goodexit.dat"));
    // A folder's time changes when an entry is added or removed, so this also catches a file that
    // was made and deleted again. It does not show a rewrite in place, which is why the settings
    // are compared by content above.
    EXPECT_EQ(std::filesystem::last_write_time(WritableFolder()), before) << "nothing made or removed there";
    EXPECT_FALSE(DisplayOpened());
}

// Without a lock no copy can know that another runs: a lock that is no file ends the start as a fault, with
// its reason, before anything is read or written.
TEST_F(StartUp, ALockThatIsNoFileEndsTheStartWithTheReasonTouchingNoFile) {
    RelocateGame(folder.Path("app-anywhere"));
    // A folder takes the lock file's name, so the lock can be neither taken nor found held by
    // another copy.
    std::filesystem::create_directories(WritableFolder() + "Glassfall.lock");
    std::ofstream(WritableFolder() + "inichanged.dat");
    const auto before = std::filesystem::last_write_time(WritableFolder());

    testing::internal::CaptureStderr();
    const int status = EndStatus([] { RunProtected(GameInits); });
    const std::string printed = testing::internal::GetCapturedStderr();

    const std::string message = "Glassfall cannot start: its lock file \"" + WritableFolder() +
                                "Glassfall.lock\" is a folder, not a file.";
    EXPECT_EQ(status, 1);
    EXPECT_EQ(printed, message + "\n");
    EXPECT_EQ(hooks.alerts, std::vector<std::string>{message});
    EXPECT_TRUE(Exists(WritableFolder() + "inichanged.dat"));
    EXPECT_FALSE(Exists(WritableFolder() + "Glassfall.ini"));
    EXPECT_EQ(std::filesystem::last_write_time(WritableFolder()), before) << "nothing made or removed there";
    EXPECT_FALSE(DisplayOpened());
}

// The window closed or a logout during the splash: nothing more is loaded, and the game ends in order.
TEST_F(StartUp, AQuitRequestDuringTheSplashEndsTheGameInOrderBeforeTheLoading) {
    const std::string game = BuiltGameFolder();
    if (game.empty()) {
        GTEST_SKIP() << "no data in " << GLASSFALL_GAME_DIR << ": run the data build (make game) first";
    }
    RelocateGame(game);
    PutThePartsIn();
    // Must be alive before the signal is raised; uncaught, SIGTERM would end the whole test
    // process.
    const QuitSignalsCaught caught;
    // Replaces the splash that PutThePartsIn has just set, so it has to come after that call.
    shellState.StartupParts.Splash = [this](int, int) {
        record.push_back("splash");
        std::raise(SIGTERM);
    };

    // The quit is a normal end with status 0, though it interrupts start-up halfway.
    EXPECT_EQ(EndStatus([] { RunProtected(GameInits); }), 0);

    EXPECT_EQ(record.front(), "splash");
    EXPECT_EQ(std::ranges::count(record, "load screen"), 0);
    EXPECT_TRUE(hooks.alerts.empty());
    EXPECT_TRUE(Exists(WritableFolder() + "goodexit.dat"));
}

} // namespace
