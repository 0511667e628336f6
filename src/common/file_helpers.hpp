#pragma once

#include "platform/file_sharing.hpp"

#include <memory>
#include <string>

namespace platform {
class Stream;
}

// Files and paths as the game uses them. Every data file and folder below the resource folder
// (the game's DataPrefix) is named in lower case; the install path above it may hold capitals.

// 1 when a file or a folder exists at the path as given, else 0.
int ccFileExists(const std::string& path);

// The path as the data files are named: below the resource folder the part after DataPrefix is
// lower-cased, and a relative path, which the game only builds for data files, is lower-cased whole. Any
// other absolute path (the writable folder, a temporary folder) is left as it stands.
std::string vlLowerCaseDataPath(const std::string& path);

// Opens the file for reading under its data path (stream prefixes such as "littleendian::" and "utf8::"
// are kept). A file that cannot be opened is fatal: "Error loading file " + the path as given.
std::unique_ptr<platform::Stream> ccLoadFile(const std::string& path);

// The application's path with ".app" at the end, from which the settings file takes its name.
std::string ccAppFileNonDebug();
// The same for a given executable path: the part before the first ".app" (all of it when there is
// none), without a trailing "debug" and the character before it, then ".app".
std::string ccAppFileNonDebug(const std::string& executablePath);

// Appends "/" unless the path already ends with "/" or "\"; the empty path gives "/".
std::string ccAddSlash(const std::string& path);

// Whether a file written at the path is for every user of the machine (it lies in the shared data
// folder) or for the user alone. Every writer of the game asks this.
platform::FileSharing vlFileSharingFor(const std::string& path);
// The same decision against a given shared folder.
platform::FileSharing vlFileSharingFor(const std::string& path, const std::string& sharedFolder);

// Opens a file or folder in the shared data folder to every user (files readable and writable, folders
// also searchable), never through a symbolic link; in the user's own folder the mode is left as the umask
// made it. Failures are ignored. Returns 0.
int ccShareFileOSX(const std::string& path);

// The stream prefix that reads and writes a file as UTF-8 text: always "utf8::".
std::string vlUseUtf8();
