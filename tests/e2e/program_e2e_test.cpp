#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

const std::string kStop = "The load screen needs the loading screen and the title screen to hand over to";

// The real program starts with its real data through the splash and start-up as far as the screens that
// exist take it, then stops where the first missing one is needed (the title screen, at the end of the
// loading pass): the message on standard error, the error log in the writable folder, status 1.
// The alert goes to standard error because the run has no display; a message box would wait for a player.
TEST(Program, StartsUpToTheFirstMissingScreenAndEndsWithItsMessageAndStatusOne) {
    const TempFolder home;
    // The display libraries complain on standard error without a runtime folder; the test gives its own.
    const std::string command =
        "cd '" GLASSFALL_GAME_DIR "' && env -u DISPLAY -u WAYLAND_DISPLAY HOME='" + home.Root() +
        "' XDG_DATA_HOME='" + home.Path("share") + "' XDG_RUNTIME_DIR='" + home.Root() +
        "' ALSOFT_DRIVERS=null timeout 60 ./glassfall 2>'" + home.Path("stderr.txt") + "'";
    const int status = std::system(command.c_str());

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(home.Read("stderr.txt"), "Glassfall: " + kStop + "\n");
    const std::string writable = "share/Vantorel Games/Glassfall/";
    const std::string log = home.Read(writable + "ErrorLog.txt");
    EXPECT_TRUE(log.starts_with("Date: ")) << log;
    EXPECT_TRUE(log.ends_with("\r\n" + kStop + "\r\n")) << log;
    EXPECT_NE(home.Read(writable + "Glassfall.ini").find("FULL SCREEN="), std::string::npos);
    EXPECT_EQ(home.Read(writable + "goodexit.dat"), "");
    // The config file is read before the stop, so the orderly end closes the first run.
    EXPECT_NE(home.Read(writable + "config.ini").find("FIRSTRUN=0"), std::string::npos);
}

} // namespace
