#pragma once

#include <functional>
#include <string>

// The debug panel's view of the screens, which live in a later layer of the game than the shell.

// Answers the current screen's name for the panel's "Screen" line; the screens install it. Empty until
// then, and the panel refuses to draw without it.
extern std::function<std::string()> CurrentScreenNameHook;
