#pragma once

#include "shell/screen.hpp"

// The title screen, the way back from a level.
class TTitleScreen : public TScreen {};
