#pragma once

#include "platform/window_link.hpp"

#include <optional>

namespace platform {

// A point or size on the desktop, in the game's desktop convention: y counted upwards from the bottom.
struct DesktopPoint {
    int x = 0;
    int y = 0;
};

// The game's window as a handle when it has the input focus, else 0.
int KeyWindow();

// Width and height of the desktop.
DesktopPoint DesktopSize();

// Where the game's window lies on the desktop: the bottom-left corner of the logical screen, y upwards.
// The handle only says which window is meant, and the game has one; 0 (full screen) gives the same.
DesktopPoint WindowOrigin(int windowHandle);

// The pointer on the desktop, y upwards; none while no display is open.
std::optional<DesktopPoint> CursorPosition();

// The arithmetic behind the two queries above, free of SDL. The game turns these values into logical
// coordinates by subtraction alone (no scaling), so the letterbox is undone here: the cursor is reported
// as the window's top-left plus the logical position, never the raw desktop position, and only the window
// origin differs between a window and full screen, where the game converts it with another height.
// windowTopLeft is the window's top-left on the desktop counted downwards, as SDL gives it.
DesktopPoint CursorFromLogical(LogicalPoint logical, DesktopPoint windowTopLeft, int desktopHeight);
DesktopPoint OriginOfWindow(DesktopPoint windowTopLeft, int desktopHeight, bool fullScreen);

} // namespace platform
