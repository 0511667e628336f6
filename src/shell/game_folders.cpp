#include "shell/game.hpp"

#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "platform/folders.hpp"

namespace {

// Ends the start: without its folders the game has nowhere to read or write.
[[noreturn]] void FolderFailure(const std::string& message) {
    ccRunTimeError(message, 1);
    ccEndProgram();
}

} // namespace

int TGame::SetDefaultPaths() {
    return SetDefaultPathsFor(platform::ExecutableFolder());
}

int TGame::SetDefaultPathsFor(const std::string& executableFolder) {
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

int TGame::SetSubPath(const std::string& subPath, const int perUser) {
    const platform::FolderBases bases = platform::SystemFolderBases();
    return SetSubPathIn(subPath, perUser, bases.shared, bases.perUser);
}

int TGame::SetSubPathIn(const std::string& subPath, const int perUser, const std::string& sharedBase,
                        const std::string& perUserBase) {
    // The shared folder counts only when someone has prepared it; a per-user choice never looks there.
    const platform::FolderBases bases{perUser != 0 ? std::string() : sharedBase, perUserBase};
    const platform::WritableFolder folder = platform::ChooseWritableFolder(bases, subPath);
    if (!folder) {
        FolderFailure(folder.error);
    }
    SubPath = folder.path;
    ApplySubPath();
    ccErrorPath = SubPath;
    return 0;
}

int TGame::SetSubPathWrapper(const std::string& subPath, const int perUser) {
    SetDefaultPaths();
    return SetSubPath(subPath, perUser);
}

int TGame::ApplySubPath() {
    return SetProfilePath(SubPath + ProfilePath);
}

int TGame::SetImagePath(const std::string& path) {
    ImagePath = ccAddSlash(path);
    return 0;
}

int TGame::SetSoundPath(const std::string& path) {
    SoundPath = ccAddSlash(path);
    return 0;
}

int TGame::SetMusicPath(const std::string& path) {
    MusicPath = ccAddSlash(path);
    return 0;
}

int TGame::SetSpeechPath(const std::string& path) {
    SpeechPath = ccAddSlash(path);
    return 0;
}

int TGame::SetMenuPath(const std::string& path) {
    MenuPath = ccAddSlash(path);
    return 0;
}

int TGame::SetProfilePath(const std::string& path) {
    ProfilePath = ccAddSlash(path);
    return 0;
}

int TGame::SetTextPath(const std::string& path) {
    TextPath = ccAddSlash(path);
    return 0;
}

int TGame::SetLevelsPath(const std::string& path) {
    LevelsPath = ccAddSlash(path);
    return 0;
}
