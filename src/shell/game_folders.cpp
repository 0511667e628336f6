#include "shell/game_folders.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "platform/folders.hpp"
#include "platform/system.hpp"

namespace {

// Ends the start: without its folders the game has nowhere to read or write.
[[noreturn]] void FolderFailure(const std::string& message) {
    ccRunTimeError(message, 1);
    ccEndProgram();
}

} // namespace

int TGameFolders::SetDefaultPathsFor(const std::string& executableFolder) {
    if (DataInAppBundle == 1) {
        // An unknown folder must never turn into the root or the working folder as the data folder.
        if (!executableFolder.starts_with('/')) {
            FolderFailure("Cannot find the folder that holds the game's program");
        }
        DataPrefix = ccAddSlash(executableFolder);
    }
    SetImagePath(DataPrefix + "data/graphics");
    SetSoundPath(DataPrefix + "data/sound");
    SetMusicPath(DataPrefix + "data/music");
    SetSpeechPath(DataPrefix + "data/speech");
    SetMenuPath(DataPrefix + "data/menus");
    // Relative until ApplySubPath puts it inside the writable folder.
    SetProfilePath("profiles");
    SetTextPath(DataPrefix + "data/text");
    SetLevelsPath(DataPrefix + "data/levels");
    return 0;
}

int TGameFolders::SetSubPathIn(const std::string& subPath, const int perUser, const std::string& sharedBase,
                               const std::string& perUserBase) {
    // The shared folder counts only when someone has prepared it; a per-user choice never looks there.
    const platform::FolderBases bases{perUser != 0 ? std::string() : sharedBase, perUserBase};
    const platform::WritableFolder folder = platform::ChooseWritableFolder(bases, subPath);
    if (!folder) {
        FolderFailure(folder.error);
    }
    if (!folder.notice.empty()) {
        platform::PrintError("Glassfall: " + folder.notice);
    }
    SubPath = folder.path;
    ApplySubPath();
    errorState().ccErrorPath = SubPath;
    return 0;
}

int TGameFolders::ApplySubPath() {
    return SetProfilePath(SubPath + ProfilePath);
}

int TGameFolders::SetImagePath(const std::string& path) {
    ImagePath = ccAddSlash(path);
    return 0;
}

int TGameFolders::SetSoundPath(const std::string& path) {
    SoundPath = ccAddSlash(path);
    return 0;
}

int TGameFolders::SetMusicPath(const std::string& path) {
    MusicPath = ccAddSlash(path);
    return 0;
}

int TGameFolders::SetSpeechPath(const std::string& path) {
    SpeechPath = ccAddSlash(path);
    return 0;
}

int TGameFolders::SetMenuPath(const std::string& path) {
    MenuPath = ccAddSlash(path);
    return 0;
}

int TGameFolders::SetProfilePath(const std::string& path) {
    ProfilePath = ccAddSlash(path);
    return 0;
}

int TGameFolders::SetTextPath(const std::string& path) {
    TextPath = ccAddSlash(path);
    return 0;
}

int TGameFolders::SetLevelsPath(const std::string& path) {
    LevelsPath = ccAddSlash(path);
    return 0;
}
