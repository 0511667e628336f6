#include "platform/instance_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace platform {

namespace {

// Read access is enough to lock; the file's contents never matter. Close-on-exec keeps the browser that
// the game starts from holding the lock after the game has ended.
int OpenLockFile(const std::string& path, const FileSharing sharing) {
    const int noFollow = sharing == FileSharing::Shared ? O_NOFOLLOW : 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | noFollow, 0666);
    // Another user's shared file keeps its mode: it was made readable and writable by all already.
    if (fd >= 0 && sharing == FileSharing::Shared) {
        ::fchmod(fd, 0666);
    }
    return fd;
}

} // namespace

InstanceLock::~InstanceLock() {
    Release();
}

InstanceLock::Result InstanceLock::Take(const std::string_view path, const FileSharing sharing) {
    Release();
    const int opened = OpenLockFile(std::string(path), sharing);
    if (opened < 0) {
        return Result::Unavailable;
    }
    int status = 0;
    do {
        status = ::flock(opened, LOCK_EX | LOCK_NB);
    } while (status != 0 && errno == EINTR);
    if (status != 0) {
        const bool held = errno == EWOULDBLOCK;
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
