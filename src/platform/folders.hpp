#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The folder that holds the running executable, without a trailing slash; empty when it cannot be read.
std::string ExecutableFolder();

// The folder that holds the game's data/ and levels/ for an executable in executableFolder: that folder
// itself when the data lie beside the program (the build's application folder), else the installed tree's
// share/games/glassfall beside the program's games/ folder when it holds the data; else executableFolder.
std::string ResourceFolderFor(const std::string& executableFolder);

// The machine's folder for data shared by every user ("/var/games").
std::string SharedDataFolder();

// The user's own data folder: $XDG_DATA_HOME, else $HOME/.local/share; empty when neither names an
// absolute folder.
std::string UserDataFolder();
// The same rule for given values of XDG_DATA_HOME and HOME (empty when unset).
std::string UserDataFolder(std::string_view xdgDataHome, std::string_view home);

// The two folders the writable folder may lie in; empty when the system gives none.
struct FolderBases {
    std::string shared;
    std::string perUser;
};

FolderBases SystemFolderBases();

// Where the game writes its files, or why it has nowhere to write.
struct WritableFolder {
    std::string path;    // ends in "/"; empty when error is set
    bool shared = false; // in the shared folder, where the game's files are opened up to every user
    std::string error;   // empty on success
    std::string notice;  // why a prepared shared folder was passed over, for the administrator; or empty

    explicit operator bool() const { return error.empty(); }
};

// Whether this user may list the folder's entries.
bool CanListFolder(const std::string& folder);
using ListCheck = std::function<bool(const std::string& folder)>;

// The sub-folder subPath of the shared base when someone has already prepared it there and this user can
// list it (as canList tells) and write in it, and it has no sticky bit; otherwise the same sub-folder of the
// per-user base, created with every missing folder above it. subPath is relative, like "Vantorel Games/Glassfall".
WritableFolder ChooseWritableFolder(const FolderBases& bases, std::string_view subPath,
                                    const ListCheck& canList = CanListFolder);

} // namespace platform
