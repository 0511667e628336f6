#include "screens/load_screen.hpp"

#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "platform/image.hpp"
#include "resources/startup_fixture.hpp"
#include "screens/screen_parts_fixture.hpp"
#include "screens/state.hpp"
#include "screens/vl_loading_screen.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_like.hpp"
#include "shell/kept_game.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/loading_bar.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::DrawCall;
using platform::DrawOp;

constexpr int kBarWidth = 150; // 10 pixels a step
constexpr int kKeyA = 65;

// A game object that notes the pointer and pause pictures start-up hands it in `log`.
class PointerRecordingGame : public TVantorelGame {
public:
    explicit PointerRecordingGame(std::vector<std::string>& log) : log_(log) {}

    int LoadPointer(const std::string& name) override {
        log_.push_back("pointer " + name);
        return 0;
    }
    int SpritePausedCreate(const std::shared_ptr<TGameImage>& image) override {
        log_.push_back("paused sprite " + image->name);
        return 0;
    }

private:
    std::vector<std::string>& log_;
};

// The title screen as the loading pass meets it: it tells whether the load screen was current while it
// loaded, and its Start makes it current and begins its fade-in, as the real one does. The player presses
// a key just after it started, while the bar's last steps are still to come.
class FakeTitle : public TScreen {
public:
    explicit FakeTitle(std::vector<std::string>& log) : log_(log) {}

    int Load() override {
        log_.push_back(Game->Screens.CurrentTScreen == screenSet.LoadScreen ? "title load on the load screen"
                                                                            : "title load");
        return 0;
    }
    int Start() override {
        TScreen::Start();
        Game->Screens.GameFade->Init(float(FADE_SPEED), 0, nullptr, 1, 0, nullptr);
        ccPutKeyDown(kKeyA);
        log_.push_back("title start");
        return 0;
    }

private:
    std::vector<std::string>& log_;
};

// The loading screen, noting in `log` after each of its bar's steps the filled width, what the banks held
// and whether the title screen was current.
class NotingLoadingScreen : public VLLoadingScreen {
public:
    NotingLoadingScreen(std::vector<std::string>& log, const std::shared_ptr<TScreen>& title)
        : log_(log), title_(title) {}

    int MoveBar() override {
        VLLoadingScreen::MoveBar();
        log_.push_back(std::to_string(int(LoadingBar->Position)) + " px, " +
                       std::to_string(sounds()->Count()) + " sounds, " + std::to_string(music()->Count()) +
                       " tracks" + (imdb() ? ", imdb" : "") +
                       (Game->Screens.CurrentTScreen == title_ ? ", title" : ""));
        return 0;
    }

private:
    std::vector<std::string>& log_;
    std::shared_ptr<TScreen> title_;
};

// Start-up's data in small with the bar's pictures, empty banks, the screens made with a noting loading
// screen and their parts put in, and the load screen made current as start-up does.
class LoadingPass : public StartupData {
protected:
    LoadingPass() {
        auto game = std::make_shared<PointerRecordingGame>(log);
        TakeOverFakeWorld(*game, *gameHost);
        game->Folders.MusicPath = MusicPath();
        SetGame(game);
        WireGameClock([] { return 1000u; });
        WritePng("data/graphics/loadingbar.png", kBarWidth, 10);
        WritePng("data/graphics/loadingbarempty.png", kBarWidth, 10);
    }
    ~LoadingPass() override {
        WireGameClock({});
        FlushKeys();
    }

    // The calls of the last frame the pass presented.
    std::vector<DrawCall> LastFrame(const platform::RecordingBackend& recorder) const {
        const std::vector<DrawCall>& calls = recorder.Calls();
        auto end = calls.end() - 1;
        auto begin = end;
        while (begin != calls.begin() && (begin - 1)->op != DrawOp::Flip) {
            --begin;
        }
        return {begin, end};
    }

    void EnterTheLoadScreen() {
        sounds() = std::make_unique<TSoundBank>();
        music() = std::make_unique<TSoundBank>();
        sounds()->SetPath(Game->Folders.SoundPath);
        music()->SetPath(Game->Folders.MusicPath);
        imdb() = nullptr;
        MakeScreens();
        screenSet.LoadingScreen = std::make_shared<NotingLoadingScreen>(log, title);
        screenSet.LoadScreen->Destination = title;
        Game->Screens.CurrentTScreen = nullptr;
        LoadData();
        log = {Game->Screens.CurrentTScreen == screenSet.LoadScreen ? "load screen current"
                                                                    : "no load screen"};
    }

    const KeptGame keptGame;
    InstalledScreenParts parts;
    std::shared_ptr<FakeTitle> title = std::make_shared<FakeTitle>(log);
};

