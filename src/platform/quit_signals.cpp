#include "platform/quit_signals.hpp"

#include <SDL2/SDL_hints.h>

#include <csignal>

namespace platform {

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t quitSignalled = 0;

// Only the flag: the event pump, not the handler, turns it into the request.
extern "C" void NoteQuitSignal(int) {
    quitSignalled = 1;
}

} // namespace

void CatchQuitSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = NoteQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kQuitSignals) {
        sigaction(signal, &action, nullptr);
    }
}

bool TakeQuitSignal() {
    if (quitSignalled == 0) {
        return false;
    }
    quitSignalled = 0;
    return true;
}

bool QuitSignalPending() {
    return quitSignalled != 0;
}

} // namespace platform
