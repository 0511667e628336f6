/*
 * Checks how key and value lines are read from and written to a settings file on disk. Keys are
 * registered first with Add; Load then replaces the values of the keys it finds and saves the
 * whole list again, so a successful load also tidies the file. Save fails in one of two ways,
 * chosen by ccGraphicalErrors, and the tests set that switch before they provoke a failure.
 */
#include "shell/ini_file.hpp"

#include "common/error_hooks.hpp"
#include "common/ini_line_values.hpp"
#include "support/refused_writes.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Lines = IniLineValues;

class ShellIniFile : public testing::Test {
protected:
    // FileName goes without its ending; loading and saving work on "settings.ini".
    ShellIniFile() {
        errorState().ccErrorPath = folder.Root() + "/";
        file.FileName = folder.Path("settings");
    }

    // The text that Save raised in place of the report; nullopt when nothing was raised.
    // The text the top-level handler logs for the save's error.
    std::optional<std::string> SaveError() {
        // Turns the raised error into text, so a test can compare the code and the message in one
        // string.
        try {
            file.Save();
        } catch (const std::runtime_error& error) {
            return ccFatalErrorText(error);
        }
        return std::nullopt;
    }

    ErrorHooks hooks;
    TempFolder folder;
    TIniFile file;
};

// Registration decides which keys exist and in what order they are written, while the file only
// supplies values. Keys are turned to upper case on both sides before they are compared.
TEST_F(ShellIniFile, LoadTakesRegisteredKeysAndRewritesTheFileInRegistrationOrder) {
    struct Case {
        const char* what;
        std::optional<std::string> content; // nullopt: no file
        Lines registered;
        Lines loaded;
        std::string rewritten;
    };
    // Nothing is trimmed, so "SHOWTIMER = 0" has a key ending in a space and matches nothing,
    // while "SOUND= 0" keeps the space in its value. Carriage returns are dropped even inside a
    // key, which turns "SO\rUND=5" into SOUND=5. The NUL case passes its length of 24, because the
    // string would otherwise end at the NUL.
    const Case cases[] = {
        {"no file: created from the registered values",
         std::nullopt,
         {{"ShowTimer", "1"}, {"FirstRun", "1"}, {"ColorBlind", "0"}},
         {{"SHOWTIMER", "1"}, {"FIRSTRUN", "1"}, {"COLORBLIND", "0"}},
         "SHOWTIMER=1\r\nFIRSTRUN=1\r\nCOLORBLIND=0\r\n"},
        {"keys compare upper-cased",
         "showtimer=0\r\n",
         {{"ShowTimer", "1"}},
         {{"SHOWTIMER", "0"}},
         "SHOWTIMER=0\r\n"},
        {"nothing is trimmed",
         "SHOWTIMER = 0\r\nSOUND= 0\r\n",
         {{"SHOWTIMER", "1"}, {"SOUND", "1"}},
         {{"SHOWTIMER", "1"}, {"SOUND", " 0"}},
         "SHOWTIMER=1\r\nSOUND= 0\r\n"},
        {"the value runs from the first =", "KEY=a=b\r\n", {{"KEY", ""}}, {{"KEY", "a=b"}}, "KEY=a=b\r\n"},
        {"a line without = is no value",
         "JUSTKEY\r\n",
         {{"JustKey", "x"}},
         {{"JUSTKEY", "x"}},
         "JUSTKEY=x\r\n"},
        {"unknown keys, empty lines and =-lines vanish; file order does not matter",
         "\r\n=x\r\nB=2\r\nOTHER=9\r\nA=1\r\n",
         {{"A", "0"}, {"B", "0"}},
         {{"A", "1"}, {"B", "2"}},
         "A=1\r\nB=2\r\n"},
        {"the later of two lines wins",
         "SOUND=1\r\nSOUND=2\r\n",
         {{"SOUND", "0"}},
         {{"SOUND", "2"}},
         "SOUND=2\r\n"},
        {"a key registered twice takes the value twice",
         "SOUND=7\r\n",
         {{"SOUND", "0"}, {"sound", "1"}},
         {{"SOUND", "7"}, {"SOUND", "7"}},
         "SOUND=7\r\nSOUND=7\r\n"},
        {"LF ends, a last line without one, CRs anywhere",
         "SO\rUND=5\nMUSIC=6\r",
         {{"SOUND", "0"}, {"MUSIC", "0"}},
         {{"SOUND", "5"}, {"MUSIC", "6"}},
         "SOUND=5\r\nMUSIC=6\r\n"},
        {"a line holding a NUL is passed over whole",
         std::string("SOUND=5\0MUSIC=6\nMUSIC=7\n", 24),
         {{"SOUND", "0"}, {"MUSIC", "0"}},
         {{"SOUND", "0"}, {"MUSIC", "7"}},
         "SOUND=0\r\nMUSIC=7\r\n"},
        {"a byte-order mark stays part of the first key",
         "\xEF\xBB\xBFSOUND=5\r\nMUSIC=6\r\n",
         {{"SOUND", "0"}, {"MUSIC", "0"}},
         {{"SOUND", "0"}, {"MUSIC", "6"}},
         "SOUND=0\r\nMUSIC=6\r\n"},
        {"UTF-8 names pass through unchanged",
         "PROFILE NAME=Zo\xC3\xAB \xE5\xAE\x87\r\n",
         {{"Profile Name", ""}},
         {{"PROFILE NAME", "Zo\xC3\xAB \xE5\xAE\x87"}},
         "PROFILE NAME=Zo\xC3\xAB \xE5\xAE\x87\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case leaves a rewritten file behind, and the case without content needs none to be
        // there.
        std::filesystem::remove(folder.Path("settings.ini"));
        if (c.content) {
            folder.Write("settings.ini", *c.content);
        }
        // The same object serves all cases; without this, the keys of earlier cases would stay
        // registered and be written too.
        file.Clear();
        for (const auto& [name, value] : c.registered) {
            file.Add(name, value);
        }
        EXPECT_EQ(file.Load(), 0);
        EXPECT_EQ(IniLineValuesOf(file), c.loaded);
        EXPECT_EQ(folder.Read("settings.ini"), c.rewritten);
        EXPECT_EQ(DebugInt(), 5010);
    }
}

// The folder does not exist and Save does not make it. With the switch at 0 the failure is thrown
// as an error for the caller's handler and no alert is shown.
TEST_F(ShellIniFile, SaveThatCannotCreateTheFileRaisesItsOwnErrorForTheHandlerAlone) {
    file.FileName = folder.Path("missing/settings");
    file.Add("SOUND", "1");
    errorState().ccGraphicalErrors = 0;
    const std::string path = file.FileName + ".ini";
    EXPECT_EQ(SaveError(), "(5007) Failed to save the file: " + path + ": no such file or directory");
    EXPECT_TRUE(hooks.alerts.empty());
    // A failed save leaves the registered values as they were.
    EXPECT_EQ(IniLineValuesOf(file), (Lines{{"SOUND", "1"}}));
}

// The same failure with the switch at 1 ends the program instead of raising an error that can be
// handled.
TEST_F(ShellIniFile, SaveFailureBeforeTheGameIsReadyEndsTheProgram) {
    file.FileName = folder.Path("missing/settings");
    errorState().ccGraphicalErrors = 1;
    EXPECT_THROW(file.Save(), ProgramEnded);
}

TEST_F(ShellIniFile, LoadOfAFileThatCannotBeWrittenEndsInTheSaveError) {
    folder.Write("settings.ini", "SOUND=3\r\n");
    file.Add("SOUND", "1");
    errorState().ccGraphicalErrors = 0;
    {
        // Refuses writes only inside this block, so the checks below run with normal file access
        // again.
        const RefusedWrites refused;
        EXPECT_THROW(file.Load(), std::runtime_error);
    }
    // Reading comes before saving, so the 3 from the file has already replaced the registered 1
    // when the save fails. The file itself keeps its old text.
    EXPECT_EQ(IniLineValuesOf(file), (Lines{{"SOUND", "3"}}));
    EXPECT_EQ(folder.Read("settings.ini"), "SOUND=3\r\n");
}

// The old text is longer than the new one, so a save that only wrote over its start would leave a
// tail behind.
TEST_F(ShellIniFile, SaveReplacesAnOldFileWhole) {
    folder.Write("settings.ini", "OLD=1\r\nLONGER=than the new file\r\n");
    file.Add("New", "2");
    file.Save();
    EXPECT_EQ(folder.Read("settings.ini"), "NEW=2\r\n");
    // No temporary file is left beside it.
    const std::filesystem::directory_iterator entries(folder.Root());
    // The one entry is settings.ini itself.
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
}

} // namespace
