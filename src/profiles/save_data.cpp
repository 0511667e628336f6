/*
 * Keeps one player's level results as a list searched by level number; filling the gaps leaves
 * existing records and their order alone.
 */
#include "profiles/save_data.hpp"

#include "common/game_values.hpp"

#include <algorithm>

std::shared_ptr<TSaveData> TSaveData::Create() {
    auto data = std::make_shared<TSaveData>();
    data->Clear();
    return data;
}

int TSaveData::Clear() {
    levelSaveData.clear();
    AddMissingLevels();
    hasUnsavedGameplay = 0;
    return 0;
}

int TSaveData::AddMissingLevels() {
    for (int level = 1; level <= gameNumLevels(); ++level) {
        if (FindLevelSaveData(level) == nullptr) {
            // Appending may move the records in memory, so pointers from earlier FindLevelSaveData
            // calls must not be used afterwards.
            levelSaveData.push_back(TLevelSaveData{.levelno = level});
        }
    }
    return 0;
}

TLevelSaveData* TSaveData::FindLevelSaveData(const int level) {
    const auto found = std::ranges::find(levelSaveData, level, &TLevelSaveData::levelno);
    return found == levelSaveData.end() ? nullptr : &*found;
}
