#pragma once

struct SDL_Window;

namespace platform {

// Whether the X connection of the window holds events for SDL's pump, after reading what the server has
// sent: one read and one that finds nothing. True where the window is no X11 one: SDL must then pump to
// learn anything.
bool XEventsWaiting(SDL_Window* window);

} // namespace platform
