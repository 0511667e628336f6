/*
 * Checks which steps opening a page takes, and in what order, by swapping the display, shutdown
 * and page hooks for recorders that append to one list. In a window only the page opens. In full
 * screen the display closes first, and a URL also ends in a shutdown, which the installation page
 * does not. The hooks are global, so the fixture saves them when it is built and restores them
 * after each test.
 */
#include "common/web_links.hpp"

#include "common/error_hooks.hpp"
#include "support/fake_game_host.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Records the steps of opening a page in the order they happen; puts every hook back afterwards.
class WebLinks : public testing::Test {
protected:
    void SetUp() override {
        webLinkHooks().ccCloseDisplayHook = [this] { steps.push_back("close display"); };
        webLinkHooks().ccShutdownHook = [this](const int save) {
            steps.push_back("shutdown " + std::to_string(save));
        };
        webLinkHooks().vlOpenPageHook = [this](const std::string& page) { steps.push_back("open " + page); };
        // The space in the folder shows that local paths reach the page hook unescaped.
        gameHost->DataPrefix = "/opt/Glass Fall/";
    }
    // The recorders hold `this`; left in place, they would write to a fixture that is gone.
    void TearDown() override {
        webLinkHooks().ccCloseDisplayHook = savedClose_;
        webLinkHooks().ccShutdownHook = savedShutdown_;
        webLinkHooks().vlOpenPageHook = savedOpen_;
    }

    std::vector<std::string> steps;
    const ErrorHooks hooks;
    const HostedFake hosted;
    // Borrowed from `hosted`, which must stay declared above it so that it is built first.
    FakeGameHost* const gameHost = hosted.host.get();

private:
    // Copied during construction, before SetUp replaces the hooks; copying later would save the
    // recorders instead.
    const std::function<void()> savedClose_ = webLinkHooks().ccCloseDisplayHook;
    const std::function<void(int)> savedShutdown_ = webLinkHooks().ccShutdownHook;
    const std::function<void(const std::string&)> savedOpen_ = webLinkHooks().vlOpenPageHook;
};

using Steps = std::vector<std::string>;

TEST_F(WebLinks, InstallationPageOpensOnlyWithTheFlagAndClosesTheDisplayInFullScreen) {
    gameHost->FullScreen = 0;
    vlOpenInstallationUrl(0);
    EXPECT_EQ(steps, Steps{});
    vlOpenInstallationUrl(1);
    EXPECT_EQ(steps, Steps{"open /opt/Glass Fall/data/welcome.html"});
    steps.clear();
    gameHost->FullScreen = 1;
    vlOpenInstallationUrl(1);
    EXPECT_EQ(steps, (Steps{"close display", "open /opt/Glass Fall/data/welcome.html"}));
}

TEST_F(WebLinks, UrlInFullScreenClosesTheDisplayOpensThePageAndShutsDown) {
    gameHost->FullScreen = 0;
    vlOpenURL("https://example.org/");
    EXPECT_EQ(steps, Steps{"open https://example.org/"});
    steps.clear();
    gameHost->FullScreen = 1;
    vlOpenVantorelWebsite();
    EXPECT_EQ(steps, (Steps{"close display", "open /opt/Glass Fall/data/vantorel.html", "shutdown 1"}));
}

TEST_F(WebLinks, MissingDisplayOrShutdownStepFailsLoudly) {
    gameHost->FullScreen = 1;
    webLinkHooks().ccCloseDisplayHook = nullptr;
    EXPECT_THROW(vlOpenInstallationUrl(1), std::logic_error);
    EXPECT_THROW(vlOpenURL("https://example.org/"), std::logic_error);
    // The missing close step is noticed before the page opens, so nothing has been recorded.
    EXPECT_EQ(steps, Steps{});
    // With a close step that does nothing, the throw can now come only from the missing shutdown.
    webLinkHooks().ccCloseDisplayHook = [] {};
    webLinkHooks().ccShutdownHook = nullptr;
    EXPECT_THROW(vlOpenURL("https://example.org/"), std::logic_error);
}

} // namespace
