/*
 * Wraps POSIX file calls in functions that answer with a bool, an enum or an optional. Saving is
 * the central path: the target is split into folder and name, a uniquely named temporary is
 * created in that folder, filled, synced, closed and renamed over the target, and then the folder
 * is synced. Empty files and copies take the same path. The naming scheme of the temporaries is
 * shared state between CreateTemporary and IsTemporaryName, so both must change together or the
 * later cleanup misses leftovers.
 */
#include "platform/files.hpp"

#include "platform/text.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    // Takes ownership of the descriptor; a failed open's -1 may be passed in and is then never
    // closed.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // Closes now, reporting whether everything written reached the file.
    bool Close() {
        // The member is cleared before closing so that the destructor does not close the same
        // number again, which might by then belong to another open file.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A shared folder is opened up to all, keeping the set-group-ID bit that an administrator's folder for a
// group of players hands down, so that its files stay the group's too.
bool OpenUpSharedFolder(const std::string& path) {
    // Mode check and change both go through this one descriptor, so they concern the same folder
    // even if the path is replaced meanwhile.
    const Descriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    return folder.Valid() && ::fstat(folder.Get(), &info) == 0 &&
           ::fchmod(folder.Get(), 0777 | (info.st_mode & S_ISGID)) == 0;
}

bool MakeOneFolder(const std::string& path, const FileSharing sharing) {
    // The umask cuts the mode given to mkdir (0777 under umask 022 becomes 0755), hence the
    // separate opening up of shared folders.
    if (::mkdir(path.c_str(), 0777) == 0)
        return sharing == FileSharing::PerUser || OpenUpSharedFolder(path);
    // An already existing folder makes mkdir fail and lands here: it counts as success and its
    // mode stays untouched.
    return IsFolder(path);
}

bool WriteWhole(const int fd, std::span<const std::uint8_t> content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        // write may accept only part of the bytes: after 4096 of 10000, the next round offers the
        // remaining 5904.
        content = content.subspan(std::size_t(written));
    }
    return true;
}

struct PathParts {
    std::string folder;
    std::string name;
};

// "/a" gives "/" and "a", "b" gives "." and "b", and "a/b/" gives "a/b" and an empty name, which
// WriteFileSafely refuses.
PathParts SplitPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

constexpr std::string_view kTemporaryMark = ".tmp";

bool AllDigits(const std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](const char c) { return c >= '0' && c <= '9'; });
}

// ".<name>.tmp<process>-<number>", as CreateTemporary names them.
bool IsTemporaryName(const std::string_view name) {
    // The last mark is the one that counts, since the target's own name may contain ".tmp", as in
    // ".a.tmp.tmp12-3". A mark before position 2 would leave no name after the leading dot.
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (name.size() < 2 || name.front() != '.' || mark == std::string_view::npos || mark < 2) {
        return false;
    }
    const std::string_view numbers = name.substr(mark + kTemporaryMark.size());
    // Splits at the first dash: "12-3" passes, while "12-3-4" fails because "3-4" is not all
    // digits.
    const std::size_t dash = numbers.find('-');
    return dash != std::string_view::npos && AllDigits(numbers.substr(0, dash)) &&
           AllDigits(numbers.substr(dash + 1));
}

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A new, empty file beside the target that no one else can have prepared: never an existing file and
// never a symbolic link. Its path goes to `tempPath`; -1 when none can be made.
int CreateTemporary(const PathParts& parts, const FileSharing sharing, std::string& tempPath) {
    // Lives across calls and rises on every attempt, so a retry after a name clash tries a
    // different name.
    static unsigned counter = 0;
    constexpr int kAttempts = 100;
    // Cuts long names so that the dot, mark and numbers still fit the usual limit of 255 bytes:
    // 200 plus at most 26 with 32-bit numbers.
    constexpr std::size_t kNameRoom = 200;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        tempPath = parts.folder + "/." + parts.name.substr(0, kNameRoom) + std::string(kTemporaryMark) +
                   std::to_string(::getpid()) + "-" + std::to_string(counter++);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        // Sets the mode explicitly because the umask has already reduced the 0666 passed to open.
        if (fd >= 0 && sharing == FileSharing::Shared && ::fchmod(fd, 0666) != 0) {
            ::close(fd);
            ::unlink(tempPath.c_str());
            return -1;
        }
        return fd;
    }
    return -1;
}

// So that the rename itself survives a crash.
void SyncFolder(const std::string& folder) {
    // A failure here is ignored: the rename has already happened, so the save still counts as
    // done.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Valid())
        ::fsync(dir.Get());
}

} // namespace

FileType GetFileType(std::string_view path) {
    struct stat info {};
    if (::stat(std::string(path).c_str(), &info) != 0)
        return FileType::None;
    if (S_ISDIR(info.st_mode))
        return FileType::Folder;
    return S_ISREG(info.st_mode) ? FileType::File : FileType::Other;
}

bool FileExists(std::string_view path) {
    return GetFileType(path) != FileType::None;
}

