#pragma once

#include "profiles/profile.hpp"

#include <functional>
#include <memory>
#include <string>

class TSaveData;

// The current player's profile: the framework's record holding the player's results, saved and loaded
// through callbacks that reach the player's profile file.
class VLProfile : public TProfile {
public:
    using FileFunction = std::function<int()>;

    // A profile of that name (Init) with fresh results; no callbacks are installed.
    static std::shared_ptr<VLProfile> Create(const std::string& name);

    // Calls SaveFunction when one is installed, ignoring its result. Returns 0.
    int Save() override;
    // The result of LoadFunction when one is installed, else 0.
    int Load() override;

    FileFunction SaveFunction;
    FileFunction LoadFunction;
    std::shared_ptr<TSaveData> savedata;
    // 1 while the player's file must be left as it is for the rest of the run: the player has been
    // deleted, or a damaged file of theirs could not be moved aside. Loading a player clears it.
    int fileLocked = 0;
};

// The player who is playing; null until the title screen or player creation makes one.
extern std::shared_ptr<VLProfile> currentProfile;
