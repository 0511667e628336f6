#pragma once

#include "shell/game.hpp"

// This game's own kind of game object; start-up makes the global Game one of these.
class TVantorelGame : public TGame {};
