#pragma once

#include <functional>
#include <string>

// The play field's sound effects by name. They play through the game, or through a sink put in its place:
// tests record what was played, and a solver that tries shots on a copy of the board keeps them silent.
using TPlaySoundSink = std::function<void(const std::string& name)>;

// Plays the sound bank's effect of that name through the game (a name the bank lacks is the bank's fatal
// error while it shows errors), or hands the name to the installed sink. Returns 0.
int vlPlaySound(const std::string& name);
// Installs a sink in place of the game; an empty one puts the game back. Returns the sink it replaced.
TPlaySoundSink vlSetPlaySoundSink(TPlaySoundSink sink);