// Start-up makes the load screen current; its first frame runs the loaders between the bar's 15 steps,
// each drawn and presented, hands over to the title screen between steps 13 and 14 and cancels the title
// screen's fade-in, with fades on or off.
TEST_F(LoadingPass, FifteenBarStepsAroundTheLoadersThenTheTitleScreenWithoutAFade) {
    const std::vector<std::string> expected = {
        "load screen current",
        "10 px, 0 sounds, 0 tracks",
        "20 px, 2 sounds, 0 tracks",
        "30 px, 4 sounds, 0 tracks",
        "40 px, 8 sounds, 0 tracks",
        "50 px, 8 sounds, 0 tracks",
        "60 px, 8 sounds, 0 tracks, imdb",
        "70 px, 8 sounds, 1 tracks, imdb",
        "80 px, 8 sounds, 1 tracks, imdb",
        "90 px, 8 sounds, 1 tracks, imdb",
        "100 px, 8 sounds, 2 tracks, imdb",
        "110 px, 8 sounds, 2 tracks, imdb",
        "120 px, 8 sounds, 2 tracks, imdb",
        "130 px, 8 sounds, 2 tracks, imdb",
        "title load on the load screen",
        "title start",
        "140 px, 8 sounds, 2 tracks, imdb, title",
        "150 px, 8 sounds, 2 tracks, imdb, title",
    };
    for (const int fade : {1, 0}) {
        SCOPED_TRACE(fade);
        Game->Fade = fade;
        EnterTheLoadScreen();
        auto& recorder = Record();

        screenSet.LoadScreen->Draw();

        EXPECT_EQ(log, expected);
        int frames = 0;
        for (const DrawCall& call : recorder.Calls()) {
            frames += call.op == DrawOp::Flip ? 1 : 0;
        }
        EXPECT_EQ(frames, 1 + 15) << "a black frame, then one a step";
        EXPECT_EQ(Game->Screens.CurrentTScreen, title);
        EXPECT_EQ(Game->Screens.GameFade->Active, 0);
        EXPECT_EQ(Game->Screens.GameFade->Counter, 0.0f);
        EXPECT_EQ(screenSet.LoadingScreen->Finished, 1);
        EXPECT_EQ(AnyKeyPressed(), 0) << "the end of loading starts from clean input";
        EXPECT_TRUE(platform::GetAutoMidHandle());
    }
}

// A quit that the first logic tick took up before the loading pass has started its fade-out to the exit;
// cancelling the title screen's fade-in must not cancel that one, or the quit would be lost.
TEST_F(LoadingPass, AQuitTakenUpBeforeTheLoadingKeepsItsFadeOut) {
    Game->Fade = 1;
    EnterTheLoadScreen();
    Game->Screens.GameFade->Init(float(FADE_SPEED), 1, nullptr, 1, 0, nullptr);
    Record();

    screenSet.LoadScreen->Draw();

    EXPECT_EQ(Game->Screens.CurrentTScreen, title);
    EXPECT_EQ(Game->Screens.GameFade->Active, 1);
    EXPECT_EQ(Game->Screens.GameFade->Out, 1);
}

// On the last frame the full bar shows: the final picture when there is one, else the bar picture over
// its whole width on the empty one; the title background and the loading picture lie under it.
TEST_F(LoadingPass, TheLastFrameShowsTheFullBar) {
    for (const bool withFinal : {true, false}) {
        SCOPED_TRACE(withFinal);
        const std::string finalPath = folder.Path("data/graphics/loadingbarfinal.png");
        if (withFinal) {
            WritePng("data/graphics/loadingbarfinal.png", kBarWidth, 10);
        } else {
            std::filesystem::remove(finalPath);
        }
        EnterTheLoadScreen();
        auto& recorder = Record();

        screenSet.LoadScreen->Draw();

        const std::unique_ptr<TLoadingBar>& bar = screenSet.LoadingScreen->LoadingBar;
        const std::vector<const platform::Image*> over =
            withFinal ? std::vector<const platform::Image*>{loadingImage().get(), bar->FinalImage.get()}
                      : std::vector<const platform::Image*>{loadingImage().get(), bar->EmptyImage.get(),
                                                            bar->Image.get()};
        const std::vector<DrawCall> frame = LastFrame(recorder);
        ASSERT_GT(frame.size(), over.size());
        EXPECT_EQ(frame[frame.size() - over.size() - 1].image, loadingIMageBackground().get());
        for (size_t i = 0; i < over.size(); ++i) {
            EXPECT_EQ(frame[frame.size() - over.size() + i].image, over[i]) << i;
        }
        const DrawCall& last = frame.back();
        if (!withFinal) {
            EXPECT_EQ(last.op, DrawOp::ImageRect);
            EXPECT_EQ(last.source.width, float(kBarWidth));
        }
        EXPECT_EQ(last.x, float((800 - kBarWidth) / 2));
        EXPECT_EQ(last.y, 500.0f);
    }
}

} // namespace
