#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The folder that holds the running executable, without a trailing slash; empty when it cannot be read.
std::string ExecutableFolder();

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

    explicit operator bool() const { return error.empty(); }
};

// Whether this user may list the folder's entries.
bool CanListFolder(const std::string& folder);
using ListCheck = std::function<bool(const std::string& folder)>;

// The sub-folder subPath of the shared base when someone has already prepared it there and it can be
// listed (as canList tells); otherwise the same sub-folder of the per-user base, created with every missing
// folder above it. subPath is relative, like "Vantorel Games/Glassfall".
WritableFolder ChooseWritableFolder(const FolderBases& bases, std::string_view subPath,
                                    const ListCheck& canList = CanListFolder);

} // namespace platform
