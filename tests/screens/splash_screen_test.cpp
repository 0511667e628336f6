#include "screens/splash_screen.hpp"
#include "screens/splashes.hpp"

#include "common/drawing.hpp"
#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "gfx/fake_voices.hpp"
#include "gfx/sprite_fixture.hpp"
#include "platform/audio.hpp"
#include "platform/audio_test_wav.hpp"
#include "platform/image_file.hpp"
#include "platform/polled_input.hpp"
#include "shell/game_fixture.hpp"
#include "support/quit_signals_caught.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using platform::DrawCall;
using platform::DrawOp;
using platform::EventKind;

constexpr int kLogoWidth = 200;
constexpr int kLogoHeight = 100;

// The logo and its sound in a temporary data folder, a recorded display, a fake audio output and a
// millisecond clock that moves on by `step` at every reading; a key or a click can come in during a chosen
// reading, as if the player pressed it while that frame was drawn.
class Splash : public SpriteFixtureIn<GameFixture> {
protected:
    Splash() {
        std::filesystem::create_directories(folder.Path("data/graphics"));
        std::filesystem::create_directories(folder.Path("data/sound"));
        const std::vector<std::uint8_t> png =
            platform::EncodePng(platform::Pixmap(kLogoWidth, kLogoHeight, 0xFFFFFFFFu), 1);
        folder.Write("data/graphics/vantorellogo.png",
                     {reinterpret_cast<const char*>(png.data()), png.size()});
        const std::vector<std::uint8_t> wav = audio_test::MakeWav({.frames = 8});
        folder.Write("data/sound/splash.wav", {reinterpret_cast<const char*>(wav.data()), wav.size()});
        Game->Folders.DataPrefix = folder.Root() + "/";
        Game->Audio.SoundVolume = 60;
        platform::SetAudioBackend(voices);
        ccFlipSync() = 0;
        FlushKeys();
        WireGameClock([this] { return Read(); });
    }
    ~Splash() override {
        WireGameClock({});
        ccDisablePolledInput();
        FlushKeys();
        platform::SetAudioBackend(nullptr);
        ccFlipSync() = savedFlipSync_;
    }

    std::uint32_t Read() {
        ++reads;
        if (reads > kMostReads) {
            throw std::runtime_error("the splash never ended");
        }
        if (reads == pressAtRead) {
            platform::FeedPolledInput(press);
        }
        if (reads == signalAtRead) {
            std::raise(SIGTERM);
        }
        const std::uint32_t now = clock;
        clock += step;
        return now;
    }

    // The logo's alpha in every frame that drew it, in order.
    std::vector<float> LogoAlphas() const {
        std::vector<float> alphas;
        for (const DrawCall& call : Calls()) {
            if (call.op == DrawOp::Image) {
                alphas.push_back(call.state.alpha);
            }
        }
        return alphas;
    }

    static constexpr int kMostReads = 1000;
    TempFolder folder;
    std::shared_ptr<FakeVoices> voices = std::make_shared<FakeVoices>();
    std::uint32_t clock = 0;
    std::uint32_t step = 250;
    int reads = 0;
    int pressAtRead = -1;
    int signalAtRead = -1;
    platform::Event press{EventKind::KeyDown, 65, 0, 0};

private:
    const int savedFlipSync_ = ccFlipSync();
};

