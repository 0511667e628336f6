/*
 * Checks the ways a fatal error can surface: a thrown message, an error box, an alert, standard
 * error and a log file. The tests set fields of the shared errorState(), provoke an error, then
 * look at what the hooks recorded and what landed in a temporary folder. With ccGraphicalErrors at
 * 0 the error is thrown; at 1 it goes to the box hook or, when that is empty, to the alert. The
 * fields have to be set before the call that fails.
 */
#include "common/errors.hpp"

#include "common/error_hooks.hpp"
#include "common/input.hpp"
#include "platform/polled_input.hpp"
#include "platform/stream.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

// A fatal error in a test: the error log goes to a temporary folder.
class FatalError : public testing::Test {
protected:
    void SetUp() override { errorState().ccErrorPath = folder.Root() + "/"; }
    // Polled input is global, and one test ends with it switched on, so it is put back here for
    // the next test.
    void TearDown() override { platform::DisablePolledInput(); }

    std::string Log() const { return folder.Read("ErrorLog.txt"); }

    TempFolder folder;
    ErrorHooks hooks;
};

// Group 3 is the message, after the month and the hour. A dot does not match a line break and
// regex_match must consume the whole text, so a log holding two reports fails.
const std::regex kLogForm("Date: \\d\\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4}\r\n"
                          "Time: ([01]\\d|2[0-3]):[0-5]\\d:[0-5]\\d\r\n"
                          "(.*)\r\n");

TEST_F(FatalError, AlertModeLeavesTheAlertToTheHandlerAndThrowsTheMessage) {
    errorState().ccGraphicalErrors = 0;
    EXPECT_EQ(FatalMessage([] { ccRunTimeError("Error loading file data/text/gametext.txt", 1); }),
              "Error loading file data/text/gametext.txt");
    EXPECT_TRUE(hooks.alerts.empty()) << "the handler shows it, once";
    EXPECT_TRUE(hooks.boxes.empty());
    // The log is the top-level handler's to write, with the text it reports.
    EXPECT_FALSE(std::filesystem::exists(folder.Path("ErrorLog.txt")));
}

TEST_F(FatalError, HandlerTextCarriesTheProgressCodeOfRunTimeErrorsOnly) {
    DebugInt() = 0;
    EXPECT_EQ(ccFatalErrorText(TRunTimeError("boom")), "boom");
    // Zero means no progress code and adds no prefix; 12 gives "(12) boom". The StreamError below
    // is reported while the code is still 12, yet stays bare.
    DebugInt() = 12;
    EXPECT_EQ(ccFatalErrorText(TRunTimeError("boom")), "(12) boom");
    EXPECT_EQ(ccFatalErrorText(platform::StreamError("Error reading from stream")),
              "Error reading from stream");
}

TEST_F(FatalError, BoxModeWithEndFlagShowsTheBoxWritesTheLogAndExitsWithStatus1) {
    errorState().ccGraphicalErrors = 1;
    EXPECT_EQ(EndStatus([] { ccRunTimeError("Cannot create shared data folder /var/games/x", 1); }), 1);
    EXPECT_EQ(hooks.boxes, std::vector<std::string>{"Cannot create shared data folder /var/games/x"});
    std::smatch parts;
    // The match results point into this string, so it needs a name and must outlive `parts`.
    const std::string log = Log();
    ASSERT_TRUE(std::regex_match(log, parts, kLogForm)) << log;
    EXPECT_EQ(parts[3], "Cannot create shared data folder /var/games/x");
}

TEST_F(FatalError, BoxModeWithoutABoxFallsBackToTheAlert) {
    errorState().ccGraphicalErrors = 1;
    errorState().ccErrorBoxHook = nullptr;
    EXPECT_THROW(ccRunTimeError("early", 1), ProgramEnded);
    EXPECT_EQ(hooks.alerts, std::vector<std::string>{"early"});
}

TEST_F(FatalError, BoxModeWithoutEndFlagReturnsWithPolledInputAsItWas) {
    errorState().ccGraphicalErrors = 1;
    // Both starting states are tried, so a version that simply switched polling off after the box
    // would fail on the second pass.
    for (const bool polledBefore : {false, true}) {
        polledBefore ? ccEnablePolledInput() : ccDisablePolledInput();
        bool polledDuringBox = false;
        // Replaces the recording hook with one that samples the polling state while the box would
        // be open.
        errorState().ccErrorBoxHook = [&](const std::string&) {
            polledDuringBox = platform::PolledInputEnabled();
        };
        EXPECT_EQ(ccRunTimeError("data.pak missing", 0), 0);
        EXPECT_TRUE(polledDuringBox) << "the box reads the keys itself";
        EXPECT_EQ(platform::PolledInputEnabled(), polledBefore);
    }
    EXPECT_TRUE(std::regex_match(Log(), kLogForm));
}

