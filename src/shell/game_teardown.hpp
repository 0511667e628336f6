#pragma once

#include <functional>

// Puts the system pointer on a point of the logical screen when the display has been made anew: the
// platform's pointer, unless a test records the move instead.
extern std::function<void(int x, int y)> MovePointerHook;
