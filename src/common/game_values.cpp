/*
 * Starts the level count at zero, before anything is counted.
 */
#include "common/game_values.hpp"

int gameNumLevels = 0;
