#pragma once

#include <string>

namespace platform {

// Shows the alert from a process of its own and waits for the player's answer. The game's descriptors
// (its lock, its X connection, its files) stay behind; the alert ends with the game, and a quit signal
// while it is up closes it at once, leaving the signal for the game's event pump. True when the player
// answered the box; false when it could not be shown or was closed by a quit signal.
bool ShowAlertInOwnProcess(const std::string& message);

} // namespace platform
