#include "platform/x_handlers.hpp"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

struct XHandlerState {
    bool installed = false;
    pid_t gameProcess = 0; // alerts run in children forked from the game; they inherit the handlers
    std::uint64_t refused = 0;
    bool lost = false;
    std::function<void()> connectionLost;
};

XHandlerState handlers;

// SDL asks where the window manager's frame lies whenever the game's window moves, and a window manager
// remaking that frame for a switch between full screen and a window may destroy it before the question
// arrives. The race is harmless and the player's to see only as noise.
bool FrameGoneInASwitch(const XErrorEvent& error) {
    return error.error_code == BadWindow && error.request_code == X_TranslateCoords;
}

// Xlib's own handler would end the game for a request the server refused; the window managers' races
// (a frame window destroyed between two requests of SDL's) make such refusals part of a normal run.
int ReportRefusal(Display* display, XErrorEvent* error) {
    ++handlers.refused;
    if (FrameGoneInASwitch(*error))
        return 0;
    char text[128] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "Glassfall: the X server refused a request (%s; request %d.%d); the game goes on\n",
                 text, int(error->request_code), int(error->minor_code));
    return 0;
}

// Xlib ends the process when this returns, so it never does. A forked child touches nothing of the
// game's: its exit handlers and files belong to the parent.
int EndOnLostConnection(Display*) {
    if (getpid() != handlers.gameProcess || handlers.lost)
        _exit(1);
    handlers.lost = true;
    std::fputs("Glassfall: the connection to the X server was lost\n", stderr);
    if (handlers.connectionLost)
        handlers.connectionLost();
    std::fflush(nullptr);
    _exit(1);
}

} // namespace

void InstallXHandlers() {
    if (handlers.installed)
        return;
    handlers.installed = true;
    handlers.gameProcess = getpid();
    XSetErrorHandler(ReportRefusal);
    XSetIOErrorHandler(EndOnLostConnection);
}

void SetXConnectionLostHook(std::function<void()> hook) {
    InstallXHandlers();
    handlers.connectionLost = std::move(hook);
}

std::uint64_t RefusedXRequests() {
    return handlers.refused;
}

} // namespace platform
