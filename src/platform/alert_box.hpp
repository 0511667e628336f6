#pragma once

#include <SDL2/SDL_messagebox.h>

namespace platform {

// The one button of the alert box: OK, pressed by a click, by Return or by Escape, so that a player at the
// keyboard can close a fatal error without reaching for the mouse.
SDL_MessageBoxButtonData AlertOkButton();

} // namespace platform
