#include "common/game_values.hpp"

float Delta = 0.0f;
int DebugInt = 0;
std::string ResourcesPath;
int gameNumLevels = 0;
