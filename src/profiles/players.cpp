/*
 * Creates, checks, switches and deletes players by working on the shared `currentProfile`, the
 * host player's name and the files named after each player. Creating puts a new profile object in
 * place, while switching reuses the present one; both set the name first, then load, then save the
 * settings. The name check goes from rules on the text to lookups among the existing players.
 */
#include "profiles/players.hpp"

#include "common/host_player.hpp"
#include "platform/files.hpp"
#include "platform/text.hpp"
#include "profiles/player_files.hpp"
#include "profiles/save_profile.hpp"
#include "profiles/vl_profile.hpp"
#include "resources/game_text.hpp"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

bool AllSpaces(const std::string& name) {
    // An empty name holds nothing but spaces too, so it counts as blank.
    return name.find_first_not_of(' ') == std::string::npos;
}

// On a case-blind file system, where a copied folder of players may end up, the two would be one file.
bool DiffersOnlyInCaseFromAPlayer(const std::string& name) {
    const std::string folded = platform::Utf8Lower(name);
    // A listing that gives no value counts as an empty one, and the name then passes this check.
    const std::vector<std::string> players = vlListPlayerNames().value_or(std::vector<std::string>());
    return std::ranges::any_of(players, [&](const std::string& player) {
        return player != name && platform::Utf8Lower(player) == folded;
    });
}

void RemovePlayerFile(const std::string& name, const std::string& ending) {
    if (const std::optional<std::string> path = vlPlayerFilePath(name, ending)) {
        platform::RemoveFile(*path);
    }
}

} // namespace

std::shared_ptr<VLProfile> vlMakeCurrentProfile(const std::string& name) {
    currentProfile = VLProfile::Create(name);
    currentProfile->SaveFunction = SaveProfile;
    currentProfile->LoadFunction = LoadProfile;
    return currentProfile;
}

int CreateProfile(const std::string& name) {
    HostPlayer()->PlayerName() = name;
    vlMakeCurrentProfile(name)->Load();
    HostPlayer()->SaveSettings(1);
    return 0;
}

int CheckPlayerName(const std::string& name, std::string& message) {
    message.clear();
    if (AllSpaces(name)) {
        return 1;
    }
    if (!vlIsPlayerName(name) || !vlIsDrawableName(name)) {
        message = GameText()->FindString("Name Not Allowed");
        return -1;
    }
    if (vlPlayerFileExists(name)) {
        message = GameText()->FindString("Name Error");
        return -1;
    }
    if (DiffersOnlyInCaseFromAPlayer(name)) {
        message = GameText()->FindString("Name Case Error");
        return -1;
    }
    return 1;
}

int vlSwitchPlayer(const std::string& name) {
    HostPlayer()->PlayerName() = name;
    if (!currentProfile) {
        vlMakeCurrentProfile(name);
    }
    // LoadProfile builds the file's path from this name, so the name must change before the load.
    currentProfile->Name = name;
    const int loaded = currentProfile->Load();
    HostPlayer()->SaveSettings(1);
    return loaded;
}

int vlDeleteProfileFile(const std::string& name) {
    RemovePlayerFile(name, ".dat");
    // The lock makes SaveProfile skip its writing, so a later save cannot bring the deleted file
    // back; the next LoadProfile clears it.
    if (currentProfile && currentProfile->Name == name) {
        currentProfile->fileLocked = 1;
    }
    return 0;
}

int vlDeleteCompletedLevelsFile(const std::string& name) {
    RemovePlayerFile(name, "lv.ini");
    return 0;
}
