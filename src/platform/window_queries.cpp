#include "platform/window_queries.hpp"

#include "platform/logical_screen.hpp"

#include <SDL2/SDL.h>

#include <cstring>

namespace platform {

namespace {

SDL_Window* GameWindow() {
    return CurrentWindowLink().window;
}

DesktopPoint WindowTopLeft(SDL_Window* const window) {
    DesktopPoint topLeft;
    SDL_GetWindowPosition(window, &topLeft.x, &topLeft.y);
    return topLeft;
}

bool OnWayland() {
    const char* const driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "wayland") == 0;
}

bool FullScreen(SDL_Window* const window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Over the window, or in full screen where it cannot leave it, SDL knows the pointer exactly. Off a window
// the global position minus the window's gives it; Wayland tells a program nothing about the desktop, so
// there the last position seen in the window serves.
DesktopPoint PointerInWindow(SDL_Window* const window) {
    DesktopPoint pointer;
    if (SDL_GetMouseFocus() == window || FullScreen(window) || OnWayland()) {
        SDL_GetMouseState(&pointer.x, &pointer.y);
        return pointer;
    }
    SDL_GetGlobalMouseState(&pointer.x, &pointer.y);
    const DesktopPoint topLeft = WindowTopLeft(window);
    return {pointer.x - topLeft.x, pointer.y - topLeft.y};
}

} // namespace

// The game takes the desktop height H, a window origin (ox, oy) and a cursor (cx, cy), all y upwards.
// It finds the picture's top-left as ClientX = ox and ClientY = R - (oy + 600), with R = H in a window
// and R = 600 in full screen, and then the pointer as x = cx - ClientX, y = (H - cy) - ClientY.
// With the window's top-left (wx, wy) counted downwards, oy = H - wy - 600 (a window) or oy = -wy (full
// screen) give ClientX = wx and ClientY = wy in both modes; a cursor at (wx + lx, H - (wy + ly)) then
// gives exactly the logical position (lx, ly), whatever the letterbox, because lx, ly went through it.
DesktopPoint CursorFromLogical(const LogicalPoint logical, const DesktopPoint windowTopLeft,
                               const int desktopHeight) {
    return {windowTopLeft.x + logical.x, desktopHeight - (windowTopLeft.y + logical.y)};
}

DesktopPoint OriginOfWindow(const DesktopPoint windowTopLeft, const int desktopHeight,
                            const bool fullScreen) {
    const int y = fullScreen ? -windowTopLeft.y : desktopHeight - windowTopLeft.y - kLogicalHeight;
    return {windowTopLeft.x, y};
}

int KeyWindow() {
    SDL_Window* const window = GameWindow();
    if (window == nullptr || SDL_GetKeyboardFocus() != window) {
        return 0;
    }
    return int(SDL_GetWindowID(window));
}

// The first display stands for the desktop; what matters is that every query uses the same height.
DesktopPoint DesktopSize() {
    SDL_DisplayMode mode;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        return {kLogicalWidth, kLogicalHeight};
    }
    return {mode.w, mode.h};
}

DesktopPoint WindowOrigin(int /*windowHandle*/) {
    SDL_Window* const window = GameWindow();
    if (window == nullptr) {
        return {};
    }
    return OriginOfWindow(WindowTopLeft(window), DesktopSize().y, FullScreen(window));
}

std::optional<DesktopPoint> CursorPosition() {
    SDL_Window* const window = GameWindow();
    if (window == nullptr) {
        return std::nullopt;
    }
    const DesktopPoint inWindow = PointerInWindow(window);
    const LogicalPoint logical = WindowToLogical(float(inWindow.x), float(inWindow.y));
    return CursorFromLogical(logical, WindowTopLeft(window), DesktopSize().y);
}

} // namespace platform
