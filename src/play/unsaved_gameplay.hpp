#pragma once

#include <functional>

// How the play field marks the current player's save data as holding play that is not yet written (1) or
// as saved (0). The game wires it to the player profiles at start-up; a play field that reads a level
// while it is unwired fails loudly.
extern std::function<void(int unsaved)> SetUnsavedGameplay;

// Calls SetUnsavedGameplay; throws std::logic_error while it is unwired.
void MarkUnsavedGameplay(int unsaved);
