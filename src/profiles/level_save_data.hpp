#pragma once

#include <cstdint>

// One level's best results for one player; 0 in a result means none yet.
class TLevelSaveData {
public:
    std::int32_t levelno = 0;
    std::int32_t highscore = 0;
    std::int32_t fastestTime = 0; // milliseconds
    std::int32_t fewestMarbles = 0;
    std::int32_t hasCompleted = 0;
    std::int32_t hasWonAllAwards = 0; // all three gold requirements met at the latest win
};
