#include "profiles/level_results.hpp"

#include "common/game_values.hpp"
#include "profiles/save_data.hpp"
#include "profiles/vl_profile.hpp"

namespace {

// A stored 0 is replaced even by a value that is not higher.
void KeepHigher(int& best, const int value) {
    if (best == 0 || value > best) {
        best = value;
    }
}

// Without the test for 0 an empty record would stay at 0, since no time or marble count is lower.
void KeepLower(int& best, const int value) {
    if (best == 0 || value < best) {
        best = value;
    }
}

} // namespace

int vlSaveLevelResults(const int level, const TLevelResult& result) {
    TSaveData& data = *currentProfile->savedata;
    // Cleared before the lookup, so it also applies when 0 is returned.
    data.hasUnsavedGameplay = 0;
    TLevelSaveData* const record =
        level >= 1 && level <= gameNumLevels() ? data.FindLevelSaveData(level) : nullptr;
    if (record == nullptr) {
        return 0;
    }
    KeepHigher(record->highscore, result.score);
    KeepLower(record->fastestTime, result.timeMillisecs);
    KeepLower(record->fewestMarbles, result.marblesShot);
    record->hasCompleted = 1;
    // Overwritten at each win, so a later win without all golds resets it to 0.
    record->hasWonAllAwards = result.metAllGold != 0 ? 1 : 0;
    currentProfile->Save();
    return 1;
}
