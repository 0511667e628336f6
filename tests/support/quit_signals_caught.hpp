#pragma once

#include "platform/events.hpp"
#include "platform/quit_signals.hpp"

#include <csignal>

// The game's quit signals caught for the life of the object, so a test can raise SIGTERM, SIGINT or SIGHUP
// as the session would; the test program's own handlers come back after, and a quit request left in the
// platform's queue is taken out, so no later test finds it.
class QuitSignalsCaught {
public:
    QuitSignalsCaught() {
        for (int i = 0; i < kCount; ++i) {
            sigaction(kSignals[i], nullptr, &saved_[i]);
        }
        platform::CatchQuitSignals();
    }
    ~QuitSignalsCaught() {
        for (int i = 0; i < kCount; ++i) {
            sigaction(kSignals[i], &saved_[i], nullptr);
        }
        platform::TakeQuitSignal();
        platform::Event event;
        while (platform::PollEvent(event)) {
        }
    }
    QuitSignalsCaught(const QuitSignalsCaught&) = delete;
    QuitSignalsCaught& operator=(const QuitSignalsCaught&) = delete;

private:
    static constexpr int kCount = 3;
    static constexpr int kSignals[kCount] = {SIGTERM, SIGINT, SIGHUP};
    struct sigaction saved_[kCount] {};
};
