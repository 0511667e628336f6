#pragma once

#include "platform/pixmap.hpp"

#include <optional>

namespace platform {

// The pixels the X server shows in the game's window, read back from the server: what really reached the
// screen, for tests of how frames are shown. None while no X11 window is open.
std::optional<Pixmap> GrabShownWindow();

} // namespace platform
