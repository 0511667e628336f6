#include "platform/screen_saver.hpp"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dbus/dbus.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#endif

#include <cstdint>
#include <optional>

namespace platform {

namespace {

constexpr const char* kService = "org.freedesktop.ScreenSaver";
constexpr const char* kObject = "/org/freedesktop/ScreenSaver";
// The names a desktop lists among the programs that hold its screensaver off.
constexpr const char* kApplication = "Glassfall";
constexpr const char* kReason = "Playing a level";
// A service that does not answer within this time is taken for none: the game waits for it in its loop.
constexpr int kServiceWaitMs = 500;

enum class Hold { Nothing, Service, XExtension };

struct ScreenSaverState {
    bool held = false;
    Hold way = Hold::Nothing;
    bool busTried = false;
    DBusConnection* bus = nullptr; // private, so that SDL's own use of the session bus is not disturbed
    std::uint32_t cookie = 0;      // the service's name for the hold, to release it by
#if defined(SDL_VIDEO_DRIVER_X11)
    // The connection the extension's hold was made on: the server counts holds for each client.
    Display* xDisplay = nullptr;
#endif
};

ScreenSaverState saver;

DBusConnection* SessionBus() {
    if (saver.busTried)
        return saver.bus;
    saver.busTried = true;
    DBusError error;
    dbus_error_init(&error);
    saver.bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    dbus_error_free(&error);
    // A session bus that goes away must not take the game with it.
    if (saver.bus)
        dbus_connection_set_exit_on_disconnect(saver.bus, FALSE);
    return saver.bus;
}

std::optional<std::uint32_t> InhibitByService() {
    DBusConnection* const bus = SessionBus();
    if (!bus)
        return std::nullopt;
    DBusMessage* const call = dbus_message_new_method_call(kService, kObject, kService, "Inhibit");
    if (!call)
        return std::nullopt;
    const char* application = kApplication;
    const char* reason = kReason;
    dbus_message_append_args(call, DBUS_TYPE_STRING, &application, DBUS_TYPE_STRING, &reason,
                             DBUS_TYPE_INVALID);
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* const reply = dbus_connection_send_with_reply_and_block(bus, call, kServiceWaitMs, &error);
    dbus_message_unref(call);
    dbus_uint32_t cookie = 0;
    const bool answered =
        reply && dbus_message_get_args(reply, &error, DBUS_TYPE_UINT32, &cookie, DBUS_TYPE_INVALID);
    if (reply)
        dbus_message_unref(reply);
    dbus_error_free(&error);
    return answered ? std::optional<std::uint32_t>(cookie) : std::nullopt;
}

void UnInhibitByService() {
    DBusMessage* const call = dbus_message_new_method_call(kService, kObject, kService, "UnInhibit");
    if (!call)
        return;
    const dbus_uint32_t cookie = saver.cookie;
    dbus_message_append_args(call, DBUS_TYPE_UINT32, &cookie, DBUS_TYPE_INVALID);
    // The answer tells nothing the game could act on; it is not waited for.
    dbus_message_set_no_reply(call, TRUE);
    dbus_connection_send(saver.bus, call, nullptr);
    dbus_connection_flush(saver.bus);
    dbus_message_unref(call);
}

#if defined(SDL_VIDEO_DRIVER_X11)

Display* XDisplayOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    return info.info.x11.display;
}

// Suspending came with version 1.1 of the extension.
bool CanSuspend(Display* display) {
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    return XScreenSaverQueryExtension(display, &event, &error) &&
           XScreenSaverQueryVersion(display, &major, &minor) && (major > 1 || (major == 1 && minor >= 1));
}

bool SuspendByXExtension(SDL_Window* window) {
    Display* const display = XDisplayOf(window);
    if (!display || !CanSuspend(display))
        return false;
    XScreenSaverSuspend(display, True);
    XFlush(display);
    saver.xDisplay = display;
    return true;
}

void ResumeByXExtension() {
    XScreenSaverSuspend(saver.xDisplay, False);
    XFlush(saver.xDisplay);
}

#else

bool SuspendByXExtension(SDL_Window*) {
    return false;
}

void ResumeByXExtension() {}

#endif

Hold Take(SDL_Window* window) {
    if (const std::optional<std::uint32_t> cookie = InhibitByService()) {
        saver.cookie = *cookie;
        return Hold::Service;
    }
    return SuspendByXExtension(window) ? Hold::XExtension : Hold::Nothing;
}

void Release() {
    if (saver.way == Hold::Service)
        UnInhibitByService();
    else if (saver.way == Hold::XExtension)
        ResumeByXExtension();
    saver.way = Hold::Nothing;
}

} // namespace

void HoldScreenSaver(SDL_Window* window, const bool held) {
    if (held == saver.held)
        return;
    saver.held = held;
    if (held)
        saver.way = Take(window);
    else
        Release();
}

} // namespace platform
