#pragma once

#include "platform/file_sharing.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The file system as the game sees it: plain paths, no stream prefixes. Failures are reported by the
// result, never thrown.

// Other: a pipe, a device or a socket, which the game never reads: opening a pipe waits for a writer, and a
// device such as /dev/zero never ends.
enum class FileType { None, File, Folder, Other };

// A symbolic link counts as what it points to; a dangling one as nothing.
FileType GetFileType(std::string_view path);
bool FileExists(std::string_view path);

// Names of the folder's entries without "." and "..", sorted by byte value; nothing when the folder
// cannot be listed.
std::optional<std::vector<std::string>> ListFolder(std::string_view path);

// Makes the folder and every missing folder above it; true when the folder exists afterwards. Shared
// folders made here get mode 0777; folders that already existed are left as they are.
bool CreateFolders(std::string_view path, FileSharing sharing = FileSharing::PerUser);

// These replace the target whole or not at all (see WriteFileSafely).
bool CreateEmptyFile(std::string_view path, FileSharing sharing = FileSharing::PerUser);
bool CopyFile(std::string_view from, std::string_view to, FileSharing sharing = FileSharing::PerUser);

// Removes a file or an empty folder.
bool RemoveFile(std::string_view path);
bool RenameFile(std::string_view from, std::string_view to);
// Never through a symbolic link: a link at the path is refused. The file must be readable by the user.
bool SetFileMode(std::string_view path, unsigned mode);
// Absolute, with every symbolic link, "." and ".." resolved; nothing when the path does not exist.
std::optional<std::string> CanonicalPath(std::string_view path);

// Nothing unless the path is a regular file (after links); no more than the size it had when opened.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(std::string_view path);
// The whole file as UTF-8 text: a UTF-8 or UTF-16 byte-order mark is honoured and dropped; without one
// the bytes are taken as they are.
std::optional<std::string> LoadText(std::string_view path);

// Writes the whole content to a new file beside the target, flushes it to disk and renames it over the
// target, so an interrupted write or a full disk never leaves half a file: on false the old file is whole
// and no temporary file is left, and errno holds the reason (see ErrorText). A symbolic link at the target
// is replaced, never followed. A shared file is made readable and writable by all; a per-user file keeps
// the user's umask.
bool WriteFileSafely(std::string_view path, std::span<const std::uint8_t> content,
                     FileSharing sharing = FileSharing::PerUser);
bool WriteFileSafely(std::string_view path, std::string_view content,
                     FileSharing sharing = FileSharing::PerUser);

// Removes what WriteFileSafely leaves behind when the process is killed during a save: the regular files
// of the folder named as its temporary files are (".<name>.tmp<process>-<number>"), and nothing else. Only
// while no other process may be saving in the folder.
void RemoveStaleTemporaries(std::string_view folder);

} // namespace platform