TEST_F(FatalError, ErrorLogIsRewrittenByEachReport) {
    ccErrorLog("first");
    ccErrorLog("second");
    std::smatch parts;
    const std::string log = Log();
    ASSERT_TRUE(std::regex_match(log, parts, kLogForm)) << log;
    EXPECT_EQ(parts[3], "second");
}

TEST_F(FatalError, ErrorLogWritesEightBitCharactersWhereTheyFit) {
    // The two bytes C3 AB encode U+00EB, which fits in one byte and is written as EB. U+20AC is
    // above FF, so its three bytes stay.
    ccErrorLog("Zo\xc3\xab");
    EXPECT_TRUE(Log().ends_with("\r\nZo\xeb\r\n"));
    ccErrorLog("\xe2\x82\xac");
    EXPECT_TRUE(Log().ends_with("\r\n\xe2\x82\xac\r\n")) << "a character beyond Latin-1 stays UTF-8";
}

TEST_F(FatalError, ErrorLogNeverWritesThroughASymbolicLink) {
    folder.Write("victim.txt", "keep");
    // The link sits exactly where the log goes. The report has to replace the link itself;
    // following it would overwrite "keep".
    std::filesystem::create_symlink(folder.Path("victim.txt"), folder.Path("ErrorLog.txt"));
    ccErrorLog("message");
    EXPECT_EQ(folder.Read("victim.txt"), "keep");
    EXPECT_FALSE(std::filesystem::is_symlink(folder.Path("ErrorLog.txt")));
}

TEST_F(FatalError, ErrorLogThatCannotBeWrittenIsSkipped) {
    errorState().ccErrorPath = folder.Path("missing/");
    EXPECT_EQ(ccErrorLog("message"), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.Path("missing")));
}

TEST_F(FatalError, ErrorBeforeTheWritableFolderIsKnownGoesToStandardErrorOnly) {
    // The working folder may be the install folder; the log must not land there.
    const std::filesystem::path working = std::filesystem::current_path();
    // A log written to a relative path would now land in the temporary folder, where the emptiness
    // check at the end would find it.
    std::filesystem::current_path(folder.Root());
    errorState().ccErrorPath.clear();
    errorState().ccErrorBoxHook = nullptr;
    testing::internal::CaptureStderr();
    EXPECT_THROW(ccRunTimeError("early", 1), ProgramEnded);
    const std::string printed = testing::internal::GetCapturedStderr();
    std::filesystem::current_path(working);
    EXPECT_EQ(hooks.alerts, std::vector<std::string>{"early"});
    EXPECT_NE(printed.find("early"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Root()));
}

TEST_F(FatalError, EndProgramPassesTheStatusToTheExitHook) {
    EXPECT_EQ(EndStatus([] { ccEndProgram(3); }), 3);
}

TEST_F(FatalError, ResetGivesBackTheReportingOfAFreshGame) {
    errorState().ccGraphicalErrors = 0;
    errorState().ccWriteErrors = 0;
    // Every value set here differs from the one expected after Reset, so no check can pass by
    // accident. SetUp has already filled ccErrorPath.
    errorState().ccRunTimeErrorDebugStop = 1;
    errorState().ccDebugStopHook = [] {};
    errorState().ccShowAlertHook = nullptr;

    errorState().Reset();

    EXPECT_EQ(errorState().ccGraphicalErrors, 1);
    EXPECT_EQ(errorState().ccWriteErrors, 1);
    EXPECT_EQ(errorState().ccRunTimeErrorDebugStop, 0);
    EXPECT_EQ(errorState().ccErrorPath, "");
    EXPECT_TRUE(errorState().ccShowAlertHook) << "the system alert";
    EXPECT_FALSE(errorState().ccErrorBoxHook);
    EXPECT_TRUE(errorState().ccExitHook) << "the real end of the process";
    EXPECT_FALSE(errorState().ccDebugStopHook);
}

} // namespace
