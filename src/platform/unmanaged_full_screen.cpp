/*
 * Asks the X server directly to move, resize and raise the window over the display SDL places it
 * on, once a non-X11 window or a running window manager is ruled out.
 */
#include "platform/unmanaged_full_screen.hpp"

#include "platform/window_manager.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)

void CoverDisplayWhereUnmanaged(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version before filling the structure, so it must be set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    Display* const display = info.info.x11.display;
    SDL_Rect bounds{};
    if (WindowManagerRuns(window) || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0)
        return;
    XMoveResizeWindow(display, info.info.x11.window, bounds.x, bounds.y, unsigned(bounds.w),
                      unsigned(bounds.h));
    XRaiseWindow(display, info.info.x11.window);
    // Sends the buffered requests and waits until the server has processed them.
    XSync(display, False);
}

#else

void CoverDisplayWhereUnmanaged(SDL_Window*) {}

#endif

} // namespace platform
