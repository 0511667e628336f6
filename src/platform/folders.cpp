#include "platform/folders.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string WithSlash(std::string path) {
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path;
}

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsAbsolute(const std::string_view path) {
    return !path.empty() && path.front() == '/';
}

// The game names its own sub-folder; anything that could climb out of the base is a mistake.
bool IsPlainSubPath(const std::string_view subPath) {
    if (subPath.empty() || IsAbsolute(subPath)) {
        return false;
    }
    for (const auto& part : fs::path(subPath)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

// Every user may write in the shared folder, so a sub-folder there that is a symbolic link may lead
// anywhere, into another user's files too; only real folders count.
bool HasNoSymbolicLink(const fs::path& base, const std::string_view subPath) {
    fs::path path = base;
    for (const auto& part : fs::path(subPath)) {
        path /= part;
        std::error_code error;
        if (fs::is_symlink(fs::symlink_status(path, error))) {
            return false;
        }
    }
    return true;
}

// Players replace each other's files there: a folder they can list but not write in is someone else's.
bool CanWrite(const std::string& folder) {
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

// In a folder with the sticky bit only a file's owner may rename over it or remove it, so every player
// but the first would fail to save the shared settings.
bool IsSticky(const std::string& folder) {
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 && (info.st_mode & S_ISVTX) != 0;
}

WritableFolder Failure(std::string message) {
    return {"", false, std::move(message), ""};
}

WritableFolder PerUserFolder(const std::string& base, const std::string_view subPath) {
    if (!IsAbsolute(base)) {
        return Failure("No folder to keep the game's files in: neither XDG_DATA_HOME nor HOME names an "
                       "absolute folder");
    }
    const std::string folder = WithSlash(base) + std::string(subPath);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return Failure("Cannot create the data folder " + folder + ": " + error.message());
    }
    if (!fs::is_directory(folder, error) || access(folder.c_str(), W_OK | X_OK) != 0) {
        return Failure("Cannot write in the data folder " + folder);
    }
    return {WithSlash(folder), false, "", ""};
}

} // namespace

std::string ExecutableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? "" : executable.parent_path().string();
}

std::string ResourceFolderFor(const std::string& executableFolder) {
    std::error_code error;
    if (executableFolder.empty() || fs::is_directory(fs::path(executableFolder) / "data", error)) {
        return executableFolder;
    }
    // Found from the program's own place, so a copy of the whole installed tree under another prefix runs.
    const fs::path installed = fs::path(executableFolder).parent_path() / "share/games/glassfall";
    if (fs::is_directory(installed / "data", error)) {
        return installed.string();
    }
    return executableFolder;
}

std::string SharedDataFolder() {
    return "/var/games";
}

std::string UserDataFolder() {
    return UserDataFolder(Environment("XDG_DATA_HOME"), Environment("HOME"));
}

std::string UserDataFolder(const std::string_view xdgDataHome, const std::string_view home) {
    if (IsAbsolute(xdgDataHome)) {
        return std::string(xdgDataHome);
    }
    if (IsAbsolute(home)) {
        return WithSlash(std::string(home)) + ".local/share";
    }
    return "";
}

FolderBases SystemFolderBases() {
    return {SharedDataFolder(), UserDataFolder()};
}

bool CanListFolder(const std::string& folder) {
    DIR* const listing = opendir(folder.c_str());
    if (!listing) {
        return false;
    }
    closedir(listing);
    return true;
}

WritableFolder ChooseWritableFolder(const FolderBases& bases, const std::string_view subPath,
                                    const ListCheck& canList) {
    if (!IsPlainSubPath(subPath)) {
        return Failure("The data sub-folder must be a relative path inside its base: " +
                       std::string(subPath));
    }
    std::string passedOver;
    if (IsAbsolute(bases.shared)) {
        const std::string folder = WithSlash(bases.shared) + std::string(subPath);
        if (HasNoSymbolicLink(bases.shared, subPath) && canList(folder) && CanWrite(folder)) {
            if (!IsSticky(folder)) {
                return {WithSlash(folder), true, "", ""};
            }
            passedOver = "The shared folder " + folder +
                         " has the sticky bit, so players could not replace each other's files there; this "
                         "player's files are kept in their own folder instead.";
        }
    }
    WritableFolder chosen = PerUserFolder(bases.perUser, subPath);
    chosen.notice = std::move(passedOver);
    return chosen;
}

} // namespace platform
