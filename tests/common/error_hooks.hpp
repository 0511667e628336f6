#pragma once

#include "common/errors.hpp"
#include "common/input.hpp"
#include "common/progress_code.hpp"
#include "platform/polled_input.hpp"

#include <functional>
#include <string>
#include <vector>

// Thrown by the tests' exit hook in place of ending the process.
struct ProgramEnded {
    int status;
};

// Catches what a fatal error would show or end: alerts and error boxes are recorded, the exit becomes
// ProgramEnded. When it goes, the error and input state are back at their start and DebugInt as it was.
class ErrorHooks {
public:
    ErrorHooks() {
        errorState().ccShowAlertHook = [this](const std::string& message) { alerts.push_back(message); };
        errorState().ccErrorBoxHook = [this](const std::string& message) { boxes.push_back(message); };
        errorState().ccExitHook = [](const int status) { throw ProgramEnded{status}; };
    }
    ~ErrorHooks() {
        errorState().Reset();
        DebugInt() = savedDebugInt_;
        // A fatal error in box mode switches polled input on and a test's exit hook leaves before it is
        // switched back.
        inputState().Reset();
        savedPlatformPolled_ ? platform::EnablePolledInput() : platform::DisablePolledInput();
    }
    ErrorHooks(const ErrorHooks&) = delete;
    ErrorHooks& operator=(const ErrorHooks&) = delete;

    std::vector<std::string> alerts;
    std::vector<std::string> boxes;

private:
    const int savedDebugInt_ = DebugInt();
    const bool savedPlatformPolled_ = platform::PolledInputEnabled();
};

// The text of the fatal error the call raises; "" when it raises none.
inline std::string FatalMessage(const std::function<void()>& call) {
    try {
        call();
    } catch (const TRunTimeError& error) {
        return error.what();
    }
    return "";
}

// The status the program ended with through the tests' exit hook, or -1 when it did not end.
inline int EndStatus(const std::function<void()>& run) {
    try {
        run();
    } catch (const ProgramEnded& ended) {
        return ended.status;
    }
    return -1;
}
