#pragma once

#include <string>

class TGame;

// The display mode and the window: full screen or the window, where both lie on the desktop, the refresh
// rates, the flip synchronisation and the priorities of each mode.
class TGameWindow {
public:
    // The game is asked for every step its subclasses may replace, the settings file among them.
    explicit TGameWindow(TGame& game);
    TGameWindow(const TGameWindow&) = delete;
    TGameWindow& operator=(const TGameWindow&) = delete;

    // Opens the display: full screen when FullScreen is set and a mode serves (else the window, and full
    // screen is refused from then on), or the 800 x 600 window. Failures that leave no display are fatal.
    int GraphicsCreate();
    int GetActiveWindowSafe() const;
    // Asks for the priorities of the mode in force; this system has none to give.
    int SetPriority() const;
    // Between window and full screen; nothing while ForceWindowedMode holds the window. Saves the setting.
    // A switch that the window manager does not show in time is given up: the mode before comes back.
    int ToggleFullScreen();
    // Takes up the mode a window manager put the window in on its own (its key binding) as the player's
    // switch, so that the picture, the setting and the Options follow it.
    int FollowWindowManager();
    int ToggleVSync();
    // Reopens the display when the driver choice changes: 1 then, else 0.
    int SetDriver(int driver);
    int SetWindowCoords();
    // ClientX and ClientY: where the logical screen's top-left lies on the desktop.
    int SetClientCoords();
    // The page flip waits for the vertical blank exactly when VSync is set.
    int SetFlipSync() const;

    int FullScreen = 1;
    int ForceWindowedMode = 0; // no full-screen mode could be opened, so full screen is refused
    int Hertz = 60;            // refresh rate asked for in full screen
    int Depth = 0;
    int DesktopRefreshRate = 0;
    int GameRefreshRate = 0;
    int LastFlipSync = 0; // the flip synchronisation in force before fast mode
    int WindowHandle = 0;
    int WindowX = 0;
    int WindowY = 0;
    int ClientX = 0; // origin of the window's drawing area
    int ClientY = 0;
    int VSync = 1;
    int Driver = 0; // graphics driver choice
    std::string DirectXVersion;
    int DesktopWidth = 0;
    int DesktopHeight = 0;
    int FullScreenProcess = 0; // process and thread priorities in full screen and in a window
    int FullScreenThread = 0;
    int WindowedProcess = 0;
    int WindowedThread = 0;
    int FirstTime = 1; // the display has not been opened yet

private:
    // Opens the display in the mode FullScreen names, the window's closing first.
    void SwitchMode();

    TGame& game_;
};
