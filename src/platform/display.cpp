#include "platform/display.hpp"

#include "platform/cpu_backend.hpp"
#include "platform/draw.hpp"
#include "platform/gl_backend.hpp"
#include "platform/polled_input.hpp"
#include "platform/renderer_choice.hpp"
#include "platform/screen_saver.hpp"
#include "platform/unmanaged_full_screen.hpp"
#include "platform/window_icon.hpp"
#include "platform/window_link.hpp"
#include "platform/window_manager.hpp"
#include "platform/x_handlers.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace platform {

namespace {

struct DisplayState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
    bool open = false;
    bool fullScreen = false;
    bool screenSaverHeldOff = false;
    std::string failure;                 // why the last opening failed
    bool shown = false;                  // the window manager showed the window of the last opening in time
    Uint64 nextWindowManagerCheck = 0;   // when the window manager's own full-screen state is read again
    std::optional<SDL_Rect> windowPlace; // where the window lay, and its size, when last closed as one
};

// How long a switch may wait for the window manager before it is given up: many times what a window
// manager at work takes, and still short for a player.
constexpr int kWindowManagerWaitMs = 2000;
// How often the window manager's own full-screen state is read: a round trip to the X server.
constexpr Uint64 kWindowManagerCheckMs = 250;

DisplayState display;

// Fewer bits a pixel than this the drawing backends cannot show.
constexpr int kLeastDepth = 16;

bool Named(const char* value) {
    return value != nullptr && value[0] != '\0';
}

// With no display to reach, SDL falls back to a driver that shows nothing, and the game would run on
// unseen; such a driver serves only when the user named it.
bool ShowsWindows(const char* driver) {
    if (Named(std::getenv("SDL_VIDEODRIVER")))
        return true;
    return driver != nullptr && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// Says on standard error why the display could not be opened, keeps it for DisplayFailure and fails.
bool Fail(const std::string& why) {
    display.failure = why;
    std::fprintf(stderr, "Glassfall: %s\n", why.c_str());
    return false;
}

std::string SdlError() {
    const char* const error = SDL_GetError();
    return Named(error) ? error : "SDL gave no reason";
}

// Video starts once and stays until the process ends: an X server whose last client leaves resets itself
// and drops every connection that reaches it meanwhile, so a game that let its connection go between two
// openings would now and then find no display at all.
bool StartVideo() {
    if (display.videoStarted)
        return true;
    InstallXHandlers();
    // The game holds the screensaver off itself, only while a level is played: SDL's own hold, taken as
    // video starts, would last the whole run on an X server with no screensaver service.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, "Glassfall");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return Fail("video could not be started: " + SdlError());
    const char* const driver = SDL_GetCurrentVideoDriver();
    if (!ShowsWindows(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail(std::string("video started only on SDL's \"") + (driver ? driver : "") +
                    "\" driver, which shows nothing");
    }
    // Each X event SDL reads comes as a system window event as well, even one it holds back, as a change of
    // focus: the event pump's gate sees from them that SDL read something.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    display.videoStarted = true;
    return true;
}

// The drawing backends need the desktop at 16 bits a pixel or more; SDL knows no pixel format at all for
// a display of indexed colours.
std::string DepthProblem() {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0)
        return {};
    const int depth = int(SDL_BITSPERPIXEL(mode.format));
    if (mode.format != SDL_PIXELFORMAT_UNKNOWN && depth >= kLeastDepth)
        return {};
    const std::string named = depth > 0 ? " (" + std::to_string(depth) + " bits a pixel)" : "";
    return "the display's colour depth" + named + " is not supported; the game needs " +
           std::to_string(kLeastDepth) + " bits a pixel or more";
}

std::string DisplayVariable(const char* name) {
    const char* const value = std::getenv(name);
    return Named(value) ? std::string(name) + " is \"" + value + "\"" : std::string();
}

void DestroyWindow() {
    if (display.context)
        SDL_GL_DeleteContext(display.context);
    if (display.window)
        SDL_DestroyWindow(display.window);
    display.context = nullptr;
    display.window = nullptr;
}

bool CreateOpenGlWindow(int width, int height) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    display.window =
        SDL_CreateWindow("Glassfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (display.window)
        display.context = SDL_GL_CreateContext(display.window);
    if (!display.context || SDL_GL_MakeCurrent(display.window, display.context) != 0) {
        std::fprintf(stderr, "Glassfall: no OpenGL window: %s\n", SDL_GetError());
        DestroyWindow();
        return false;
    }
    try {
        SetDrawBackend(std::make_unique<GlBackend>(display.window));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Glassfall: %s\n", error.what());
        DestroyWindow();
        return false;
    }
    return true;
}

bool CreateCpuWindow(int width, int height) {
    // The window's surface must stay in memory: through an accelerated renderer it would load OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    display.window = SDL_CreateWindow("Glassfall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!display.window)
        return Fail("no window could be made: " + SdlError());
    SetDrawBackend(std::make_unique<CpuBackend>(display.window));
    return true;
}

bool CreateWindow(int width, int height) {
    return (ChooseRenderer() == Renderer::OpenGl && CreateOpenGlWindow(width, height)) ||
           CreateCpuWindow(width, height);
}

// A window comes back where it was, not where a window manager would put it anew. A window the window
// manager has just put in full screen itself no longer lies where the player left it.
void KeepWindowPlace() {
    if (display.fullScreen || !display.shown || FullScreenByWindowManager(display.window).value_or(false))
        return;
    const std::optional<SDL_Point> place = PlaceOfWindow(display.window);
    if (!place)
        return;
    SDL_Rect kept{place->x, place->y, 0, 0};
    SDL_GetWindowSize(display.window, &kept.w, &kept.h);
    display.windowPlace = kept;
}

int ModeDepth(Uint32 format) {
    return SDL_BYTESPERPIXEL(format) == 4 ? 32 : int(SDL_BITSPERPIXEL(format));
}

} // namespace

