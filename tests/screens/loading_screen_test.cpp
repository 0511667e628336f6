#include "screens/loading_screen.hpp"

#include "common/drawing.hpp"
#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "gfx/sprite_fixture.hpp"
#include "platform/audio.hpp"
#include "platform/image_file.hpp"
#include "screens/screen_parts_fixture.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_fixture.hpp"
#include "shell/mouse_pointer.hpp"
#include "support/temp_folder.hpp"
#include "ui/button.hpp"
#include "ui/loading_bar.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::DrawOp;

constexpr int kEscape = 27;

// A screen fade that notes each start: its direction, length, whether the music goes along and whether
// the screen's logic runs on.
class NotedFade : public TGameFade {
public:
    explicit NotedFade(std::vector<std::string>& log) : log_(log) {}

    int Init(const float ms, const int out, const std::shared_ptr<platform::Channel> channel,
             const int allowAnim, int, std::shared_ptr<TGameChannel>) override {
        log_.push_back(std::string(out != 0 ? "out " : "in ") + std::to_string(int(ms)) +
                       (channel && channel == Game->MusicPart.MusicChannel ? " music" : "") +
                       (allowAnim != 0 ? " animated" : " held"));
        return 1;
    }

private:
    std::vector<std::string>& log_;
};

// A new game object made with the screens' parts in, on a recorded display, with a picture folder holding
// the loading screen's pictures and a button.
class FrameworkLoadingScreen : public SpriteFixtureIn<GameFixture> {
protected:
    FrameworkLoadingScreen() {
        std::filesystem::create_directories(folder.Path("graphics"));
        for (const char* name : {"back.png", "bar.png", "loading.png", "clickhere.png"}) {
            const std::vector<std::uint8_t> png =
                platform::EncodePng(platform::Pixmap(100, 20, 0xFFFFFFFFu), 1);
            folder.Write(std::string("graphics/") + name,
                         {reinterpret_cast<const char*>(png.data()), png.size()});
        }
        SetGame(std::make_shared<TVantorelGame>());
        Game->Folders.ImagePath = folder.Path("graphics/");
        Game->Screens.GameFade = std::make_unique<NotedFade>(log);
        Game->MusicPart.MusicChannel = platform::AllocChannel();
        ccFlipSync() = 0;
        FlushKeys();
        WireGameClock([] { return 1000u; });
    }
    ~FrameworkLoadingScreen() override {
        WireGameClock({});
        FlushKeys();
        ccFlipSync() = savedFlipSync_;
    }

    static void Click() {
        Game->Screens.Mouse->h1 += 1;
        Game->Screens.Mouse->CalcButtonTotals();
    }

    InstalledScreenParts parts;
    TempFolder folder;
    std::vector<std::string> log;

private:
    const int savedFlipSync_ = ccFlipSync();
};

// The game object's MoveBar takes one step of its own loading screen, draws it and presents the frame.
TEST_F(FrameworkLoadingScreen, TheGameObjectOwnsOneAndItsMoveBarStepsDrawsAndPresentsIt) {
    ASSERT_TRUE(Game->LoadingScreen);
    TLoadingScreen& screen = *Game->LoadingScreen;
    screen.SpecialLoad("back.png", "bar.png", "loading.png");
    screen.SetSteps(2);
    EXPECT_EQ(screen.name, "loading");
    EXPECT_TRUE(screen.Image);

    for (const int step : {1, 2}) {
        SCOPED_TRACE(step);
        recorder->Clear();
        Game->MoveBar();
        EXPECT_EQ(screen.LoadingBar->CurrentStep, step);
        EXPECT_EQ(screen.Finished, step == 2 ? 1 : 0);
        ASSERT_FALSE(Calls().empty());
        EXPECT_EQ(Calls().front().image, screen.Image.get()) << "the background first";
        EXPECT_EQ(Calls().back().op, DrawOp::Flip);
    }
}

// With a click-here button the screen waits for the button, a mouse press or, when Escape does not close
// the game, Escape; then it clicks the button and fades out to its destination with its logic held and the
// music along when asked.
TEST_F(FrameworkLoadingScreen, TheClickHereRoadFadesToTheDestinationOnAClickOrEscape) {
    const struct {
        const char* what;
        int escapeCloses;
        int fadeMusic;
        bool click;
        bool escape;
        std::vector<std::string> fades;
    } cases[] = {
        {"nothing pressed", 0, 0, false, false, {}},
        {"Escape left to the shell", 1, 0, false, true, {}},
        {"Escape taken by the screen", 0, 0, false, true, {"out 500 held"}},
        {"a mouse press, music along", 1, 1, true, false, {"out 500 music held"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        FlushKeys();
        auto screen = std::make_shared<TLoadingScreen>();
        screen->EscapeCloses = c.escapeCloses;
        screen->FadeMusic = c.fadeMusic;
        screen->Destination = std::make_shared<TScreen>();
        screen->SetClickHereButton("clickhere", "", "", "", 500);
        screen->Start();
        EXPECT_EQ(Game->Keys.IgnoreEscapeKey, c.escapeCloses == 0 ? 1 : 0);
        Game->Screens.DestinationTScreen = nullptr;
        if (c.click) {
            Click();
        }
        if (c.escape) {
            ccPutKeyDown(kEscape);
        }

        screen->Logic();

        EXPECT_EQ(log, c.fades);
        const bool wentOn = !c.fades.empty();
        EXPECT_EQ(Game->Screens.DestinationTScreen, wentOn ? screen->Destination : nullptr);
        EXPECT_EQ(screen->ClickHereButton->Clicked, wentOn ? 1 : 0);
    }
}

} // namespace
