#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Runs a step as a user without the owner's rights. Root passes every permission check, so as root the
// step runs in a child process that has become the unprivileged user "nobody"; any other user runs it
// in place, where a file of mode 000 already shuts it out. The step's result must fit an exit status.
inline int AsAnotherUser(const std::function<int()>& step) {
    if (::geteuid() != 0) {
        return step();
    }
    constexpr uid_t kNobody = 65534;
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
                             ::setresuid(kNobody, kNobody, kNobody) == 0;
        ::_exit(dropped ? step() : 255);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}
