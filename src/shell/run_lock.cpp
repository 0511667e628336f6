#include "shell/run_lock.hpp"

#include "common/file_helpers.hpp"
#include "platform/instance_lock.hpp"

namespace {

constexpr const char* kLockName = "Glassfall.lock";

platform::InstanceLock& RunLock() {
    static platform::InstanceLock lock;
    return lock;
}

} // namespace

bool TakeRunLock(const std::string& writableFolder) {
    const std::string path = writableFolder + kLockName;
    return RunLock().Take(path, vlFileSharingFor(path)) != platform::InstanceLock::Result::HeldElsewhere;
}

void ReleaseRunLock() {
    RunLock().Release();
}