Letterbox FitLogicalScreen(int width, int height) {
    if (width <= 0 || height <= 0)
        return {};
    const float scale = std::min(float(width) / float(kLogicalWidth), float(height) / float(kLogicalHeight));
    return {(float(width) - float(kLogicalWidth) * scale) * 0.5f,
            (float(height) - float(kLogicalHeight) * scale) * 0.5f, scale};
}

WindowSize FitWindow(int width, int height, int roomWidth, int roomHeight) {
    if (roomWidth <= 0 || roomHeight <= 0 || (width <= roomWidth && height <= roomHeight))
        return {width, height};
    const double scale = std::min(double(roomWidth) / width, double(roomHeight) / height);
    return {std::max(1, int(width * scale)), std::max(1, int(height * scale))};
}

std::string DisplayProblem() {
    if (StartVideo())
        return DepthProblem();
    std::string variable = DisplayVariable("DISPLAY");
    if (variable.empty())
        variable = DisplayVariable("WAYLAND_DISPLAY");
    // Without a display named the reason is plain; with one, what SDL met there tells it.
    if (variable.empty())
        return "no display could be opened (DISPLAY is not set)";
    return "no display could be opened (" + variable + "): " + display.failure;
}

std::vector<GraphicsMode> GraphicsModes() {
    std::vector<GraphicsMode> modes;
    if (!StartVideo())
        return modes;
    const int count = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(0, i, &mode) == 0)
            modes.push_back({mode.w, mode.h, ModeDepth(mode.format), mode.refresh_rate});
    }
    return modes;
}

bool GraphicsModeExists(int, int, int depth) {
    const std::vector<GraphicsMode> modes = GraphicsModes();
    return std::any_of(modes.begin(), modes.end(),
                       [&](const GraphicsMode& mode) { return mode.depth == depth; });
}

