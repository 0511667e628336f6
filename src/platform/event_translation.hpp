#pragma once

#include "platform/events.hpp"

#include <vector>

union SDL_Event;

namespace platform {

// The game's events for one SDL event: none for what the game does not handle, several for text
// input that carries several characters, a key event followed by its character for Backspace, Return
// and Escape. Mouse positions go through the window link onto the logical screen; with
// confineToScreen (full screen) they are held inside it, as the pointer cannot leave a real screen.
std::vector<Event> TranslateSdlEvent(const SDL_Event& event, bool confineToScreen);

// The game's number of an SDL mouse button (SDL numbers the middle button 2 and the right one 3), or
// 0 for a button the game has no number for.
int GameMouseButton(int sdlButton);

} // namespace platform
