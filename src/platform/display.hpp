#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The game's window: windowed 800 x 600, or the desktop full screen with the logical screen scaled and
// letterboxed. Switching between the two keeps the window's one OpenGL context, so every image survives.

struct GraphicsMode {
    int width = 0;
    int height = 0;
    int depth = 0; // bits per pixel; 32 for every four-byte format
    int hertz = 0;
};

// Where the logical screen lies in a drawing area of the given size: its top-left corner and the scale
// that fits it whole, centred, with bars on the long sides.
struct Letterbox {
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
};
Letterbox FitLogicalScreen(int width, int height);

struct WindowSize {
    int width = 0;
    int height = 0;
};
// The size of a window for a picture of width x height on a desktop whose free room is roomWidth x
// roomHeight: the picture's own, or where the room is smaller, scaled down whole with its proportions.
// A room of no size leaves the picture's own.
WindowSize FitWindow(int width, int height, int roomWidth, int roomHeight);

// Empty when a display that shows the game's window can be had; else why none can, for the player
// ("no display could be opened (DISPLAY is not set)", with SDL's own reason where a display was named, or a
// colour depth the game cannot draw in). A driver that shows nothing counts only when SDL_VIDEODRIVER
// names it.
std::string DisplayProblem();

// The desktop's modes; empty when there is no video.
std::vector<GraphicsMode> GraphicsModes();
// Full screen scales the logical screen onto the desktop, up or down, so a mode of any size at this depth
// serves.
bool GraphicsModeExists(int width, int height, int depth);

// Depth 0 opens a window of width x height; any other depth the desktop full screen. An open display is
// closed first. The first opening makes the chosen drawing backend current; polled input is switched on.
// False when nothing could be opened; then standard error and DisplayFailure say why.
bool OpenDisplay(int width, int height, int depth, int hertz);
// Why the last opening failed, SDL's own words included; empty after one that served.
std::string DisplayFailure();
// Hides the window; its context and textures stay for the next opening.
void CloseDisplay();
bool DisplayOpen();
bool DisplayFullScreen();
// Whether the window of the open display is on the screen in its mode; an opening gives up waiting for a
// window manager that does not show it, and the window may come later or never.
bool DisplayShown();
// The mode a window manager put the shown window in on its own (its key binding, a pager), when it is not
// the display's; read a few times a second at most, empty in between.
std::optional<bool> FullScreenAskedByWindowManager();
// The end of the run: the headless backend returns and the window and its context go. Video itself
// stays, so a display opened after this one needs no new connection.
void ShutdownDisplay();

// Held off, the screensaver and the display's power saving wait; else they run as the desktop sets them.
// Kept while there is no window and taken up when it is made.
void HoldOffScreenSaver(bool held);
bool ScreenSaverHeldOff();

// Publishes the window and the letterbox for the pointer and the event pump; the flip calls it.
void RefreshWindowLink();

} // namespace platform
