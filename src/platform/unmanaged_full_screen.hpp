#pragma once

struct SDL_Window;

namespace platform {

// Where no window manager runs on an X server, nothing acts on a window's wish to fill the screen: the
// window then keeps its size and place while the game draws for the whole screen. There the game moves
// the window over its whole display itself; under a window manager, or off X11, this does nothing.
void CoverDisplayWhereUnmanaged(SDL_Window* window);

} // namespace platform
