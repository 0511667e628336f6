#include "platform/alert_keys.hpp"

#include "platform/window_link.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

#include <array>
#include <utility>

namespace platform {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

// The keys SDL's box answers to.
constexpr std::array<std::pair<KeySym, SDL_Scancode>, 3> kAnsweringKeys{{
    {XK_Return, SDL_SCANCODE_RETURN},
    {XK_KP_Enter, SDL_SCANCODE_KP_ENTER},
    {XK_Escape, SDL_SCANCODE_ESCAPE},
}};

// The box had the keyboard, so the game's own view of it knows nothing of these keys: the X server's does.
void HoldAnsweringKeysDown(SDL_Window* const window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    Display* const display = info.info.x11.display;
    std::array<char, 32> keys{};
    XQueryKeymap(display, keys.data());
    for (const auto& [symbol, scancode] : kAnsweringKeys) {
        const KeyCode code = XKeysymToKeycode(display, symbol);
        if (code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0) {
            GameAlertKeys().Hold(scancode);
        }
    }
}

#else

void HoldAnsweringKeysDown(SDL_Window*) {}

#endif

} // namespace

void AlertKeys::Hold(const SDL_Scancode key) {
    held.insert(key);
}

bool AlertKeys::Passes(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) {
        return true;
    }
    const auto found = held.find(event.key.keysym.scancode);
    if (found == held.end()) {
        return true;
    }
    if (event.type == SDL_KEYUP) {
        held.erase(found);
    }
    return false;
}

AlertKeys& GameAlertKeys() {
    static AlertKeys keys;
    return keys;
}

void ForgetInputMeantForAlert() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        return;
    }
    SDL_PumpEvents();
    // The let-go of a key or a button the game saw go down still counts: only what starts an action goes.
    for (const Uint32 type :
         {SDL_KEYDOWN, SDL_TEXTEDITING, SDL_TEXTINPUT, SDL_MOUSEBUTTONDOWN, SDL_MOUSEWHEEL}) {
        SDL_FlushEvent(type);
    }
    HoldAnsweringKeysDown(CurrentWindowLink().window);
}

} // namespace platform