std::optional<std::vector<std::string>> ListFolder(std::string_view path) {
    // The deleter closes the listing on every return and is not run for a null pointer.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(std::string(path).c_str()), ::closedir);
    if (!dir)
        return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool CreateFolders(std::string_view path, const FileSharing sharing) {
    const std::string full(path);
    if (full.empty())
        return false;
    // Starting at 1 skips the root slash, and the check before each step skips doubled ones:
    // "/a//b/c" makes "/a", "/a//b" and finally the full path.
    for (std::size_t slash = full.find('/', 1); slash != std::string::npos; slash = full.find('/', slash + 1))
        if (full[slash - 1] != '/' && !MakeOneFolder(full.substr(0, slash), sharing))
            return false;
    return MakeOneFolder(full, sharing);
}

bool CreateEmptyFile(std::string_view path, const FileSharing sharing) {
    return WriteFileSafely(path, std::string_view(), sharing);
}

bool CopyFile(std::string_view from, std::string_view to, const FileSharing sharing) {
    // The source is read completely before the target is touched, so a failed read leaves the
    // target as it was.
    const std::optional<std::vector<std::uint8_t>> content = ReadFileBytes(from);
    return content && WriteFileSafely(to, *content, sharing);
}

bool RemoveFile(std::string_view path) {
    return std::remove(std::string(path).c_str()) == 0;
}

bool RenameFile(std::string_view from, std::string_view to) {
    return std::rename(std::string(from).c_str(), std::string(to).c_str()) == 0;
}

bool SetFileMode(std::string_view path, const unsigned mode) {
    // O_NONBLOCK keeps a pipe from stalling the open, and O_NOCTTY keeps a terminal from becoming
    // the process's controlling one.
    const Descriptor file(
        ::open(std::string(path).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    return file.Valid() && ::fchmod(file.Get(), mode_t(mode)) == 0;
}

std::optional<std::string> CanonicalPath(std::string_view path) {
    // Given a null buffer, realpath allocates the result with malloc, so it must be released with
    // free.
    const std::unique_ptr<char, void (*)(void*)> resolved(::realpath(std::string(path).c_str(), nullptr),
                                                          std::free);
    if (!resolved)
        return std::nullopt;
    return std::string(resolved.get());
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(std::string_view path) {
    // Without O_NONBLOCK the open of a pipe would wait for a writer before the check below could refuse it.
    const Descriptor file(::open(std::string(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!file.Valid() || ::fstat(file.Get(), &info) != 0)
        return std::nullopt;
    if (!S_ISREG(info.st_mode)) {
        // The caller tells the player why nothing was read.
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(std::size_t(info.st_size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break; // the file shrank while it was read
        filled += std::size_t(count);
    }
    // Drops the unread tail: if 100 bytes were expected and 60 arrived, the 40 zero bytes left
    // over are cut off.
    bytes.resize(filled);
    return bytes;
}

std::optional<std::string> LoadText(std::string_view path) {
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFileBytes(path);
    if (!bytes)
        return std::nullopt;
    return TextFromBytes({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
}

bool WriteFileSafely(std::string_view path, std::span<const std::uint8_t> content,
                     const FileSharing sharing) {
    const std::string target(path);
    // The temporary goes into the target's own folder because rename cannot move a file between
    // file systems.
    const PathParts parts = SplitPath(target);
    if (parts.name.empty())
        return false;
    std::string tempPath;
    Descriptor temp(CreateTemporary(parts, sharing, tempPath));
    if (!temp.Valid())
        return false;
    // A full disk may show only at fsync or close; the first step that fails gives the reason.
    int reason = 0;
    if (!WriteWhole(temp.Get(), content) || ::fsync(temp.Get()) != 0)
        reason = errno;
    // Close comes first in the condition so that it runs even after a failed write; an earlier
    // reason is kept over its own.
    if (!temp.Close() && reason == 0)
        reason = errno;
    if (reason == 0 && ::rename(tempPath.c_str(), target.c_str()) != 0)
        reason = errno;
    if (reason != 0) {
        ::unlink(tempPath.c_str());
        // The unlink above may change errno, so the saved reason is put back for the caller.
        errno = reason;
        return false;
    }
    SyncFolder(parts.folder);
    return true;
}

bool WriteFileSafely(std::string_view path, std::string_view content, const FileSharing sharing) {
    return WriteFileSafely(path, {reinterpret_cast<const std::uint8_t*>(content.data()), content.size()},
                           sharing);
}

void RemoveStaleTemporaries(std::string_view folder) {
    const std::string base = std::string(folder) + (folder.ends_with('/') ? "" : "/");
    // The names are collected before anything is deleted, so removals cannot disturb the listing;
    // a folder that cannot be listed yields no names.
    for (const std::string& name : ListFolder(folder).value_or(std::vector<std::string>())) {
        if (IsTemporaryName(name) && IsRegularFile(base + name)) {
            ::unlink((base + name).c_str());
        }
    }
}

} // namespace platform
