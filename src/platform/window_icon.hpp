#pragma once

#include <string>

struct SDL_Window;

namespace platform {

// The picture the desktop shows for the game's window (title bar, task switcher): a PNG with alpha. Given
// before the window opens; a file that cannot be read leaves the window without one.
void UseWindowIcon(std::string pngPath);

// Gives the window the picture UseWindowIcon named, read afresh.
void ShowWindowIcon(SDL_Window* window);

} // namespace platform
