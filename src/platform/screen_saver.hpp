#pragma once

struct SDL_Window;

namespace platform {

// Keeps the screensaver and the display's power saving from starting while the game holds them: through the
// desktop's screensaver service on the session bus where one answers, else through the X server's
// screen-saver extension. Each hold is released once and on the way it was made, so letting go leaves
// nothing held. Holding twice, or letting go of nothing, does nothing.
void HoldScreenSaver(SDL_Window* window, bool held);

} // namespace platform
