/*
 * Turns the result of one process-wide instance lock into the shell's own answer and a sentence
 * for the player. Taking and releasing reach the same lock object.
 */
#include "shell/run_lock.hpp"

#include "common/file_helpers.hpp"
#include "platform/instance_lock.hpp"

namespace {

constexpr const char* kLockName = "Glassfall.lock";

// Static, so the lock outlives the call that takes it.
platform::InstanceLock& RunLock() {
    static platform::InstanceLock lock;
    return lock;
}

} // namespace

TRunLock TakeRunLock(const std::string& writableFolder, std::string& message) {
    using Result = platform::InstanceLock::Result;
    // Joined without a separator: "/save/" gives "/save/Glassfall.lock", but "/save" would give
    // "/saveGlassfall.lock".
    const std::string path = writableFolder + kLockName;
    const Result result = RunLock().Take(path, vlFileSharingFor(path));
    if (result == Result::Taken) {
        message.clear();
        return TRunLock::Taken;
    }
    if (result == Result::HeldElsewhere) {
        message = "Glassfall is already running.";
        return TRunLock::AlreadyRunning;
    }
    message = "Glassfall cannot start: its lock file \"" + path + "\" " + RunLock().Problem() + ".";
    return TRunLock::Refused;
}

void ReleaseRunLock() {
    RunLock().Release();
}
