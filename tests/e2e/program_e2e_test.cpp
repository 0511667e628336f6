#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

TEST(Program, OpensItsWindowAndEndsCleanly) {
    const std::string command = "cd '" GLASSFALL_GAME_DIR "' && ./glassfall 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
