#pragma once

#include "platform/file_sharing.hpp"

#include <string>
#include <string_view>

namespace platform {

// An exclusive lock on a file, held from Take until the lock object goes or the process ends (the system
// then drops it, after a crash too). The game holds one in its writable folder, so that a second copy
// started on the same folder learns that the first one runs before it reads or writes anything there.
class InstanceLock {
public:
    enum class Result {
        Taken,         // this lock holds the file now
        HeldElsewhere, // another lock, of this process or another, holds it
        NotAFile,      // a folder, a symbolic link, a pipe or a device stands at the path
        Unavailable,   // the file cannot be opened or locked at all
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // Creates the file when it is missing (a shared one readable and writable by all) and locks it without
    // waiting. Never through a symbolic link, and never waiting for a pipe's writer. A lock already held
    // by this object is let go first.
    Result Take(std::string_view path, FileSharing sharing = FileSharing::PerUser);
    void Release();
    bool Held() const { return fd >= 0; }
    // Why the last Take neither took the lock nor found it held elsewhere, to follow the path in a
    // sentence ("is a folder", "cannot be opened: permission denied"); empty otherwise.
    const std::string& Problem() const { return problem; }

private:
    int fd = -1;
    std::string problem;
};

} // namespace platform
