/*
 * Opens the display and moves it between full screen and a window. FullScreen holds the mode
 * wanted: callers set it, GraphicsCreate reads it and puts it back to 0 when no full-screen mode
 * opens. A mode or driver change sets its field, reopens the display through GraphicsCreate, and
 * then restores the mouse, saves the settings and resets the scheduler, in that order. The first
 * opening also records the desktop size, which the window coordinates depend on later. Progress
 * codes are set along the way, so that a failure can be placed.
 */
#include "shell/game_window.hpp"

#include "common/drawing.hpp"
#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "common/input.hpp"
#include "common/progress_code.hpp"
#include "common/screen_size.hpp"
#include "common/window.hpp"
#include "platform/window_icon.hpp"
#include "shell/display_device.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game.hpp"
#include "shell/mouse_pointer.hpp"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace {

// The refresh rate asked for a window, whatever the desktop runs at.
constexpr int kWindowRefreshRate = 60;
// The window shows the picture the desktop's menus show for the game.
constexpr const char* kWindowIcon = "data/graphics/windowicon.png";
// Full screen, where the logical screen is scaled onto the desktop, is tried at these depths in turn, each
// under its own progress code.
constexpr std::array<std::pair<int, int>, 3> kFullScreenDepths{{{32, 114}, {24, 115}, {16, 116}}};

// Callers count on not coming back: after its failure branch OpenWindow goes straight on to use
// the window.
[[noreturn]] void Fatal(const std::string& message) {
    ccRunTimeError(message, 1);
    ccEndProgram();
}

// A full screen that cannot be had leaves the game in a window; the error log keeps why.
bool OpenFullScreen(TGameWindow& window, TDisplayDevice& display) {
    std::string failure;
    for (const auto& [depth, code] : kFullScreenDepths) {
        DebugInt() = code;
        if (!display.GraphicsModeExists(ScreenWidth, ScreenHeight, depth)) {
            continue;
        }
        const bool opened = display.OpenDisplay(ScreenWidth, ScreenHeight, depth, window.Hertz);
        // Set before the result is looked at, so a failed attempt leaves its depth here until
        // OpenWindow sets 0.
        window.Depth = depth;
        if (opened) {
            return true;
        }
        failure = display.DisplayFailure();
    }
    if (!failure.empty()) {
        ccErrorLog("Cannot open full screen: " + failure);
    }
    return false;
}

void OpenWindow(TGame& game, TGameWindow& window, TDisplayDevice& display) {
    DebugInt() = 118;
    const bool opened = display.OpenDisplay(ScreenWidth, ScreenHeight, 0, window.DesktopRefreshRate);
    window.Depth = 0;
    if (!opened) {
        DebugInt() = 11801;
        const std::string failure = display.DisplayFailure();
        Fatal("Cannot create Windowed Mode at " + std::to_string(ScreenWidth) + "x" +
              std::to_string(ScreenHeight) + " " + std::to_string(window.DesktopRefreshRate) + "Hz" +
              (failure.empty() ? "" : ": " + failure));
    }
    DebugInt() = 119;
    window.WindowHandle = display.KeyWindow();
    DebugInt() = 130;
    // Centring moves the window, so it has to come before the coordinates are read; the other way
    // round, WindowX and ClientX would describe the old place.
    ccCentreWindowHandle(window.WindowHandle);
    DebugInt() = 131;
    game.SetWindowCoords();
    game.SetClientCoords();
    DebugInt() = 132;
    ccEnableMinimize(window.WindowHandle);
}

// The full reset, history included, belongs to a change of mode; the VSync and driver changes call
// Init alone and keep the history.
void ResetScheduler(TGame& game) {
    game.Screens.FixedRateLogic->Init();
    game.Screens.FixedRateLogic->HistoryClear();
}

} // namespace

TGameWindow::TGameWindow(TGame& game) : game_(game) {}

int TGameWindow::GraphicsCreate() {
    TDisplayDevice& display = GameDisplay();
    platform::UseWindowIcon(game_.Folders.DataPrefix + kWindowIcon);
    DebugInt() = 100;
    if (display.GraphicsModes().empty()) {
        Fatal("No 3D Hardware Found (could not count graphics modes.)");
    }
    DebugInt() = 10901;
    if (!display.OpenGLAvailable()) {
        DebugInt() = 111;
        Fatal("No DirectX or OpenGL 3D Drivers Found!");
    }
    DebugInt() = 10902;
    Driver = 1;
    DebugInt() = 110;
    game_.IniUpdate(0);
    // Runs for the first opening only. The desktop is measured before any display is opened, and
    // later calls keep that size.
    if (FirstTime != 0) {
        DebugInt() = 112;
        FirstTime = 0;
        DesktopRefreshRate = kWindowRefreshRate;
        const platform::DesktopPoint desktop = display.DesktopSize();
        DesktopWidth = desktop.x;
        DesktopHeight = desktop.y;
        if (FullScreen != 0) {
            display.OpenDisplay(10, 10, 0, kWindowRefreshRate);
            display.CloseDisplay();
        }
    }
    // Clearing FullScreen sends the test below to OpenWindow, and ForceWindowedMode makes
    // ToggleFullScreen refuse the next wish for full screen.
    if (FullScreen != 0 && !OpenFullScreen(*this, display)) {
        DebugInt() = 117;
        ForceWindowedMode = 1;
        FullScreen = 0;
    }
    if (FullScreen != 0) {
        DebugInt() = 133;
        WindowHandle = 0;
    } else {
        OpenWindow(game_, *this, display);
    }
    DebugInt() = 134;
    ccDisablePolledInput();
    DebugInt() = 135;
    // Comes after the fallback to a window, so the priorities fit the mode that was obtained, not
    // the one asked for.
    SetPriority();
    GameRefreshRate = -1;
    DebugInt() = 136;
    DebugInt() = 138;
    ccSetIcon(ccAppFileNonDebug(), WindowHandle);
    DebugInt() = 139;
    return 0;
}

