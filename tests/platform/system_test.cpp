#include "platform/system.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Takes a variable out of the environment for one test and puts it back afterwards.
class Unset {
public:
    explicit Unset(const char* name) : name(name) {
        if (const char* value = std::getenv(name)) {
            saved = value;
        }
        unsetenv(name);
    }
    ~Unset() {
        if (saved) {
            setenv(name, saved->c_str(), 1);
        }
    }

private:
    const char* name;
    std::optional<std::string> saved;
};

} // namespace

TEST(BrowserCommand, PassesThePageAsOneArgumentThatCannotPassForAnOption) {
    const struct {
        std::string path, argument;
    } cases[] = {
        {"/opt/game/data/welcome.html", "/opt/game/data/welcome.html"},
        {"my page; rm -rf ~.html", "my page; rm -rf ~.html"},
        {"--help", "./--help"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::BrowserCommand(c.path), (std::vector<std::string>{"xdg-open", c.argument}));
    }
}

TEST(Alert, WithoutADisplayGoesToStandardError) {
    const Unset display("DISPLAY");
    const Unset wayland("WAYLAND_DISPLAY");
    testing::internal::CaptureStderr();
    platform::ShowAlert("Error loading bitmap data/graphics/x.png");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Glassfall: Error loading bitmap data/graphics/x.png\n");
}

TEST(ConsolePrint, WritesOneLine) {
    testing::internal::CaptureStdout();
    platform::ConsolePrint("ball 3 fired");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ball 3 fired\n");
}
