#include "platform/window_manager.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// How often a request the window manager has not answered yet is made again.
constexpr Uint64 kAskAgainMs = 250;
constexpr Uint64 kPollMs = 5;

struct XWindow {
    Display* display = nullptr;
    Window window = 0;
};

std::optional<XWindow> XWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return XWindow{info.info.x11.display, info.info.x11.window};
}

Atom AtomNamed(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

bool AskManaged(Display* display, const Atom check) {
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

// What the server said of a window manager, kept until the root window's property that names one changes:
// the question is a round trip, and the loop asks it several times a second.
struct ManagerPresence {
    Display* display = nullptr;
    Atom check = None; // the property that names the window manager
    std::optional<bool> managed;
};

ManagerPresence presence;

// The root window tells of its property changes from now on, as the system window events that SDL hands
// on; the selection adds to what SDL asked of the root window.
void WatchRoot(Display* display) {
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    const long asked = XGetWindowAttributes(display, root, &attributes) ? attributes.your_event_mask : 0;
    XSelectInput(display, root, asked | PropertyChangeMask);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool Managed(Display* display) {
    if (presence.display != display) {
        presence = {display, AtomNamed(display, "_NET_SUPPORTING_WM_CHECK"), std::nullopt};
        WatchRoot(display);
    }
    if (!presence.managed)
        presence.managed = AskManaged(display, presence.check);
    return *presence.managed;
}

bool HeldFullScreen(const XWindow& x) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    const Atom fullScreen = AtomNamed(x.display, "_NET_WM_STATE_FULLSCREEN");
    bool held = false;
    if (XGetWindowProperty(x.display, x.window, AtomNamed(x.display, "_NET_WM_STATE"), 0, 64, False, XA_ATOM,
                           &type, &format, &count, &after, &value) == Success &&
        type == XA_ATOM && format == 32) {
        const Atom* const states = reinterpret_cast<const Atom*>(value);
        for (unsigned long i = 0; i < count && !held; ++i)
            held = states[i] == fullScreen;
    }
    if (value)
        XFree(value);
    return held;
}

bool Mapped(const XWindow& x) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(x.display, x.window, &attributes) && attributes.map_state != IsUnmapped;
}

// The desktop conventions' request to a window manager to put a shown window in or out of full screen.
void AskFullScreen(const XWindow& x, const bool fullScreen) {
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = x.window;
    request.xclient.message_type = AtomNamed(x.display, "_NET_WM_STATE");
    request.xclient.format = 32;
    request.xclient.data.l[0] = fullScreen ? 1 : 0; // add, remove
    request.xclient.data.l[1] = long(AtomNamed(x.display, "_NET_WM_STATE_FULLSCREEN"));
    request.xclient.data.l[3] = 1; // from an application
    XSendEvent(x.display, DefaultRootWindow(x.display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &request);
}

// Makes the request again and again until its answer is there, or the time is up.
template <typename Answered, typename Request>
bool Await(const XWindow& x, const Uint64 deadline, Uint64 nextRequest, Answered answered, Request request) {
    while (!answered()) {
        const Uint64 now = SDL_GetTicks64();
        if (now >= deadline)
            return false;
        if (now >= nextRequest) {
            request();
            nextRequest = now + kAskAgainMs;
        }
        XFlush(x.display);
        SDL_Delay(Uint32(kPollMs));
    }
    return true;
}

std::optional<SDL_Point> InsideOnScreen(const XWindow& x) {
    int left = 0;
    int top = 0;
    Window child = 0;
    if (!XTranslateCoordinates(x.display, x.window, DefaultRootWindow(x.display), 0, 0, &left, &top, &child))
        return std::nullopt;
    return SDL_Point{left, top};
}

// The window manager's outermost frame around the window: the window's ancestor just below the root.
std::optional<Window> OuterFrame(const XWindow& x) {
    Window at = x.window;
    while (true) {
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(x.display, at, &root, &parent, &children, &count))
            return std::nullopt;
        if (children)
            XFree(children);
        if (parent == root)
            return at;
        at = parent;
    }
}

// A window manager places a moved window's frame where the window was asked to go (the conventions'
// north-west gravity), so the frame is asked to lie as far before the place as the window lies inside it.
void MoveInsideTo(const XWindow& x, const SDL_Point place) {
    const std::optional<Window> frame = OuterFrame(x);
    const std::optional<SDL_Point> inside = InsideOnScreen(x);
    XWindowAttributes outer{};
    if (!frame || !inside || !XGetWindowAttributes(x.display, *frame, &outer))
        return;
    XMoveWindow(x.display, x.window, place.x - (inside->x - outer.x), place.y - (inside->y - outer.y));
}

} // namespace

