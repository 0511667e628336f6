#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

// The one fatal-error path of the game: every failed load, failed save or impossible state ends here.

// A fatal error on its way to the top-level handler; its text is the message the player is shown.
class TRunTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The steps of a report that leave the program, replaceable so tests can watch them. The defaults are
// the real behaviour.
using TMessageHook = std::function<void(const std::string& message)>;
using TExitHook = std::function<void(int status)>;

// How fatal errors are reported and where they lead, in one place so that it can be put back to the start
// of a fresh game at once.
struct TErrorState {
    TErrorState();
    // Every member back to the value it had when the game started.
    void Reset();

    // 1: errors are shown in the game's own error box; 0: raised as a TRunTimeError, which the top-level
    // handler shows in a system alert.
    // Start-up sets 0 once the game object is ready, and nothing sets it back.
    int ccGraphicalErrors = 1;
    // 1: the error-box path also writes the error log.
    int ccWriteErrors = 1;
    // 1: ccRunTimeError calls ccDebugStopHook after the report.
    int ccRunTimeErrorDebugStop = 0;
    // The folder of "ErrorLog.txt", ending in "/"; empty until the game object has chosen its writable
    // folder, and while it is empty no log file is written.
    std::string ccErrorPath;
    // Shows a system alert; default platform::ShowAlert.
    TMessageHook ccShowAlertHook;
    // Shows the game's error box and waits for a key or a click. Program start sets it to the widgets' box,
    // which hands the message to the system alert while no window is open; while it is unset the error-box
    // mode falls back to the system alert.
    TMessageHook ccErrorBoxHook;
    // Ends the process with the status; default std::exit. A hook that returns is followed by std::exit all
    // the same, so a test hook throws instead.
    TExitHook ccExitHook;
    // Called after a report while ccRunTimeErrorDebugStop is set; does nothing by default.
    std::function<void()> ccDebugStopHook;
};

TErrorState& errorState();

// Shows a system alert through ccShowAlertHook; while the hook is empty, through platform::ShowAlert.
void ccShowAlert(const std::string& message);

// Reports a fatal error. With ccGraphicalErrors 0 it throws TRunTimeError(message) for the top-level
// handler to show.
// Otherwise it shows the error box, writes the log (ccWriteErrors), and with the end flag ends the program
// with status 1; without it, it puts polled input back as it was and returns 0.
int ccRunTimeError(const std::string& message, int endFlag);

// Writes "ErrorLog.txt" in ccErrorPath anew: "Date: ", "Time: " and the message, one line each. A log
// that cannot be written is skipped without a word; while ccErrorPath is empty the message goes to
// standard error instead.
int ccErrorLog(const std::string& message);

// The text a caught error is logged with: a TRunTimeError gets "(" + DebugInt + ") " in front while
// DebugInt is not 0; any other error is its own text. The player is shown the error's own text.
std::string ccFatalErrorText(const std::exception& error);

// Ends the program after a fatal error (status 1 unless given), through ccExitHook.
[[noreturn]] void ccEndProgram(int status = 1);
