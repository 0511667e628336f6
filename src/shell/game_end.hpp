#pragma once

#include <exception>

class TScreen;

// How a run of the game ends: in order through Shutdown, or through the top-level error handler and then
// Shutdown.

// The end of every run: the current player's unsaved play, the clean-exit marker, the audio, the system
// pointer, the first-run page and the config file, then the process ends: status 0 after an orderly end
// (flag 1), 1 after an error (flag 0).
[[noreturn]] void Shutdown(int flag);
// The end after the connection to the X server was lost, when nothing can be shown any more: the current
// player's unsaved play and the clean-exit marker as in an orderly end, the audio, then status 1. The
// first-run page waits for a run that ends with a display.
[[noreturn]] void ShutdownWithoutDisplay();
// Reports an error that reached the top of the program: display closed, pointer shown, the alert, then
// "ErrorLog.txt". A run-time error gets the progress code in front while it is not 0. Returns 0.
int HandleGeneralError(const std::exception& error);
// The answer to every quit request: 0, the quit goes ahead.
int WindowCloseClicked();
// Called by screens as they load; keeps every picture. Returns 0.
int DeleteImages(TScreen& screen);
