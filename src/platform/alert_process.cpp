#include "platform/alert_process.hpp"

#include "platform/alert_box.hpp"
#include "platform/quit_signals.hpp"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

namespace platform {

namespace {

constexpr const char* kOwnExecutable = "/proc/self/exe";
constexpr long kWaitStepNanoseconds = 20'000'000;

// Only async-signal-safe calls here: the game has threads (the audio mixer) when it forks. The death
// signal follows the thread that forks, which is the game's main thread, the one that lives longest.
[[noreturn]] void BecomeAlertProcess(const pid_t game, char* const* argv) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != game) {
        _exit(1);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) {
        ::signal(number, SIG_DFL);
    }
    close_range(3, ~0U, 0);
    execv(kOwnExecutable, argv);
    _exit(1);
}

void Pause() {
    const timespec step{0, kWaitStepNanoseconds};
    nanosleep(&step, nullptr);
}

// Whether the player answered the box; a quit signal ends the box's process at once.
bool AnsweredBeforeQuit(const pid_t child) {
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (ended < 0 && errno != EINTR) {
            return false;
        }
        if (QuitSignalPending()) {
            kill(child, SIGKILL);
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return false;
        }
        Pause();
    }
}

} // namespace

bool ShowAlertInOwnProcess(const std::string& message) {
    if (!ShowsAlertsInOwnProcess()) {
        return false;
    }
    const char* const argv[] = {"glassfall", kAlertBoxSwitch, message.c_str(), nullptr};
    const pid_t game = getpid();
    const pid_t child = fork();
    if (child == 0) {
        BecomeAlertProcess(game, const_cast<char* const*>(argv));
    }
    return child > 0 && AnsweredBeforeQuit(child);
}

} // namespace platform
