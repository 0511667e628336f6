/*
 * Looks at the X event queue without removing anything, so SDL's pump still finds the events.
 */
#include "platform/x_events_waiting.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xlib.h>
#endif

namespace platform {

bool XEventsWaiting(SDL_Window* const window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    // This mode reads from the connection but does not flush output, so buffered requests stay
    // unsent.
    return XEventsQueued(info.info.x11.display, QueuedAfterReading) > 0;
#else
    (void)window;
    return true;
#endif
}

} // namespace platform
