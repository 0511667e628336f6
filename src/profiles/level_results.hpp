#pragma once

// A won level's results go into the current player's record of that level, and the player's file is saved.

// What one won game of a level brought.
struct TLevelResult {
    int score = 0;
    int timeMillisecs = 0;
    int marblesShot = 0;
    int metAllGold = 0; // 1 when the game met the gold requirements of time, marbles and score
};

// Counts the play as saved, then, when the current player has a record of the level (1 .. gameNumLevels),
// keeps the best of each result, a result of 0 meaning none yet: the score when higher, the time and the
// marbles shot when lower. The level is completed, and its all-awards flag tells whether this win met all
// three gold requirements. The player's file is then saved. Returns 1 when stored, 0 when there was no
// record, and then nothing is saved.
int vlSaveLevelResults(int level, const TLevelResult& result);
