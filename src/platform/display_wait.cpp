#include "platform/display_wait.hpp"

#include "platform/window_link.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace platform {

int LongerRest(const int restedFlipsInARow, const bool paced, const int refreshMilliseconds) {
    // The pacing owes nothing once a pass takes longer than a refresh: the rest then makes the whole pass.
    return paced && restedFlipsInARow >= kLongRestFlips ? kLongRestRefreshes * refreshMilliseconds : 0;
}

void WaitForDisplay(const int milliseconds) {
    SDL_Window* const window = CurrentWindowLink().window;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (milliseconds <= 0 || window == nullptr || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    // What is already read from the connection or waiting in SDL's queue is taken by the next pass at once.
    Display* const display = info.info.x11.display;
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE || XEventsQueued(display, QueuedAlready) > 0) {
        return;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, milliseconds);
}

} // namespace platform
