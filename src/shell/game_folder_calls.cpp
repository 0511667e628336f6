#include "shell/game.hpp"

#include "platform/folders.hpp"

int TGame::SetDefaultPaths() {
    return SetDefaultPathsFor(platform::ResourceFolderFor(platform::ExecutableFolder()));
}

int TGame::SetDefaultPathsFor(const std::string& executableFolder) {
    return Folders.SetDefaultPathsFor(executableFolder);
}

int TGame::SetSubPath(const std::string& subPath, const int perUser) {
    const platform::FolderBases bases = platform::SystemFolderBases();
    return SetSubPathIn(subPath, perUser, bases.shared, bases.perUser);
}

int TGame::SetSubPathIn(const std::string& subPath, const int perUser, const std::string& sharedBase,
                        const std::string& perUserBase) {
    return Folders.SetSubPathIn(subPath, perUser, sharedBase, perUserBase);
}

int TGame::SetSubPathWrapper(const std::string& subPath, const int perUser) {
    SetDefaultPaths();
    return SetSubPath(subPath, perUser);
}

int TGame::ApplySubPath() {
    return Folders.ApplySubPath();
}

int TGame::SetImagePath(const std::string& path) {
    return Folders.SetImagePath(path);
}

int TGame::SetSoundPath(const std::string& path) {
    return Folders.SetSoundPath(path);
}

int TGame::SetMusicPath(const std::string& path) {
    return Folders.SetMusicPath(path);
}

int TGame::SetSpeechPath(const std::string& path) {
    return Folders.SetSpeechPath(path);
}

int TGame::SetMenuPath(const std::string& path) {
    return Folders.SetMenuPath(path);
}

int TGame::SetProfilePath(const std::string& path) {
    return Folders.SetProfilePath(path);
}

int TGame::SetTextPath(const std::string& path) {
    return Folders.SetTextPath(path);
}

int TGame::SetLevelsPath(const std::string& path) {
    return Folders.SetLevelsPath(path);
}
