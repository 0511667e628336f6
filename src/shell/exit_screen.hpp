#pragma once

#include "shell/screen.hpp"

// The screen whose arrival ends the program: naming it as the destination of a fade-out quits the game.
class TExitScreen : public TScreen {};
