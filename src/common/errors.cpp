#include "common/errors.hpp"

#include "common/error_report.hpp"
#include "common/file_helpers.hpp"
#include "common/input.hpp"
#include "common/progress_code.hpp"
#include "platform/date_time.hpp"
#include "platform/files.hpp"
#include "platform/memory_stream.hpp"
#include "platform/system.hpp"

#include <cstdio>
#include <cstdlib>

TErrorState::TErrorState()
    : ccShowAlertHook(platform::ShowAlert), ccExitHook([](const int status) { std::exit(status); }) {}

void TErrorState::Reset() {
    *this = TErrorState();
}

void ccShowAlert(const std::string& message) {
    if (errorState().ccShowAlertHook) {
        errorState().ccShowAlertHook(message);
    } else {
        platform::ShowAlert(message);
    }
}

namespace {

// The box needs a display and the widgets; before either exists the player still sees the message.
void ShowErrorBox(const std::string& message) {
    if (errorState().ccErrorBoxHook) {
        errorState().ccErrorBoxHook(message);
    } else {
        ccShowAlert(message);
    }
}

} // namespace

int ccRunTimeError(const std::string& message, const int endFlag) {
    const int polledBefore = inputState().ccPolledInputState;
    // The top-level handler shows it: one alert for one error.
    if (errorState().ccGraphicalErrors == 0) {
        throw TRunTimeError(message);
    }
    ccEnablePolledInput();
    ShowErrorBox(message);
    if (errorState().ccWriteErrors != 0) {
        ccReportError(message);
    }
    if (errorState().ccRunTimeErrorDebugStop != 0 && errorState().ccDebugStopHook) {
        errorState().ccDebugStopHook();
    }
    if (endFlag != 0) {
        ccEndProgram(1);
    }
    // What the player pressed to close the box must not reach the game: switching off drains it.
    polledBefore != 0 ? ccEnablePolledInput() : ccDisablePolledInput();
    return 0;
}

int ccErrorLog(const std::string& message) {
    // Until the writable folder is chosen the only folder at hand may be the install folder, which is
    // no place for the log: the message goes to standard error alone.
    if (errorState().ccErrorPath.empty()) {
        std::fprintf(stderr, "Glassfall: %s\n", message.c_str());
        return 0;
    }
    const std::tm now = platform::LocalTimeNow();
    platform::MemoryStream log;
    log.WriteLine("Date: " + platform::DateText(now));
    log.WriteLine("Time: " + platform::TimeText(now));
    log.WriteLine(message);
    const std::string path = errorState().ccErrorPath + "ErrorLog.txt";
    platform::WriteFileSafely(path, log.Bytes(), vlFileSharingFor(path));
    return 0;
}

std::string ccFatalErrorText(const std::exception& error) {
    const bool runTime = dynamic_cast<const TRunTimeError*>(&error) != nullptr;
    if (runTime && DebugInt() != 0) {
        return "(" + std::to_string(DebugInt()) + ") " + error.what();
    }
    return error.what();
}

void ccEndProgram(const int status) {
    if (errorState().ccExitHook) {
        errorState().ccExitHook(status);
    }
    std::exit(status);
}
