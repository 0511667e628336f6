/*
 * Tests the services taken from the desktop: opening a page in a browser, showing an alert and
 * printing to the console. Because these depend on the environment, helper classes change
 * variables for one test and restore them in their destructors. The browser is replaced by a shell
 * script found through PATH, and the script and the test signal each other by creating files in a
 * shared folder.
 */
#include "platform/system.hpp"

#include "platform/alert_box.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace {

// Takes a variable out of the environment for one test and puts it back afterwards.
class Unset {
public:
    // The value is copied before `unsetenv`, since the pointer from `getenv` need not stay valid
    // afterwards. The name is kept only as a pointer, so it must outlive the object, as a literal
    // does.
    explicit Unset(const char* variable) : name(variable) {
        if (const char* value = std::getenv(variable)) {
            saved = value;
        }
        unsetenv(variable);
    }
    ~Unset() {
        // An empty optional means the variable was not set, and then it stays unset. A variable
        // set to an empty text is restored as such.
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
    // The arguments form a list and not a command line, so spaces and semicolons need no quoting.
    // "./--help" names the same file as "--help" but no longer starts with a dash.
    for (const auto& c : cases) {
        EXPECT_EQ(platform::BrowserCommand(c.path), (std::vector<std::string>{"xdg-open", c.argument}));
    }
}

TEST(Alert, WithoutADisplayGoesToStandardError) {
    // Both variables are cleared so that neither display system can be found. The objects need
    // names, as an unnamed one would restore its variable at the end of its own statement.
    const Unset display("DISPLAY");
    const Unset wayland("WAYLAND_DISPLAY");
    testing::internal::CaptureStderr();
    platform::ShowAlert("Error loading bitmap data/graphics/x.png");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Glassfall: Error loading bitmap data/graphics/x.png\n");
}

TEST(Alert, ReturnAndEscapePressItsOkButton) {
    const SDL_MessageBoxButtonData button = platform::AlertOkButton();
    EXPECT_STREQ(button.text, "OK");
    EXPECT_NE(button.flags & SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0u);
    EXPECT_NE(button.flags & SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0u);
}

TEST(ConsolePrint, WritesOneLine) {
    testing::internal::CaptureStdout();
    platform::ConsolePrint("ball 3 fired");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ball 3 fired\n");
}

namespace {

// A stand-in for xdg-open in a folder of its own: it writes its arguments to "seen", then stays running
// until the test creates "release", and writes "ended" as it leaves.
class FakeBrowser {
public:
    FakeBrowser() {
        std::ofstream script(folder.Path("xdg-open"));
        // The arguments go to "seen.part", which is then renamed, so "seen" never exists half
        // written. The wait ends after 100 rounds of 0.1 seconds even if no release comes.
        script << "#!/bin/sh\ncd '" << folder.Root() << "'\n"
               << "printf '%s|%s' \"$#\" \"$1\" > seen.part && mv seen.part seen\n"
               << "for i in $(seq 100); do [ -e release ] && break; sleep 0.1; done\n"
               << "touch ended\n";
        // The script must be closed before it is run: its text has to be on disk, and Linux
        // refuses to execute a file that is open for writing.
        script.close();
        std::filesystem::permissions(folder.Path("xdg-open"), std::filesystem::perms::owner_all);
        const char* const path = std::getenv("PATH");
        savedPath = path != nullptr ? path : "";
        // The script's folder comes first so that it is found before a real browser opener. The
        // system folders remain because the script needs `mv`, `seq`, `sleep` and `touch`.
        setenv("PATH", (folder.Root() + ":/usr/bin:/bin").c_str(), 1);
    }
    ~FakeBrowser() { setenv("PATH", savedPath.c_str(), 1); }
    bool Has(const char* name) const { return std::filesystem::exists(folder.Path(name)); }
    void Release() const { folder.Write("release", ""); }
    // Polls every 10 milliseconds for about 10 seconds at least, then gives the final answer, so a
    // failure cannot hang the tests.
    bool WaitFor(const char* name) const {
        for (int i = 0; i < 1000 && !Has(name); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return Has(name);
    }
    std::string Seen() const { return folder.Read("seen"); }

private:
    TempFolder folder;
    std::string savedPath;
};

} // namespace

TEST(OpenLocalPage, HandsThePageToXdgOpenUntouchedAndDoesNotWait) {
    const FakeBrowser browser;
    platform::OpenLocalPage("my page; touch pwned.html");
    // The script leaves "ended" only after its release or its own timeout, so a call that waited
    // for it would already show the file here.
    EXPECT_FALSE(browser.Has("ended"));
    ASSERT_TRUE(browser.WaitFor("seen"));
    // The "1" is the number of arguments, which shows that the spaces and the semicolon did not
    // split the page's name.
    EXPECT_EQ(browser.Seen(), "1|my page; touch pwned.html");
    browser.Release();
    EXPECT_TRUE(browser.WaitFor("ended"));
}

TEST(OpenLocalPage, AMissingBrowserIsIgnored) {
    const char* const oldPath = std::getenv("PATH");
    // Copied because the next `setenv` may invalidate the pointer from `getenv`.
    const std::string savedPath = oldPath != nullptr ? oldPath : "";
    setenv("PATH", "/nonexistent-folder", 1);
    // There is nothing to compare: the test passes if the call returns normally although no
    // program can be found.
    platform::OpenLocalPage("/tmp/page.html");
    setenv("PATH", savedPath.c_str(), 1);
}
