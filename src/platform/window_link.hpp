#pragma once

struct SDL_Window;

namespace platform {

// The game's one window as the display opened it, and where the 800 x 600 logical screen lies in it.
// The display writes this; the event pump, the window queries and the pointer read it.
struct WindowLink {
    SDL_Window* window = nullptr; // null while no display is open
    float originX = 0.0f;         // top-left of the logical screen, in window coordinates
    float originY = 0.0f;
    float scale = 1.0f; // window coordinates per logical pixel
};

const WindowLink& CurrentWindowLink();
void SetWindowLink(const WindowLink& link);

struct LogicalPoint {
    int x = 0;
    int y = 0;
};

// A point in window coordinates, seen on the logical screen (outside the letterbox it lies off the screen).
LogicalPoint WindowToLogical(float windowX, float windowY);

} // namespace platform
