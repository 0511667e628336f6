/*
 * Silences the game's sound channels, puts the mouse back after a display change, takes
 * screenshots, and empties or checks the profile folder. Deletion works on a folder listing
 * filtered by file name, while the in-use check asks for the list of player names instead. A
 * listing that fails is harmless to the deletion but ends the program in the check.
 */
#include "shell/shell_state.hpp"

#include "common/errors.hpp"
#include "common/images.hpp"
#include "common/input.hpp"
#include "common/screen_size.hpp"
#include "platform/audio_channel.hpp"
#include "platform/files.hpp"
#include "platform/system.hpp"
#include "profiles/player_files.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game.hpp"
#include "shell/mouse_pointer.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kProfileExtension = ".dat";

// Stopping comes before dropping, because another owner of the shared pointer would keep the
// channel alive and perhaps still playing. A null channel is left as it is.
void StopAndDrop(std::shared_ptr<platform::Channel>& channel) {
    if (channel) {
        channel->Stop();
    }
    channel = nullptr;
}

// A profile file is a player's name followed by ".dat"; the bare ".dat" belongs to no player.
bool IsProfileFile(const std::string& name) {
    const std::string extension = kProfileExtension;
    // The strict size test is what rejects the bare extension: ".dat" has 4 characters, not more
    // than 4, while "a.dat" has 5 and passes.
    return name.size() > extension.size() && name.ends_with(extension);
}

// Nothing when the folder cannot be listed.
std::optional<std::vector<std::string>> ProfileFiles(const std::string& folder) {
    std::optional<std::vector<std::string>> entries = platform::ListFolder(folder);
    if (entries) {
        std::erase_if(*entries, [](const std::string& name) { return !IsProfileFile(name); });
    }
    return entries;
}

} // namespace

int TGame::Kill() {
    StopAndDrop(MusicPart.MusicChannel);
    StopAndDrop(Audio.SpeechChannel);
    StopAndDrop(Audio.EscapeChannel);
    return Audio.ChannelsKill();
}

int TGame::RestoreMouseCoords() {
    // Clamping is for full screen alone; in a window the position may lie outside the logical
    // screen and is passed on unchanged.
    if (Window.FullScreen == 1) {
        Screens.Mouse->x = std::clamp(Screens.Mouse->x, 0, ScreenWidth - 1);
        Screens.Mouse->y = std::clamp(Screens.Mouse->y, 0, ScreenHeight - 1);
    }
    const auto move = shellState.MovePointerHook ? shellState.MovePointerHook : platform::MovePointer;
    move(Screens.Mouse->x, Screens.Mouse->y);
    return 0;
}

int TGame::TakeScreenshot() {
    ccScreenShot(Folders.UseCorrectPath != 0 ? Folders.SubPath : std::string());
    FlushKeys();
    Screens.FixedRateLogic->Init();
    return 0;
}

int TGame::DeleteAllProfiles() {
    // A failed listing becomes an empty list, so nothing is removed and the result is still 0. The
    // list is complete before the first removal.
    for (const std::string& file : ProfileFiles(Folders.ProfilePath).value_or(std::vector<std::string>{})) {
        platform::RemoveFile(Folders.ProfilePath + file);
    }
    return 0;
}

int TGame::ProfileFolderInUse() {
    const std::optional<std::vector<std::string>> profiles = vlListPlayerNames();
    // An unreadable folder must not pass for an empty one, so this path does not return, and the
    // dereference below it always has a list.
    if (!profiles) {
        ccRunTimeError("Failed to read directory '" + Folders.ProfilePath + "'", 1);
        ccEndProgram();
    }
    return profiles->empty() ? 0 : 1;
}
