#pragma once

#include "shell/screen.hpp"

// The level selection, where the player picks the level to play; the title screen's Play leads here.
class TLevelSelectScreen : public TScreen {};
