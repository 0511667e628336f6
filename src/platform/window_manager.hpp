#pragma once

#include <optional>

struct SDL_Window;
struct SDL_Point;
union SDL_Event;

namespace platform {

// The game's window under a window manager, which answers a request to show a window or to fill the
// screen when it likes, or not at all; SDL waits for the answer without end.

// Whether a window manager that follows the desktop conventions runs on the window's X server. The server
// is asked once, and again only after the root window said that its record of one changed.
bool WindowManagerRuns(SDL_Window* window);

// Takes up the system's window events that the question above listens for.
void NoteSystemWindowEvent(const SDL_Event& event);

// Shows the window in the given mode and waits until it is on the screen and a window manager holds it in
// that mode, asking again now and then (a request that crosses the window's last withdrawal is lost to
// some window managers), no longer than `ms`. False when that did not come in time; the window may
// still come later. Without a window manager, or off X11, SDL alone shows the window.
bool ShowWindowWithin(SDL_Window* window, bool fullScreen, int ms);

// Gives SDL the release of each mouse button it still holds down that the pointer has let go: a button
// released while the window was hidden for a switch never reaches the window, and SDL then drops the
// next press of that button as no change. Off X11 nothing.
void DeliverMissedButtonReleases(SDL_Window* window);

// Whether the window manager holds the window in full screen, as it records on the window; empty where
// no window manager runs.
std::optional<bool> FullScreenByWindowManager(SDL_Window* window);

// Where the inside of the shown window lies on the screen, as the X server has it; empty off X11 or while
// the window is not shown.
std::optional<SDL_Point> PlaceOfWindow(SDL_Window* window);

// Puts the inside of the shown window at `place`, asking the window manager again now and then, until it
// lies there, no longer than `ms`: where a window manager puts a window it maps depends on whether it knew
// its frame at the time. Off X11, or with no window manager, SDL alone moves it.
void PutWindowAt(SDL_Window* window, SDL_Point place, int ms);

} // namespace platform