// Each phase ends with the first frame after its time is up, so the same 1.25 s in, 1.5 s held and 1.25 s
// out whatever the frame rate; then one black frame.
TEST_F(Splash, TheLogoFadesInStandsAndFadesOutOnTheClockWhateverTheFrameRate) {
    const struct {
        std::uint32_t step;
        std::vector<float> alphas;
    } cases[] = {
        {250, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
               1.0f, 1.0f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f, 0.0f, 0.0f}},
        {500, {0.4f, 0.8f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.6f, 0.2f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        recorder->Clear();
        clock = 0;
        reads = 0;
        step = c.step;

        EXPECT_EQ(VantorelSplash(1, 0), 0);

        const std::vector<float> alphas = LogoAlphas();
        ASSERT_EQ(alphas.size(), c.alphas.size());
        for (size_t i = 0; i < alphas.size(); ++i) {
            EXPECT_NEAR(alphas[i], c.alphas[i], 1e-5f) << i;
        }
        EXPECT_EQ(inputState().ccPolledInputState, 0);
    }
}

// The logo is loaded while the drawing layer gives new pictures a top-left handle, as start-up has it, so
// placing its corner at ((800 - w) / 2, (600 - h) / 2) centres it.
TEST_F(Splash, TheLogoIsCentredByItsTopLeftCorner) {
    platform::SetAutoMidHandle(false);
    VantorelSplash(0, 0);
    platform::SetAutoMidHandle(true);
    const DrawCall& first = *std::ranges::find(Calls(), DrawOp::Image, &DrawCall::op);
    EXPECT_EQ(first.x, float((800 - kLogoWidth) / 2));
    EXPECT_EQ(first.y, float((600 - kLogoHeight) / 2));
    // The splash has let its logo go by now: the recording keeps the handle it was drawn with.
    EXPECT_EQ(first.handle.x, 0.0f);
    EXPECT_EQ(first.handle.y, 0.0f);
}

// The sound loops under the logo with its volume following the logo up to the effects volume, and is
// stopped at the end; with sound effects off nothing plays.
TEST_F(Splash, TheSoundFollowsTheLogoAndStopsWithItOrStaysSilent) {
    for (const int sound : {1, 0}) {
        SCOPED_TRACE(sound);
        voices->states.clear();
        voices->gains.clear();
        clock = 0;
        reads = 0;

        VantorelSplash(sound, 0);

        if (sound == 0) {
            EXPECT_TRUE(voices->states.empty());
            continue;
        }
        ASSERT_EQ(voices->states.size(), 1u);
        EXPECT_NE(voices->states[0], platform::VoiceState::Playing);
        // The channel is cued at its own volume, then silenced before it plays.
        const auto silenced = std::ranges::find(voices->gains, 0.0f, &std::pair<int, float>::second);
        ASSERT_NE(silenced, voices->gains.end());
        float loudest = 0.0f;
        for (auto gain = silenced; gain != voices->gains.end(); ++gain) {
            loudest = std::max(loudest, gain->second);
        }
        EXPECT_FLOAT_EQ(loudest, 0.6f);
    }
}

// A key or any of the mouse buttons ends it in the phase it comes in, without the black frame; the press
// is not left for the screens after it. One made before the splash was set up does not end it.
TEST_F(Splash, AKeyOrAClickEndsItAtOnceAndIsNotSeenAfter) {
    const struct {
        const char* what;
        int pressAtRead; // 1 starts the fade-in, 2 to 7 its frames, 9 to 15 the hold's, 17 on the fade-out's
        platform::Event press;
        size_t logoFrames;
    } cases[] = {
        {"a key in the fade-in", 2, {EventKind::KeyDown, 65, 0, 0}, 1},
        {"a left click in the hold", 10, {EventKind::MouseDown, 1, 10, 10}, 7},
        {"a middle click in the fade-out", 17, {EventKind::MouseDown, 3, 10, 10}, 14},
        {"Escape in the fade-out", 17, {EventKind::KeyDown, 27, 0, 0}, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        recorder->Clear();
        clock = 0;
        reads = 0;
        pressAtRead = c.pressAtRead;
        press = c.press;

        VantorelSplash(1, 0);

        EXPECT_EQ(LogoAlphas().size(), c.logoFrames);
        EXPECT_NE(LogoAlphas().back(), 0.0f) << "no black frame after a cut";
        EXPECT_EQ(inputState().ccPolledInputState, 0);
        EXPECT_EQ(AnyKeyPressed(), 0);
        EXPECT_NE(voices->states.back(), platform::VoiceState::Playing);
    }
    ccEnablePolledInput();
    platform::FeedPolledInput({EventKind::KeyDown, 65, 0, 0});
    pressAtRead = -1;
    recorder->Clear();
    clock = 0;
    reads = 0;
    TSplashScreen splash;
    splash.Init(folder.Path("data/graphics/vantorellogo.png"), "", 1, 0);
    EXPECT_EQ(splash.DoSplash(), 0);
    EXPECT_EQ(inputState().ccPolledInputState, 1) << "polling stays on when it was on before";
}

// A logout (SIGTERM) or the window's close button during the splash ends it in the phase it comes in, and
// the request is still there for the start-up after it, which ends the game in order.
TEST_F(Splash, AQuitRequestEndsItAtOnceAndIsLeftForTheGame) {
    const QuitSignalsCaught caught;
    const struct {
        const char* when;
        int signalAtRead;
        size_t logoFrames;
    } cases[] = {{"in the fade-in", 2, 1}, {"in the hold", 10, 7}, {"in the fade-out", 17, 14}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        recorder->Clear();
        clock = 0;
        reads = 0;
        signalAtRead = c.signalAtRead;

        VantorelSplash(1, 0);

        EXPECT_EQ(LogoAlphas().size(), c.logoFrames);
        EXPECT_EQ(inputState().ccPolledInputState, 0);
        EXPECT_EQ(ccQuitRequested(), 1);
        platform::Event request;
        ASSERT_TRUE(platform::PollEvent(request));
        EXPECT_EQ(request.kind, EventKind::AppTerminate);
    }
}

} // namespace
