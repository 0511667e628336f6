#include "common/error_hooks.hpp"
#include "common/web_links.hpp"
#include "platform/display.hpp"
#include "profiles/save_data.hpp"
#include "profiles/vl_profile.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_end.hpp"
#include "shell/ini_file.hpp"
#include "shell/kept_game.hpp"
#include "shell/program.hpp"
#include "shell/screen.hpp"
#include "shell/vantorel_game.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The logic ticks of each stage: the window shows a while, full screen a while, the window again, and
// then Control+Q comes as real X input, typed again every 2 s in case the window did not have the focus
// yet. Ticks run at 200 a second.
constexpr int kFullScreenTick = 40;
constexpr int kWindowTick = 120;
constexpr int kQuitTick = 200;
constexpr int kQuitAgainTicks = 400;
constexpr int kGiveUpTick = kQuitTick + 200 * 20;

// A screen of the test's own on the real window: it switches the display as the game's own option does
// and notes what the display then is.
class ToggleScreen : public TScreen {
public:
    explicit ToggleScreen(std::vector<std::string>& log) : log_(log) {}

    int Logic() override {
        ++ticks_;
        if (ticks_ == 1) {
            Note();
        } else if (ticks_ == kFullScreenTick || ticks_ == kWindowTick) {
            Game->Window.ToggleFullScreen();
            Note();
        } else if (ticks_ >= kQuitTick && (ticks_ - kQuitTick) % kQuitAgainTicks == 0) {
            SendQuitKey(ticks_ == kQuitTick);
        }
        if (ticks_ == kGiveUpTick) {
            throw std::logic_error("Control+Q sent as X input never reached the game");
        }
        return 0;
    }
    int Kill() override {
        log_.push_back("left the screen");
        return TScreen::Kill();
    }

private:
    void Note() {
        if (!platform::DisplayOpen()) {
            log_.push_back("closed");
        } else {
            log_.push_back(platform::DisplayFullScreen() ? "full screen" : "window");
        }
    }

    // Focuses the game's window and types Control+Q into it, in the background so the loop runs on.
    void SendQuitKey(const bool first) {
        const int started = std::system("xdotool search --sync --onlyvisible --name '^Glassfall$' "
                                        "windowfocus --sync key --clearmodifiers ctrl+q >/dev/null 2>&1 &");
        if (first || started != 0) {
            log_.push_back(started == 0 ? "quit sent" : "xdotool did not start");
        }
    }

    std::vector<std::string>& log_;
    int ticks_ = 0;
};

TEST(ShellWindow, OpensTogglesFullScreenAndBackAndEndsOnAQuitKeyFromX) {
    KeptGame keptGame;
    ErrorHooks hooks;
    TempFolder folder;
    std::vector<std::string> log;
    std::vector<std::string> ends;
    webLinkHooks().vlOpenPageHook = [&](const std::string& page) { ends.push_back("page " + page); };
    currentProfile = VLProfile::Create("Ann");
    currentProfile->savedata->hasUnsavedGameplay = 1;
    currentProfile->SaveFunction = [&] {
        ends.push_back("profile");
        return 1;
    };
    const auto screen = std::make_shared<ToggleScreen>(log);

    StaticSetUp();
    const int status = EndStatus([&] {
        RunProtected([&] {
            SetGame(std::make_shared<TVantorelGame>());
            Game->Folders.SubPath = folder.Root() + "/";
            errorState().ccErrorPath = Game->Folders.SubPath;
            Game->Settings.Ini->FileName = folder.Path("Glassfall");
            Game->Screens.FixedRateLogic->Create();
            Game->Window.FullScreen = 0;
            Game->Keys.TerminatedUserFunction = WindowCloseClicked;
            Game->Window.GraphicsCreate();
            screen->CoreStart();
            return 0;
        });
    });

    EXPECT_EQ(status, 0);
    EXPECT_EQ(hooks.alerts, std::vector<std::string>{});
    EXPECT_EQ(log,
              (std::vector<std::string>{"window", "full screen", "window", "quit sent", "left the screen"}));
    EXPECT_EQ(ends, std::vector<std::string>{"profile"});
    EXPECT_EQ(folder.Read("goodexit.dat"), "");
    EXPECT_NE(folder.Read("Glassfall.ini").find("FULL SCREEN=0"), std::string::npos);
    currentProfile = nullptr;
}

} // namespace
