#include "profiles/save_profile.hpp"

#include "common/errors.hpp"
#include "common/host_timing.hpp"
#include "platform/error_text.hpp"
#include "platform/files.hpp"
#include "profiles/player_files.hpp"
#include "profiles/profile_file.hpp"
#include "profiles/save_data.hpp"
#include "profiles/vl_profile.hpp"
#include "resources/game_text.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* kProfileEnding = ".dat";
constexpr const char* kAsideEnding = ".damaged";
constexpr int kAsideAttempts = 1000;

VLProfile& CurrentPlayer() {
    if (!currentProfile) {
        throw std::logic_error("The profile file was asked for before there was a current player");
    }
    return *currentProfile;
}

// The alert waits for the player, and the wait is not caught up as logic ticks.
void TellPlayer(const std::string& message) {
    ccShowAlert(message);
    HostTiming()->ResetLogicScheduler();
}

// A free name beside the file, such as "Ann.dat.damaged" or "Ann.dat.damaged2"; never one a player's file
// could have, so the file is no longer listed or loaded.
std::optional<std::string> AsideName(const std::string& path) {
    for (int attempt = 1; attempt <= kAsideAttempts; ++attempt) {
        const std::string name = path + kAsideEnding + (attempt == 1 ? "" : std::to_string(attempt));
        if (!platform::FileExists(name)) {
            return name;
        }
    }
    return std::nullopt;
}

int StartAfresh(VLProfile& profile) {
    profile.savedata = TSaveData::Create();
    profile.Save();
    return 0;
}

// The player starts afresh, and the damaged file is kept for whoever wants to look at it. The copy aside
// and the fresh file are both written before the player is told, each whole or not at all: a game killed
// or cut off from its display at any moment, the alert up or not, still finds the player at its next start.
int SetAside(VLProfile& profile, const std::string& path, const std::vector<std::uint8_t>& bytes,
             const TProfileFileKind kind) {
    const std::string what =
        GameText()->FindString(kind == TProfileFileKind::Foreign ? "Wrong Save File" : "Damaged Save File");
    const std::optional<std::string> aside = AsideName(path);
    if (aside && vlWritePlayerFile(*aside, bytes)) {
        StartAfresh(profile);
        TellPlayer(what + path + "'\n" + GameText()->FindString("Save File Set Aside") + *aside + "'");
        return 0;
    }
    // Writing the fresh results would replace the only copy of the old ones.
    profile.fileLocked = 1;
    profile.savedata = TSaveData::Create();
    TellPlayer(what + path + "'\n" + GameText()->FindString("Could Not Create File") +
               aside.value_or(path + kAsideEnding) + "'");
    return 0;
}

// A file the game may not read (its mode, another owner) or cannot read (a folder, a failing disk) says
// nothing of its content: it stays where and as it is, and the player plays on without saving over it.
int KeepUnreadable(VLProfile& profile, const std::string& path, const std::string& reason) {
    profile.fileLocked = 1;
    profile.savedata = TSaveData::Create();
    TellPlayer(GameText()->FindString("Unreadable Save File") + path + "': " + reason + ".\n" +
               GameText()->FindString("Save File Left"));
    return 0;
}

} // namespace

int SaveProfile() {
    VLProfile& profile = CurrentPlayer();
    const std::optional<std::string> path = vlPlayerFilePath(profile.Name, kProfileEnding);
    if (!path || profile.fileLocked != 0 || !profile.savedata) {
        return 1;
    }
    if (!vlWritePlayerFile(*path, vlProfileFileBytes(*profile.savedata))) {
        const std::string reason = platform::LastErrorText();
        profile.savedata->hasUnsavedGameplay = 1;
        TellPlayer(GameText()->FindString("Save Failed") + *path + "': " + reason + ".");
        return 1;
    }
    profile.savedata->hasUnsavedGameplay = 0;
    return 1;
}

int LoadProfile() {
    VLProfile& profile = CurrentPlayer();
    profile.fileLocked = 0;
    const std::optional<std::string> path = vlPlayerFilePath(profile.Name, kProfileEnding);
    if (!path) {
        profile.savedata = TSaveData::Create();
        return 0;
    }
    if (!platform::FileExists(*path)) {
        return StartAfresh(profile);
    }
    const std::optional<std::vector<std::uint8_t>> bytes = platform::ReadFileBytes(*path);
    if (!bytes) {
        return KeepUnreadable(profile, *path, platform::LastErrorText());
    }
    const TProfileFileContent content = vlReadProfileFileBytes(*bytes);
    if (content.kind != TProfileFileKind::Profile) {
        return SetAside(profile, *path, *bytes, content.kind);
    }
    profile.savedata = content.data;
    profile.savedata->AddMissingLevels();
    return 1;
}

int vlSaveUnsavedPlay() {
    if (currentProfile && currentProfile->savedata && currentProfile->savedata->hasUnsavedGameplay != 0) {
        currentProfile->Save();
    }
    return 0;
}
