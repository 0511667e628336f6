/*
 * Runs the game's settings code against real files in a temporary folder and checks both the
 * fields and the text written back. The fixture installs a recording game, points its install and
 * writable folders into that temporary folder, and collects driver names, flip-sync calls,
 * progress codes and alerts. A typical test writes a settings file or a template, calls Init or a
 * single settings step, then reads the results. Tests that loop over cases reuse one game object,
 * so each loop first resets the files, fields or recordings that its cases depend on.
 */
#include "shell/game.hpp"

#include "common/error_hooks.hpp"
#include "common/millisecond_clock.hpp"
#include "shell/debug_var.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/fps_counter.hpp"
#include "shell/ini_file.hpp"
#include "shell/kept_game.hpp"
#include "shell/vantorel_game.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A game object with an install folder and a writable folder of its own, and the steps that Init borrows
// A game whose audio driver choice and flip pacing are only recorded; the settings are saved as the real
// choice saves them. The progress codes of Init are recorded as they are set.
class DriverRecordingGame : public TVantorelGame {
public:
    // The recorder keeps references, not copies, so the three targets must stay alive for as long
    // as an override can be called. The fixture owns them and reads them directly.
    DriverRecordingGame(std::vector<std::string>& drivers, int& flipSyncs, std::vector<int>& codes)
        : drivers_(drivers), flipSyncs_(flipSyncs), codes_(codes) {}

    // Saving with IniUpdate(0) writes the settings file without leaving the changed marker, and
    // the check on markChanged holds each caller in these tests to the same choice. The override
    // does not set Audio.SoundDriver, so a value seen there was put there by other code.
    int ChangeSoundDriver(const std::string& driver, const int markChanged) override {
        drivers_.push_back(driver);
        EXPECT_EQ(markChanged, 0);
        return IniUpdate(0);
    }
    int SetFlipSync() override {
        ++flipSyncs_;
        return 0;
    }
    // Unlike the two overrides above, this one still hands the call on to the base, after noting
    // the code.
    int SetProgress(const int code) override {
        codes_.push_back(code);
        return TVantorelGame::SetProgress(code);
    }

private:
    std::vector<std::string>& drivers_;
    int& flipSyncs_;
    std::vector<int>& codes_;
};

// from the audio, display and probe code recorded instead of run.
class GameSettings : public testing::Test {
protected:
    // SetGame has to come first, because the lines after it reach the new object through the
    // global Game. DataPrefix and SubPath lead to separate trees, so the template and the saved
    // files cannot overwrite each other. The clock is pinned at 4321, which keeps the results
    // independent of the machine's time.
    GameSettings() {
        fs::create_directories(folder.Path("install/data"));
        SetGame(std::make_shared<DriverRecordingGame>(drivers, flipSyncs, codes));
        Game->Folders.DataPrefix = folder.Path("install/");
        Game->Folders.SetProfilePath("profiles");
        Game->Folders.SubPath = folder.Path("save/Vantorel Games/Glassfall/");
        Game->Folders.ApplySubPath();
        errorState().ccErrorPath = Game->Folders.SubPath;
        errorState().ccErrorBoxHook = nullptr;
        WireGameClock([] { return 4321u; });
    }
    // Unhooks the pinned clock so that it does not carry over into the next test.
    ~GameSettings() override { WireGameClock({}); }

    std::string Save(const std::string& name) const { return "save/Vantorel Games/Glassfall/" + name; }
    // Makes the folder anew on each call because several tests delete the whole save tree between
    // cases. Save("") gives the folder itself.
    void WriteSave(const std::string& name, const std::string& content) const {
        fs::create_directories(folder.Path(Save("")));
        folder.Write(Save(name), content);
    }
    bool SaveExists(const std::string& name) const { return fs::exists(folder.Path(Save(name))); }
    // Reads the file from disk, so it shows what was really saved and not what the fields hold.
    std::string Settings() const { return folder.Read(Save("Glassfall.ini")); }

    // Declared first on purpose: it notes the previous game before the constructor body replaces
    // it, and as the last member destroyed it puts that game back after all the others are gone.
    KeptGame keptGame;
    ErrorHooks hooks;
    TempFolder folder;
    std::vector<std::string> drivers;
    int flipSyncs = 0;
    std::vector<int> codes;
};

