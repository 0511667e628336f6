#pragma once

#include "shell/screen.hpp"

// The level selection, where a level is chosen and where a level ends up when it is left for another.
class TLevelSelectScreen : public TScreen {};
