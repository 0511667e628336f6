#pragma once

#include "common/drawing.hpp"
#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "gfx/fake_voices.hpp"
#include "platform/audio.hpp"
#include "shell/fake_display.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_fixture.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/screen.hpp"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// A game whose settings saves are only recorded.
class SaveRecordingGame : public TVantorelGame {
public:
    explicit SaveRecordingGame(std::vector<int>& saves) : saves_(saves) {}

    int IniUpdate(const int markChanged) override {
        saves_.push_back(markChanged);
        return 0;
    }

private:
    std::vector<int>& saves_;
};

// A game whose settings saves are recorded and whose restoring of the system pointer is only noted.
class PointerNotingGame : public SaveRecordingGame {
public:
    PointerNotingGame(std::vector<int>& saves, std::vector<std::string>& calls)
        : SaveRecordingGame(saves), calls_(calls) {}

    int RestoreMouseCoords() override {
        calls_.push_back("restore pointer");
        return 0;
    }

private:
    std::vector<std::string>& calls_;
};

// A screen fade that only notes its starts, with their length and the channel they take along, and its
// ends; whether it runs is its Active flag.
class NotingFade : public TGameFade {
public:
    explicit NotingFade(std::vector<std::string>& calls) : calls_(calls) {}

    int Init(const float ms, const int out, const std::shared_ptr<platform::Channel> channel, int, int,
             std::shared_ptr<TGameChannel>) override {
        const char* const taking = !channel                                  ? ""
                                   : channel == Game->MusicPart.MusicChannel ? " music"
                                                                             : " other";
        calls_.push_back((out != 0 ? "fade out " : "fade in ") + std::to_string(int(ms)) + taking);
        return 1;
    }
    int Finish() override {
        calls_.push_back("end fade");
        return 0;
    }

private:
    std::vector<std::string>& calls_;
};

// A screen that notes where Escape is sent and its own keys; Escape's fade is `escapeFadeMs` long (0 the
// usual length).
class NotingScreen : public TScreen {
public:
    explicit NotingScreen(std::vector<std::string>& calls) : calls_(calls) {}

    int SetEscDestination() override {
        calls_.push_back("escape destination");
        return escapeFadeMs;
    }
    int SpecificKeys() override {
        calls_.push_back("screen keys");
        return 0;
    }

    int escapeFadeMs = 0;

private:
    std::vector<std::string>& calls_;
};

// The game object on a fake display and a fake audio output, with music and speech channels, a still
// clock and a scheduler whose reset shows (First back at FirstMax). The fade, the current screen and the
// pointer's restoring note what they are asked in `calls`.
class ShellFixture : public GameFixture {
protected:
    ShellFixture() {
        setenv("ALSOFT_DRIVERS", "null", 0);
        platform::SetAudioBackend(voices);
        WireGameClock([] { return 1000u; });
        SetGame(std::make_shared<PointerNotingGame>(saves, calls));
        Game->Screens.GameFade = std::make_unique<NotingFade>(calls);
        Game->Screens.CurrentTScreen = screen;
        Game->MusicPart.MusicChannel = platform::AllocChannel();
        Game->Audio.SpeechChannel = platform::AllocChannel();
        Game->Screens.FixedRateLogic->First = 0;
        FlushKeys();
    }
    ~ShellFixture() override {
        FlushKeys();
        ccFlipSync() = savedFlipSync_;
        WireGameClock({});
        platform::SetAudioBackend(nullptr);
    }

    bool SchedulerReset() const {
        return Game->Screens.FixedRateLogic->First == Game->Screens.FixedRateLogic->FirstMax;
    }

    // A key pressed (and held) as the event pump delivers it.
    static void Press(const int key) { ccPutKeyDown(key); }

    static void Click(const int button) {
        TMousePointer& mouse = *Game->Screens.Mouse;
        (button == 1 ? mouse.h1 : button == 2 ? mouse.h2 : mouse.h3) += 1;
        mouse.CalcButtonTotals();
    }

    // A channel playing a track that plays once.
    void PlayTrack() {
        Game->MusicPart.MusicSample =
            std::make_shared<platform::Sound>(std::make_shared<platform::AudioBuffer>(), false);
        Game->MusicPart.MusicLooped = 0;
        Game->MusicPart.MusicPlay(0, 0, 0);
    }

    std::shared_ptr<FakeVoices> voices = std::make_shared<FakeVoices>();
    std::vector<int> saves;
    FakeDisplayInUse fake;
    FakeDisplay& display = *fake.display;
    std::vector<std::string> calls;
    std::shared_ptr<NotingScreen> screen = std::make_shared<NotingScreen>(calls);

private:
    const int savedFlipSync_ = ccFlipSync();
};
