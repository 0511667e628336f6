#include "platform/instance_lock.hpp"

#include "platform/error_text.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// Read access is enough to lock; the file's contents never matter. Close-on-exec keeps the browser that
// the game starts from holding the lock after the game has ended. No link is followed: in the shared
// folder anyone could point the lock at a file of their own choosing. A pipe opened without O_NONBLOCK
// would wait for a writer, deaf to the quit signals.
constexpr int kOpenFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// An existing lock is opened without O_CREAT, which a world-writable folder with the sticky bit may refuse
// for another user's file; a missing one is made without ever taking over a file made meanwhile.
int OpenLockFile(const std::string& path, bool& created) {
    constexpr int kAttempts = 10;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = ::open(path.c_str(), kOpenFlags);
        if (fd >= 0 || errno != ENOENT) {
            created = false;
            return fd;
        }
        const int made = ::open(path.c_str(), kOpenFlags | O_CREAT | O_EXCL, 0666);
        if (made >= 0 || errno != EEXIST) {
            created = made >= 0;
            return made;
        }
    }
    return -1;
}

std::string NotAFileProblem(const mode_t mode) {
    if (S_ISDIR(mode)) {
        return "is a folder, not a file";
    }
    return S_ISFIFO(mode) ? "is a pipe, not a file" : "is not a regular file";
}

int LockWithoutWaiting(const int fd) {
    int status = 0;
    do {
        status = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (status != 0 && errno == EINTR);
    return status;
}

} // namespace

InstanceLock::~InstanceLock() {
    Release();
}

InstanceLock::Result InstanceLock::Take(const std::string_view path, const FileSharing sharing) {
    Release();
    problem.clear();
    bool created = false;
    const int opened = OpenLockFile(std::string(path), created);
    if (opened < 0) {
        const bool link = errno == ELOOP;
        problem = link ? "is a symbolic link, not a file" : "cannot be opened: " + ErrorText(errno);
        return link ? Result::NotAFile : Result::Unavailable;
    }
    struct stat info {};
    if (::fstat(opened, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = NotAFileProblem(info.st_mode);
        ::close(opened);
        return Result::NotAFile;
    }
    // Another user's shared lock keeps its mode: it was made readable and writable by all already.
    if (created && sharing == FileSharing::Shared) {
        ::fchmod(opened, 0666);
    }
    if (LockWithoutWaiting(opened) != 0) {
        const bool held = errno == EWOULDBLOCK;
        if (!held) {
            problem = "cannot be locked: " + ErrorText(errno);
        }
        ::close(opened);
        return held ? Result::HeldElsewhere : Result::Unavailable;
    }
    fd = opened;
    return Result::Taken;
}

void InstanceLock::Release() {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

} // namespace platform