// The template replaces the settings only when the changed marker is there without the clean-exit
// marker, and only if a template exists. The player's name is carried over from the old file in
// each restore.
TEST_F(GameSettings, CrashMarkersDecideWhetherTheTemplateReplacesTheSettings) {
    const std::string oldSettings = "SOUND=0\r\nPROFILE NAME=Zo\xC3\xAB\r\nMUSIC VOLUME=3\r\n";
    const std::string withName = "Sound=1\r\nProfile Name=nobody\r\nMusic Volume=25\r\n";
    struct Case {
        const char* what;
        bool goodExit;
        bool iniChanged;
        std::optional<std::string> templateText;
        std::string settingsAfter;
        bool notice;
    };
    // In the fourth case the old PROFILE NAME line takes the place of "Profile Name=nobody", while
    // "Sound=1" and "Music Volume=25" keep the template's spelling. A restore therefore works on
    // lines of text and does not rewrite the keys in upper case, as a save does.
    const Case cases[] = {
        {"both markers: an orderly end", true, true, withName, oldSettings, false},
        {"only the clean-exit marker", true, false, withName, oldSettings, false},
        {"no marker", false, false, withName, oldSettings, false},
        {"only the changed marker: restored with the player's name", false, true, withName,
         "Sound=1\r\nPROFILE NAME=Zo\xC3\xAB\r\nMusic Volume=25\r\n", true},
        {"template without the name: the name is kept all the same", false, true, "SOUND=1\r\n",
         "SOUND=1\r\nPROFILE NAME=Zo\xC3\xAB\r\n", true},
        {"template missing: the old settings stay", false, true, std::nullopt, oldSettings, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the markers and settings of the case before. The template goes too, since the
        // last case needs it to be absent; removing a file that is not there is no error.
        fs::remove_all(folder.Path("save"));
        fs::remove(folder.Path("install/data/default.ini"));
        WriteSave("Glassfall.ini", oldSettings);
        if (c.goodExit) {
            WriteSave("goodexit.dat", "");
        }
        if (c.iniChanged) {
            WriteSave("inichanged.dat", "");
        }
        if (c.templateText) {
            folder.Write("install/data/default.ini", *c.templateText);
        }
        hooks.alerts.clear();

        EXPECT_EQ(Game->Settings.CheckGoodExit(), 0);
        EXPECT_EQ(Settings(), c.settingsAfter);
        EXPECT_EQ(hooks.alerts, c.notice ? std::vector<std::string>{"Default ini file restored!"}
                                         : std::vector<std::string>{});
        // Both markers are used up whatever the outcome, so the next start judges only what was
        // written since this one.
        EXPECT_FALSE(SaveExists("goodexit.dat"));
        EXPECT_FALSE(SaveExists("inichanged.dat"));
    }
}

// A first run takes its values from the template and then saves them in the program's own form.
// "music volume=40" comes back as "MUSIC VOLUME=40", UNKNOWN is dropped, and keys that the
// template lacks, such as FADE, are filled from the fields.
TEST_F(GameSettings, FirstRunMakesTheFoldersAndWritesTheTemplateBackInKeyOrder) {
    folder.Write("install/data/default.ini", "music volume=40\r\nParticles=50\r\nUNKNOWN=1\r\n");
    EXPECT_EQ(Game->Init(0, 0), 0);

    EXPECT_TRUE(fs::is_directory(folder.Path(Save("profiles"))));
    EXPECT_EQ(Settings(), "VERSION NO=0.1\r\nFULL SCREEN=1\r\nSOUND=1\r\nMUSIC=1\r\nSPEECH=1\r\n"
                          "SOUND VOLUME=100\r\nMUSIC VOLUME=40\r\nSPEECH VOLUME=100\r\nFADE=1\r\n"
                          "PARTICLES=50\r\nPORTAL SPLASH=0\r\nPORTAL SPLASH2=0\r\nINTRO=0\r\nVSYNC=1\r\n"
                          "DRIVER=0\r\nSOUND DRIVER=OpenAL\r\nFULL SCREEN PROCESS PRIORITY=0\r\n"
                          "FULL SCREEN THREAD PRIORITY=0\r\nWINDOWED PROCESS PRIORITY=0\r\n"
                          "WINDOWED THREAD PRIORITY=0\r\nPROFILE NAME=\r\nREGION=0\r\nSUB-REGION=0\r\n");
    EXPECT_EQ(Game->MusicPart.MusicVolume, 40);
    EXPECT_EQ(Game->Particles, 50);
    EXPECT_EQ(Game->Audio.SoundDriver, "OpenAL");
    // With choice 0 the first request is for FreeAudio, the value a new game starts with. OpenAL
    // is asked for second, and it is the name left in the field and in the file.
    EXPECT_EQ(drivers, (std::vector<std::string>{"FreeAudio", "OpenAL"}));
    EXPECT_EQ(flipSyncs, 1);
    // The three labels are padded with spaces to eight characters, and the comparison counts those
    // spaces.
    EXPECT_EQ(Game->Screens.FixedRateLogic->Label, "Ticks   ");
    EXPECT_EQ(Game->Debugging.LogicTime->Label, "Logic   ");
    EXPECT_EQ(Game->Debugging.FPS->Label, "FPS     ");
    EXPECT_EQ(Game->Screens.FixedRateLogic->History.size(), 50u);
    EXPECT_NE(Game->MusicPart.MusicChannel, nullptr);
    EXPECT_NE(Game->Audio.SpeechChannel, nullptr);
    EXPECT_NE(Game->Audio.EscapeChannel, nullptr);
    EXPECT_EQ(DebugInt(), 9);
}

// What counts is whether the file exists, not what it holds. A later start with only MUSIC
// VOLUME=70 leaves Particles at the field's 80 instead of taking the template's 50, and an empty
// file leaves both fields alone.
TEST_F(GameSettings, TemplateStandsInOnlyForASettingsFileThatIsMissing) {
    const struct {
        const char* what;
        std::optional<std::string> settings; // the settings file before the start; none: a first start
        int musicVolume;
        int particles;
    } cases[] = {
        {"first start", std::nullopt, 40, 50},
        {"later start", "MUSIC VOLUME=70\r\n", 70, 80},
        {"later start with an empty settings file", "", 100, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder.Path("save"));
        folder.Write("install/data/default.ini", "MUSIC VOLUME=40\r\nPARTICLES=50\r\n");
        if (c.settings) {
            WriteSave("Glassfall.ini", *c.settings);
        }
        // The same game serves all cases, so without this reset the 70 read by the second case
        // would still be there in the third, which expects 100.
        Game->MusicPart.MusicVolume = 100;
        Game->Particles = 80;
        EXPECT_EQ(Game->Init(0, 0), 0);
        EXPECT_EQ(Game->MusicPart.MusicVolume, c.musicVolume);
        EXPECT_EQ(Game->Particles, c.particles);
        EXPECT_NE(Settings().find("MUSIC VOLUME=" + std::to_string(c.musicVolume) + "\r\n"),
                  std::string::npos);
    }
}

// The first run sets three codes more than the later one: 1002, 5001 and 6002. The lists follow
// the order of the calls and not the size of the numbers, which is why 2 stands just before the
// closing 9.
TEST_F(GameSettings, InitSetsEveryProgressCodeInTheOrderOfItsSteps) {
    const struct {
        const char* what;
        bool firstRun;
        std::vector<int> codes;
    } cases[] = {
        {"first run: folders made, template copied",
         true,
         {1, 1001, 1002, 3, 4, 5, 5001, 5002, 6, 6001, 6002, 7, 8, 8001, 8002, 8004, 2, 9}},
        {"later run", false, {1, 1001, 3, 4, 5, 5002, 6, 6001, 7, 8, 8001, 8002, 8004, 2, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder.Path("save"));
        folder.Write("install/data/default.ini", "MUSIC VOLUME=40\r\n");
        // A later run needs both the settings file and the profiles folder in place; if either
        // were absent, Init would take a step that belongs to a first run.
        if (!c.firstRun) {
            WriteSave("Glassfall.ini", "MUSIC VOLUME=70\r\n");
            fs::create_directories(folder.Path(Save("profiles")));
        }
        // The recorder only appends, so the codes of the case before have to go.
        codes.clear();
        EXPECT_EQ(Game->Init(0, 0), 0);
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(DebugInt(), 9);
    }
}

// Leading spaces are skipped and reading stops at the first character that does not fit, so "
// 42abc" gives 42. A leading $ means hexadecimal: $1F is 16 + 15 = 31. Results outside 0 to 100
// are pulled to the nearer end, -5 to 0 and 250 to 100.
TEST_F(GameSettings, SettingsValuesReachTheFieldsByTheTextToIntRule) {
    WriteSave("Glassfall.ini",
              "Version No=0.0.7\r\nSOUND VOLUME=  42abc\r\nMUSIC VOLUME=-5\r\nSPEECH VOLUME=$1F\r\n"
              "FADE=off\r\nPARTICLES=250\r\nPROFILE NAME=Zo\xC3\xAB\r\nSOUND DRIVER=None\r\n");
    // Starts at 1 so that the two outcomes differ: "off" holds no number and leaves the 1, where
    // reading it as 0 would show.
    Game->Fade = 1;
    Game->Init(0, 0);
    // The field keeps the version that was read, although the same Init writes 0.1 to the file.
    EXPECT_EQ(Game->Settings.VersionNumber, "0.0.7");
    EXPECT_EQ(Game->Audio.SoundVolume, 42);
    EXPECT_EQ(Game->MusicPart.MusicVolume, 0);
    EXPECT_EQ(Game->Audio.SpeechVolume, 31);
    EXPECT_EQ(Game->Fade, 1);
    EXPECT_EQ(Game->Particles, 100);
    EXPECT_EQ(Game->Settings.ProfileName, "Zo\xC3\xAB");
    // A driver that failed before is not asked for again first.
    EXPECT_EQ(drivers, (std::vector<std::string>{"FreeAudio", "OpenAL"}));
    // The version written is always this program's.
    EXPECT_EQ(Settings().substr(0, 16), "VERSION NO=0.1\r\n");
}

// Each line as the settings file holds it, what the field then holds (having held 25 and "Ann" before)
// and what is written back.
TEST_F(GameSettings, HostileValuesAreHeldToTheirRangeOrDropped) {
    // Joined in as a std::string because a NUL inside a plain literal would end the text there
    // when it is appended.
    const std::string zero(1, '\0');
    // Two kinds of refusal show in the table. A line with a NUL is ignored, so the old 25 or "Ann"
    // stays, while a name that is too long or leaves the folder is replaced by an empty one.
    // Numbers too large for an int still end at the limit on their side: -2147483649, one below
    // the smallest 32-bit int, gives 0.
    const struct {
        const char* what;
        std::string line;
        int volume;
        std::string name;
        std::string written;
    } cases[] = {
        {"twenty digits", "MUSIC VOLUME=99999999999999999999", 100, "Ann", "MUSIC VOLUME=100"},
        {"below the int range", "MUSIC VOLUME=-2147483649", 0, "Ann", "MUSIC VOLUME=0"},
        {"above the slider", "MUSIC VOLUME=101", 100, "Ann", "MUSIC VOLUME=100"},
        {"in range", "MUSIC VOLUME=40", 40, "Ann", "MUSIC VOLUME=40"},
        {"no number", "MUSIC VOLUME=loud", 25, "Ann", "MUSIC VOLUME=25"},
        {"empty value", "MUSIC VOLUME=", 25, "Ann", "MUSIC VOLUME=25"},
        {"no equals sign", "MUSIC VOLUME", 25, "Ann", "MUSIC VOLUME=25"},
        {"zero byte in a number", "MUSIC VOLUME=4" + zero + "0", 25, "Ann", "MUSIC VOLUME=25"},
        {"zero byte in the name", "PROFILE NAME=An" + zero + "na", 25, "Ann", "PROFILE NAME=Ann"},
        {"a megabyte of name", "PROFILE NAME=" + std::string(1 << 20, 'A'), 25, "", "PROFILE NAME="},
        {"eleven characters", "PROFILE NAME=Annabelle Q", 25, "", "PROFILE NAME="},
        {"leaves the folder", "PROFILE NAME=../Ann", 25, "", "PROFILE NAME="},
        {"a name", "PROFILE NAME=Zo\xC3\xAB", 25, "Zo\xC3\xAB", "PROFILE NAME=Zo\xC3\xAB"},
    };
    for (const auto& c : cases) {
        // The SOUND line comes after the hostile one, and Sound starts at 1 below, so reaching 0
        // proves that reading went on past the bad line.
        WriteSave("Glassfall.ini", c.line + "\r\nSOUND=0\r\n");
        Game->MusicPart.MusicVolume = 25;
        Game->Audio.Sound = 1;
        Game->Settings.ProfileName = "Ann";
        Game->Init(0, 0);
        EXPECT_EQ(Game->MusicPart.MusicVolume, c.volume) << c.what;
        EXPECT_EQ(Game->Settings.ProfileName, c.name) << c.what;
        EXPECT_EQ(Game->Audio.Sound, 0) << c.what << ": the next line is read as it stands";
        // The line breaks on both sides make this a match of the whole line; without the closing
        // one, "PROFILE NAME=" would also be found in front of any name.
        EXPECT_NE(Settings().find("\r\n" + c.written + "\r\n"), std::string::npos) << c.what;
    }
}

// Choices 1 to 4 each name a driver to try first, and -1 keeps the one from the settings. OpenAL
// follows as the second try, except with choice 4, where it was already the first and is not asked
// for twice.
TEST_F(GameSettings, DriverChoiceNamesTheFirstDriverTried) {
    const struct {
        int choice;
        std::vector<std::string> drivers;
    } cases[] = {{1, {"FreeAudio", "OpenAL"}},
                 {2, {"DirectSound", "OpenAL"}},
                 {3, {"OpenAL Generic Software", "OpenAL"}},
                 {4, {"OpenAL"}},
                 {-1, {"SDL", "OpenAL"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        drivers.clear();
        // Each Init may leave another driver behind, so both the field and the file go back to SDL
        // before the next choice.
        Game->Audio.SoundDriver = "SDL";
        WriteSave("Glassfall.ini", "SOUND DRIVER=SDL\r\n");
        Game->Init(c.choice, 0);
        EXPECT_EQ(drivers, c.drivers);
    }
}

// A plain file standing where a folder must go makes its creation fail whatever the access rights
// are. Init must then stop with one alert that names the folder, and not carry on without a place
// to save.
TEST_F(GameSettings, FoldersThatCannotBeMadeEndTheStart) {
    struct Case {
        const char* what;
        std::string blocker; // a file where a folder must go
        std::string message;
    };
    const Case cases[] = {
        {"writable folder", "save", "Cannot create shared data folder " + Game->Folders.SubPath},
        {"profiles folder", Save("profiles"),
         "Cannot create shared profiles folder " + Game->Folders.ProfilePath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also removes the plain file "save" left by the first case, which would block the parent
        // folders needed by the second.
        fs::remove_all(folder.Path("save"));
        fs::create_directories(fs::path(folder.Path(c.blocker)).parent_path());
        folder.Write(c.blocker, "");
        hooks.alerts.clear();
        EXPECT_THROW(Game->Init(0, 0), ProgramEnded);
        EXPECT_EQ(hooks.alerts, std::vector<std::string>{c.message});
    }
}

TEST_F(GameSettings, OnlyChangedSettingsWriteTheChangedMarker) {
    fs::create_directories(folder.Path(Save("")));
    // Init does not run here, so the name is set by hand. It has no ending because saving adds
    // ".ini".
    Game->Settings.Ini->FileName = Game->Folders.SubPath + "Glassfall";
    Game->Audio.SoundVolume = 70;
    Game->IniUpdate(0);
    EXPECT_FALSE(SaveExists("inichanged.dat"));
    EXPECT_NE(Settings().find("SOUND VOLUME=70\r\n"), std::string::npos);
    // The argument alone makes the difference: no field has changed since the call with 0, yet the
    // marker now appears.
    Game->IniUpdate(1);
    EXPECT_TRUE(SaveExists("inichanged.dat"));
}

TEST_F(GameSettings, OrderlyEndWritesTheCleanExitMarker) {
    fs::create_directories(folder.Path(Save("")));
    EXPECT_EQ(TGame::MakeGoodExit(), 0);
    EXPECT_TRUE(SaveExists("goodexit.dat"));
}

} // namespace
