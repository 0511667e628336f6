#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// What the game does when the X server refuses a request or goes away, one answer for the whole run.

// Puts the game's X handlers in force, once; the display calls it before SDL's video starts, so that the
// handler SDL puts on top hands on to the game's. A refused request (a window the window manager has just
// destroyed, a copy to a window being resized) is reported on standard error and the game goes on; SDL's
// question about a window manager's frame destroyed in a switch of mode is passed over in silence.
void InstallXHandlers();

// What a lost connection to the X server runs before the process ends with status 1: the orderly end,
// where nothing may be shown any more. It runs once, and only in the process that installed the handlers;
// a child forked from it ends at once. Installs the handlers too.
void SetXConnectionLostHook(std::function<void()> hook);

// How many requests the X server has refused in this run; counted before and after a caller's own requests
// (once their answers are in), it tells whether any of them failed.
std::uint64_t RefusedXRequests();

} // namespace platform