bool OpenDisplay(int width, int height, int depth, int) {
    CloseDisplay();
    display.failure.clear();
    if (width < 1 || height < 1)
        return Fail("no display of " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    if (!StartVideo())
        return false;
    if (const std::string problem = DepthProblem(); !problem.empty())
        return Fail(problem);
    if (!display.window) {
        if (!CreateWindow(width, height))
            return false;
        ShowWindowIcon(display.window);
        HoldScreenSaver(display.window, display.screenSaverHeldOff);
    }
    const bool fullScreen = depth != 0;
    if (SDL_SetWindowFullscreen(display.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return Fail(std::string("the window could not be switched to ") +
                    (fullScreen ? "full screen: " : "a window: ") + SdlError());
    if (!fullScreen) {
        // On a desktop smaller than the window the picture is scaled down, never cut off.
        SDL_Rect room{};
        SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(display.window)), &room);
        const WindowSize size = FitWindow(width, height, room.w, room.h);
        SDL_SetWindowSize(display.window, size.width, size.height);
        // A window of another size (the start's small one) is placed anew.
        if (display.windowPlace &&
            (display.windowPlace->w != size.width || display.windowPlace->h != size.height))
            display.windowPlace.reset();
        const SDL_Rect place =
            display.windowPlace.value_or(SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 0, 0});
        SDL_SetWindowPosition(display.window, place.x, place.y);
    }
    display.shown = ShowWindowWithin(display.window, fullScreen, kWindowManagerWaitMs);
    if (display.shown && !fullScreen && display.windowPlace)
        PutWindowAt(display.window, {display.windowPlace->x, display.windowPlace->y}, kWindowManagerWaitMs);
    if (!display.shown)
        std::fprintf(stderr, "Glassfall: the window manager did not show the window %s within %d ms\n",
                     fullScreen ? "in full screen" : "in a window", kWindowManagerWaitMs);
    if (fullScreen)
        CoverDisplayWhereUnmanaged(display.window);
    DeliverMissedButtonReleases(display.window);
    display.open = true;
    display.fullScreen = fullScreen;
    RefreshWindowLink();
    // A fresh display starts with polled input on, as the blocking loops that follow an opening expect;
    // the shell switches it off once its own event pump takes over.
    EnablePolledInput();
    return true;
}

void CloseDisplay() {
    if (!display.open)
        return;
    KeepWindowPlace();
    SDL_SetWindowFullscreen(display.window, 0);
    SDL_HideWindow(display.window);
    display.open = false;
    display.fullScreen = false;
    RefreshWindowLink();
}

void HoldOffScreenSaver(const bool held) {
    display.screenSaverHeldOff = held;
    if (display.window)
        HoldScreenSaver(display.window, held);
}

bool ScreenSaverHeldOff() {
    return display.screenSaverHeldOff;
}

bool DisplayOpen() {
    return display.open;
}
bool DisplayFullScreen() {
    return display.fullScreen;
}
bool DisplayShown() {
    return display.open && display.shown;
}

std::optional<bool> FullScreenAskedByWindowManager() {
    const Uint64 now = SDL_GetTicks64();
    if (!DisplayShown() || now < display.nextWindowManagerCheck)
        return std::nullopt;
    display.nextWindowManagerCheck = now + kWindowManagerCheckMs;
    const std::optional<bool> held = FullScreenByWindowManager(display.window);
    return held && *held != display.fullScreen ? held : std::nullopt;
}

void ShutdownDisplay() {
    CloseDisplay();
    // The backend's textures and target belong to the context, which must still be current.
    SetDrawBackend(nullptr);
    DestroyWindow();
}

std::string DisplayFailure() {
    return display.failure;
}

void RefreshWindowLink() {
    if (!display.open) {
        SetWindowLink({});
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(display.window, &width, &height);
    const Letterbox box = FitLogicalScreen(width, height);
    SetWindowLink({display.window, box.x, box.y, box.scale});
}

} // namespace platform
