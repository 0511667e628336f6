#include "platform/x_handlers.hpp"

#include <gtest/gtest.h>

// After gtest, whose names Xlib's macros would replace.
#include <X11/Xlib.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace platform;

// A request the X server refuses (a window that is gone, as one of the window manager's frames may be)
// is counted and the program goes on.
TEST(XHandlers, ARefusedRequestIsCountedAndTheProgramGoesOn) {
    InstallXHandlers();
    Display* const display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display, gone);
    XSync(display, False);
    const std::uint64_t before = RefusedXRequests();

    Window child = 0;
    int x = 0;
    int y = 0;
    XTranslateCoordinates(display, gone, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    XSync(display, False);
    EXPECT_EQ(RefusedXRequests(), before + 1);
    XCloseDisplay(display);
}

// A child forked from the game (an alert) that loses its X connection ends at once with status 1 and
// runs nothing of the game's end.
TEST(XHandlers, AForkedChildThatLosesItsConnectionEndsWithoutTheGamesEnd) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    SetXConnectionLostHook([ends] {
        const char ran = 'E';
        [[maybe_unused]] const ssize_t written = write(ends[1], &ran, 1);
    });
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Display* const display = XOpenDisplay(nullptr);
        if (!display)
            _exit(2);
        close(ConnectionNumber(display));
        XSync(display, False);
        _exit(3);
    }
    SetXConnectionLostHook(nullptr);
    close(ends[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    char ran = 0;
    EXPECT_EQ(read(ends[0], &ran, 1), 0) << "the game's end ran in the child";
    close(ends[0]);
}

} // namespace
