#pragma once

#include "profiles/level_save_data.hpp"

#include <memory>
#include <vector>

// One player's results: a record for each level, and whether a level was started since the player's
// file was last written.
class TSaveData {
public:
    // Save data on which Clear has run.
    static std::shared_ptr<TSaveData> Create();

    // One zero record for each level 1 .. gameNumLevels in ascending order, and nothing unsaved. Returns 0.
    int Clear();
    // Appends a zero record for each level 1 .. gameNumLevels that has none, in ascending order, so that
    // a level added after the records were written keeps the results it gets. Returns 0.
    int AddMissingLevels();
    // The first record of the level in list order; null when there is none. Never adds one. The pointer
    // holds until the list changes: a reader that keeps the values copies them.
    TLevelSaveData* FindLevelSaveData(int level);

    std::vector<TLevelSaveData> levelSaveData;
    int hasUnsavedGameplay = 0; // a level was started since the file was last written
    int hasGameplaySave = 0;    // the last int of the file as read; written as 0
};
