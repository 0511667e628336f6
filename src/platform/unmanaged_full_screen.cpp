#include "platform/unmanaged_full_screen.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// A window manager that follows the desktop conventions names its check window on the root window.
bool WindowManaged(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    const bool named = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &after, &value) == Success &&
                       type == XA_WINDOW && count == 1;
    if (value)
        XFree(value);
    return named;
}

} // namespace

void CoverDisplayWhereUnmanaged(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    Display* const display = info.info.x11.display;
    SDL_Rect bounds{};
    if (WindowManaged(display) || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0)
        return;
    XMoveResizeWindow(display, info.info.x11.window, bounds.x, bounds.y, unsigned(bounds.w),
                      unsigned(bounds.h));
    XRaiseWindow(display, info.info.x11.window);
    XSync(display, False);
}

#else

void CoverDisplayWhereUnmanaged(SDL_Window*) {}

#endif

} // namespace platform