int TGameWindow::GetActiveWindowSafe() const {
    return 0;
}

int TGameWindow::SetPriority() const {
    if (FullScreen != 0) {
        ccSetPriority(FullScreenProcess, FullScreenThread);
    } else {
        ccSetPriority(WindowedProcess, WindowedThread);
    }
    return 0;
}

int TGameWindow::ToggleFullScreen() {
    TDisplayDevice& display = GameDisplay();
    // Kept for the way back, since FullScreen is changed before it is known whether the new mode
    // appears.
    const int before = FullScreen;
    if (FullScreen != 0) {
        FullScreen = 0;
    } else {
        // Only the way to full screen can be refused. The refusal returns before the buttons, the
        // settings or the scheduler are touched.
        if (ForceWindowedMode != 0) {
            return 0;
        }
        FullScreen = 1;
        display.HidePointer();
    }
    game_.Screens.Mouse->ClearButtons();
    SwitchMode();
    if (!display.DisplayShown()) {
        // A window manager that does not answer in time leaves the game in the mode it had; it may show
        // that again, or the window may come later.
        ccErrorLog(std::string("The switch to ") + (FullScreen != 0 ? "full screen" : "a window") +
                   " was given up: the window manager did not show the window in time.");
        // Put back only after the log line, which names the mode given up. Starting in a window,
        // FullScreen goes from 0 to 1 and back to 0, and the second SwitchMode opens the window
        // again.
        FullScreen = before;
        SwitchMode();
    }
    game_.RestoreMouseCoords();
    // Saved after a possible way back, so the file gets the mode in force and not a switch that
    // was given up.
    game_.IniUpdate(1);
    ResetScheduler(game_);
    return 0;
}

void TGameWindow::SwitchMode() {
    // The way to a window closes the display and lets the events of that closing through before
    // the new one opens; the way to full screen opens over the display that is there.
    if (FullScreen == 0) {
        GameDisplay().CloseDisplay();
        GameDisplay().ProcessEvents();
    }
    GraphicsCreate();
}

int TGameWindow::FollowWindowManager() {
    const std::optional<bool> asked = GameDisplay().FullScreenAskedByWindowManager();
    // No answer, or one that matches the present mode, changes nothing. Asked true with FullScreen
    // at 0 toggles; asked true with FullScreen at 1 does not.
    if (asked && *asked != (FullScreen != 0)) {
        ToggleFullScreen();
    }
    return 0;
}

int TGameWindow::ToggleVSync() {
    // The result is exactly 0 or 1, which matters because SetFlipSync compares with 1. It has to
    // be set before both calls below, which use it.
    VSync = VSync != 0 ? 0 : 1;
    game_.IniUpdate(1);
    game_.SetFlipSync();
    game_.Screens.FixedRateLogic->Init();
    return 0;
}

int TGameWindow::SetDriver(const int driver) {
    if (driver == Driver) {
        return 0;
    }
    Driver = driver;
    GameDisplay().CloseDisplay();
    GraphicsCreate();
    game_.RestoreMouseCoords();
    game_.IniUpdate(1);
    game_.Screens.FixedRateLogic->Init();
    ccFlushAll();
    return 1;
}

int TGameWindow::SetWindowCoords() {
    const platform::DesktopPoint origin = GameDisplay().WindowOrigin(WindowHandle);
    WindowX = origin.x;
    // Only a window's y is converted, against the desktop's height; in full screen it is taken as
    // it comes.
    WindowY = FullScreen == 0 ? ccFixMacWindowY(origin.y, DesktopHeight) : origin.y;
    return 0;
}

int TGameWindow::SetClientCoords() {
    const platform::DesktopPoint origin = GameDisplay().WindowOrigin(WindowHandle);
    ClientX = origin.x;
    // Unlike WindowY, this is converted in both modes, with the logical screen's height standing
    // in for the desktop's in full screen.
    ClientY = ccFixMacWindowY(origin.y, FullScreen == 0 ? DesktopHeight : ScreenHeight);
    return 0;
}

int TGameWindow::SetFlipSync() const {
    ccFlipSync() = VSync == 1 ? 1 : 0;
    return 0;
}
