#pragma once

#include <string>

// The player's options of the current run: background, level being played and colour-blind marbles.
struct TOptionValues {
    int BackgroundType = 0;   // 0: a random background, then the next at each restart; 1..5: that one
    std::string CurrentLevel; // DataPrefix + "levels/" + three digits + ".ini"
    int ColorBlind = 0;       // the play field uses the colour-blind marble images; kept in the config file
};
