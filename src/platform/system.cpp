#include "platform/system.hpp"

#include "platform/alert_keys.hpp"
#include "platform/alert_process.hpp"
#include "platform/events.hpp"
#include "platform/window_link.hpp"

#include <SDL2/SDL.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

constexpr const char* kTitle = "Glassfall";

bool EnvironmentSet(const char* name) {
    const char* const value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

bool Headless(const char* driver) {
    return driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

bool DisplayAvailable() {
    if (!EnvironmentSet("DISPLAY") && !EnvironmentSet("WAYLAND_DISPLAY")) {
        return false;
    }
    const char* const driver =
        SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver() : std::getenv("SDL_VIDEODRIVER");
    return !Headless(driver);
}

// The browser is looked up before forking: after a fork in a program with threads (the audio mixer) the
// child may only make async-signal-safe calls, which a search of PATH is not.
std::string FindProgram(const std::string& name) {
    const char* const path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        const std::string candidate = folder + "/" + name;
        // An empty entry would mean the current folder, which is no place to take a program from.
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = end + 1;
    }
    return {};
}

// Only async-signal-safe calls here: this runs in a child forked from a program with threads.
[[noreturn]] void ExecWithoutStreams(const char* program, char* const* argv) {
    const int nothing = open("/dev/null", O_RDWR);
    for (int stream = 0; stream <= 2 && nothing >= 0; ++stream) {
        dup2(nothing, stream);
    }
    if (nothing > 2) {
        close(nothing);
    }
    execv(program, argv);
    _exit(127);
}

// Runs the program detached: a short-lived middle child starts it and leaves at once, so the browser
// never becomes a zombie of the game, and the game only waits for that middle child. The browser gets
// none of the game's standard streams, whose readers would otherwise wait for it to end.
void RunDetached(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t middle = fork();
    if (middle == 0) {
        if (fork() == 0) {
            ExecWithoutStreams(program.c_str(), argv.data());
        }
        _exit(0);
    }
    while (middle > 0 && waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// The player needs the pointer to reach the box, even over the game's window, which hides it; what the
// player typed or clicked for the box never reaches the game, and the game's window takes the keyboard back.
bool ShowAlertOverGame(const std::string& message) {
    const bool withVideo = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    SDL_Window* const focused = withVideo ? SDL_GetKeyboardFocus() : nullptr;
    const int pointerShown = withVideo ? SDL_ShowCursor(SDL_QUERY) : SDL_DISABLE;
    if (withVideo) {
        SDL_ShowCursor(SDL_ENABLE);
        // The box takes the keyboard: the game would never see the keys held now go up.
        SDL_ResetKeyboard();
        CollectSystemEvents();
    }
    const bool answered = ShowAlertInOwnProcess(message);
    if (withVideo) {
        SDL_ShowCursor(pointerShown);
    }
    ForgetInputMeantForAlert();
    if (focused != nullptr) {
        SDL_RaiseWindow(focused);
    }
    return answered;
}

} // namespace

void ShowAlert(const std::string& message) {
    if (DisplayAvailable() && ShowAlertOverGame(message)) {
        return;
    }
    std::fprintf(stderr, "%s: %s\n", kTitle, message.c_str());
    std::fflush(stderr);
}

void PrintError(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
}

void ShowPointer() {
    SDL_ShowCursor(SDL_ENABLE);
}

void HidePointer() {
    SDL_ShowCursor(SDL_DISABLE);
}

void MovePointer(const int x, const int y) {
    const WindowLink& link = CurrentWindowLink();
    if (link.window == nullptr) {
        return;
    }
    // Aim at the middle of the logical pixel, so that the position read back is the one asked for.
    const int windowX = int(std::floor(link.originX + (float(x) + 0.5f) * link.scale));
    const int windowY = int(std::floor(link.originY + (float(y) + 0.5f) * link.scale));
    SDL_WarpMouseInWindow(link.window, windowX, windowY);
}

std::vector<std::string> BrowserCommand(const std::string& path) {
    // A path that starts with "-" would be read as an option.
    const std::string page = !path.empty() && path[0] == '-' ? "./" + path : path;
    return {"xdg-open", page};
}

void OpenLocalPage(const std::string& path) {
    const std::vector<std::string> command = BrowserCommand(path);
    const std::string program = FindProgram(command[0]);
    if (!program.empty()) {
        RunDetached(program, command);
    }
}

void ConsolePrint(const std::string& text) {
    std::fprintf(stdout, "%s\n", text.c_str());
    std::fflush(stdout);
}

std::size_t AllocatedBytes() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace platform
