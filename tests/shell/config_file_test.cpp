/*
 * Runs the reading and rewriting of config.ini against a temporary folder and compares the config
 * globals and the file's exact bytes. A load takes the values and writes the file back at once,
 * while an update writes the globals as they stand and depends on an earlier load.
 */
#include "shell/config_file.hpp"
#include "shell/shell_state.hpp"

#include "common/error_hooks.hpp"
#include "shell/ini_file.hpp"
#include "shell/kept_game.hpp"
#include "shell/option_values.hpp"
#include "shell/vantorel_game.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

// The config globals as a fresh program has them, with the game's writable folder in a temporary folder;
// all of it is put back afterwards.
class ConfigFile : public testing::Test {
protected:
    // The members are built before this body, so keptGame and hooks exist before the game and the
    // error path are replaced. The folder paths need their closing slash because file names are
    // appended to them.
    ConfigFile() {
        SetGame(std::make_shared<TVantorelGame>());
        Game->Folders.SubPath = folder.Root() + "/";
        errorState().ccErrorPath = Game->Folders.SubPath;
        Reset();
    }
    ~ConfigFile() override { Reset(); }

    static void Reset() {
        shellState.ConfigIni.Clear();
        // Without a file name the config is as it was before any load, which is where the test of
        // an early update has to start.
        shellState.ConfigIni.FileName.clear();
        shellState.ShowTimer = 1;
        shellState.FirstRun = 1;
        shellState.OptionValues = TOptionValues();
    }

    KeptGame keptGame;
    ErrorHooks hooks;
    TempFolder folder;
};

TEST_F(ConfigFile, StartReadsTheValuesAndRewritesTheFileWithTheThreeKeys) {
    struct Case {
        const char* what;
        std::optional<std::string> content;
        int showTimer;
        int firstRun;
        int colorBlind;
        std::string rewritten;
    };
    // In the last case the lower-case colorblind is still matched and is written back in capitals,
    // while VOLUME, not being one of the three keys, is dropped.
    const Case cases[] = {
        {"first start", std::nullopt, 1, 1, 0, "SHOWTIMER=1\r\nFIRSTRUN=1\r\nCOLORBLIND=0\r\n"},
        {"after the first run", "SHOWTIMER=1\r\nFIRSTRUN=0\r\nCOLORBLIND=1\r\n", 1, 0, 1,
         "SHOWTIMER=1\r\nFIRSTRUN=0\r\nCOLORBLIND=1\r\n"},
        // The file is rewritten before the values are taken, so the text stays until the next update.
        {"a value without a number reads 0", "COLORBLIND=yes\r\n", 1, 1, 0,
         "SHOWTIMER=1\r\nFIRSTRUN=1\r\nCOLORBLIND=yes\r\n"},
        {"extra keys vanish, a missing FIRSTRUN stays 1, ShowTimer survives",
         "colorblind=1\r\nVOLUME=3\r\nShowTimer=7\r\n", 7, 1, 1,
         "SHOWTIMER=7\r\nFIRSTRUN=1\r\nCOLORBLIND=1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // Each case leaves a rewritten file behind, which would otherwise be read as the first
        // start of the next run.
        std::filesystem::remove(folder.Path("config.ini"));
        if (c.content) {
            folder.Write("config.ini", *c.content);
        }
        EXPECT_EQ(ConfigIniLoad(), 0);
        EXPECT_EQ(shellState.ShowTimer, c.showTimer);
        EXPECT_EQ(shellState.FirstRun, c.firstRun);
        EXPECT_EQ(shellState.OptionValues.ColorBlind, c.colorBlind);
        EXPECT_EQ(folder.Read("config.ini"), c.rewritten);
    }
}

TEST_F(ConfigFile, UpdateWritesTheCurrentValues) {
    // The load comes first, since an update without one writes nothing.
    ConfigIniLoad();
    shellState.FirstRun = 0;
    shellState.OptionValues.ColorBlind = 1;
    EXPECT_EQ(ConfigIniUpdate(), 0);
    EXPECT_EQ(folder.Read("config.ini"), "SHOWTIMER=1\r\nFIRSTRUN=0\r\nCOLORBLIND=1\r\n");
}

TEST_F(ConfigFile, UpdateBeforeTheStartReadTheFileLeavesThePlayersFileAlone) {
    folder.Write("config.ini", "SHOWTIMER=1\r\nFIRSTRUN=0\r\nCOLORBLIND=1\r\n");
    EXPECT_EQ(ConfigIniUpdate(), 0);
    EXPECT_EQ(folder.Read("config.ini"), "SHOWTIMER=1\r\nFIRSTRUN=0\r\nCOLORBLIND=1\r\n");
    // An empty file name plus the extension would give a file called just .ini in the working
    // directory.
    EXPECT_FALSE(std::filesystem::exists(".ini"));
}

TEST_F(ConfigFile, OptionValuesStartWithTheDefaultsOfARun) {
    const TOptionValues options;
    EXPECT_EQ(options.BackgroundType, 0);
    EXPECT_EQ(options.CurrentLevel, "");
    EXPECT_EQ(options.ColorBlind, 0);
}

} // namespace