bool WindowManagerRuns(SDL_Window* window) {
    const std::optional<XWindow> x = XWindowOf(window);
    return x && Managed(x->display);
}

bool ShowWindowWithin(SDL_Window* window, const bool fullScreen, const int ms) {
    const std::optional<XWindow> x = XWindowOf(window);
    if (!x || !Managed(x->display)) {
        SDL_ShowWindow(window);
        return true;
    }
    const Uint64 start = SDL_GetTicks64();
    const Uint64 deadline = start + Uint64(ms);
    if (!Await(
            *x, deadline, start, [&] { return Mapped(*x); }, [&] { XMapRaised(x->display, x->window); }))
        return false;
    // Mapped already, so SDL does not wait; for full screen it makes the window resizable and asks the
    // window manager, which is asked again only when it does not answer.
    SDL_ShowWindow(window);
    return Await(
        *x, deadline, start + kAskAgainMs, [&] { return HeldFullScreen(*x) == fullScreen; },
        [&] { AskFullScreen(*x, fullScreen); });
}

void DeliverMissedButtonReleases(SDL_Window* window) {
    const std::optional<XWindow> x = XWindowOf(window);
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int held = 0;
    if (!x || !XQueryPointer(x->display, x->window, &root, &child, &rootX, &rootY, &windowX, &windowY, &held))
        return;
    const Uint32 heldForSdl = SDL_GetMouseState(nullptr, nullptr);
    // SDL numbers the left, middle and right buttons as X does.
    for (unsigned int button = Button1; button <= Button3; ++button) {
        const unsigned int mask = Button1Mask << (button - Button1);
        if ((heldForSdl & SDL_BUTTON(button)) == 0 || (held & mask) != 0)
            continue;
        XEvent release{};
        release.xbutton.type = ButtonRelease;
        release.xbutton.display = x->display;
        release.xbutton.window = x->window;
        release.xbutton.root = root;
        release.xbutton.time = CurrentTime;
        release.xbutton.x = windowX;
        release.xbutton.y = windowY;
        release.xbutton.x_root = rootX;
        release.xbutton.y_root = rootY;
        release.xbutton.state = held | mask;
        release.xbutton.button = button;
        release.xbutton.same_screen = True;
        XSendEvent(x->display, x->window, False, ButtonReleaseMask, &release);
    }
    XFlush(x->display);
}

std::optional<bool> FullScreenByWindowManager(SDL_Window* window) {
    const std::optional<XWindow> x = XWindowOf(window);
    if (!x || !Managed(x->display) || !Mapped(*x))
        return std::nullopt;
    return HeldFullScreen(*x);
}

std::optional<SDL_Point> PlaceOfWindow(SDL_Window* window) {
    const std::optional<XWindow> x = XWindowOf(window);
    if (!x || !Mapped(*x))
        return std::nullopt;
    return InsideOnScreen(*x);
}

void PutWindowAt(SDL_Window* window, const SDL_Point place, const int ms) {
    const std::optional<XWindow> x = XWindowOf(window);
    if (!x || !Managed(x->display)) {
        SDL_SetWindowPosition(window, place.x, place.y);
        return;
    }
    const Uint64 start = SDL_GetTicks64();
    Await(
        *x, start + Uint64(ms), start,
        [&] {
            const std::optional<SDL_Point> inside = InsideOnScreen(*x);
            return inside && inside->x == place.x && inside->y == place.y;
        },
        [&] { MoveInsideTo(*x, place); });
}

void NoteSystemWindowEvent(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == PropertyNotify && x.xproperty.display == presence.display &&
        x.xproperty.window == DefaultRootWindow(presence.display) && x.xproperty.atom == presence.check)
        presence.managed.reset();
}

#else

bool WindowManagerRuns(SDL_Window*) {
    return false;
}

bool ShowWindowWithin(SDL_Window* window, bool, int) {
    SDL_ShowWindow(window);
    return true;
}

void DeliverMissedButtonReleases(SDL_Window*) {}

std::optional<bool> FullScreenByWindowManager(SDL_Window*) {
    return std::nullopt;
}

std::optional<SDL_Point> PlaceOfWindow(SDL_Window*) {
    return std::nullopt;
}

void PutWindowAt(SDL_Window* window, const SDL_Point place, int) {
    SDL_SetWindowPosition(window, place.x, place.y);
}

void NoteSystemWindowEvent(const SDL_Event&) {}

#endif

} // namespace platform
