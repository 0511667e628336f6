/*
 * Looks up the system's real folders and passes them to Folders, which sets the paths from them.
 */
#include "shell/game.hpp"

#include "platform/folders.hpp"

int TGame::SetDefaultPaths() {
    return Folders.SetDefaultPathsFor(platform::ResourceFolderFor(platform::ExecutableFolder()));
}

int TGame::SetSubPath(const std::string& subPath, const int perUser) {
    const platform::FolderBases bases = platform::SystemFolderBases();
    return Folders.SetSubPathIn(subPath, perUser, bases.shared, bases.perUser);
}

int TGame::SetSubPathWrapper(const std::string& subPath, const int perUser) {
    // Must come first: it resets ProfilePath to a relative path, and SetSubPath puts the writable
    // folder in front of whatever stands there.
    SetDefaultPaths();
    return SetSubPath(subPath, perUser);
}
