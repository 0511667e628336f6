#pragma once

#include <string>
#include <vector>

// One level's award requirements as its level file gives them, kept for the level-select screen's award
// panel; the times are in milliseconds, the accuracy awards count marbles shot.
struct TLevelData {
    int reqTime = 0; // silver
    int reqBalls = 0;
    int reqScore = 0;
    int reqTime2 = 0; // gold
    int reqBalls2 = 0;
    int reqScore2 = 0;
    std::string filename; // the level file's path
};

// One record per thumbnail made, in the order they were made; the level-select screen empties it whenever
// it builds its level list.
extern std::vector<TLevelData> levelData;
