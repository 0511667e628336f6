/*
 * Holds the single levelData list shared by all who include the header.
 */
#include "play/level_data.hpp"

std::vector<TLevelData> levelData;
