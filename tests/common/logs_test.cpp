/*
 * Log text must be appended as CR LF lines, a path where no file can be made must be passed over
 * without an error, and vlLogToFile must stamp its lines and mark a TRunTimeError.
 */
#include "common/logs.hpp"

#include "common/error_hooks.hpp"
#include "support/fake_game_host.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

namespace {

TEST(Logs, AppendTextCreatesTheFileAndAppendsCrLfLines) {
    const TempFolder folder;
    EXPECT_EQ(vlAppendTextToFile(folder.Path("log.txt"), "one"), "");
    EXPECT_EQ(vlAppendTextToFile(folder.Path("log.txt"), "Zo\xc3\xab"), "");
    // The UTF-8 pair C3 AB is expected in the file as the single byte EB.
    EXPECT_EQ(folder.Read("log.txt"), "one\r\nZo\xeb\r\n");
}

TEST(Logs, AppendTextWhereNoFileCanBeMadeDoesNothing) {
    const TempFolder folder;
    EXPECT_EQ(vlAppendTextToFile(folder.Path("missing/log.txt"), "one"), "");
    EXPECT_EQ(vlAppendTextToFile(folder.Root(), "one"), "") << "a folder is not appended to";
}

TEST(Logs, LogToFileStampsEachLineAndNamesRunTimeErrors) {
    const ErrorHooks restoresGlobals;
    const TempFolder folder;
    const HostedFake hosted;
    hosted.host->SubPath = folder.Root() + "/";
    DebugInt() = 3;
    EXPECT_EQ(vlLogToFile(std::string("started")), 1);
    EXPECT_EQ(vlLogToFile(TRunTimeError("Error loading file x")), 1);
    EXPECT_EQ(vlLogToFile(std::runtime_error("other")), 1);
    // The stamp depends on the clock, so its shape is matched and removed before comparing. The
    // (3) comes from DebugInt().
    const std::regex stamp("\\[\\d\\d [A-Z][a-z]{2} \\d{4} \\d\\d:\\d\\d:\\d\\d\\] ");
    const std::string log = folder.Read("log.txt");
    EXPECT_EQ(std::regex_replace(log, stamp, ""),
              "started\r\nException Caught: (3) Error loading file x\r\nother\r\n")
        << log;
}

} // namespace
