#pragma once

namespace platform {

// The session's requests to end the game: SIGTERM (a logout, `kill`), SIGINT (Ctrl+C in a terminal) and
// SIGHUP (the terminal or the session closed). Each becomes a quit request like the window's close button,
// so the game ends in order wherever it is, even before its window exists.

// Installs the handlers; SDL then leaves these signals to them.
void CatchQuitSignals();
// Whether one of the signals has come since the last call.
bool TakeQuitSignal();
// Whether one of the signals waits to be taken, leaving it for the event pump.
bool QuitSignalPending();

} // namespace platform
