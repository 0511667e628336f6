#pragma once

#include "common/drawing.hpp"
#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "gfx/fake_voices.hpp"
#include "gfx/game_fixture.hpp"
#include "platform/audio.hpp"
#include "shell/fake_display.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_links.hpp"
#include "shell/mouse_pointer.hpp"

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

// The game object on a fake display and a fake audio output, with music and speech channels, a still
// clock and a scheduler whose reset shows (First back at FirstMax). The links to the fade, the screens
// and the pointer record what they are asked in `calls`; `fading` is what the fade answers.
class ShellFixture : public GameFixture {
protected:
    ShellFixture() {
        setenv("ALSOFT_DRIVERS", "null", 0);
        platform::SetAudioBackend(voices);
        WireGameClock([] { return 1000u; });
        SetGame(std::make_shared<SaveRecordingGame>(saves));
        Game->MusicChannel = platform::AllocChannel();
        Game->SpeechChannel = platform::AllocChannel();
        Game->FixedRateLogic->First = 0;
        FlushKeys();
        RecordLinks();
    }
    ~ShellFixture() override {
        GameLinks = savedLinks_;
        FlushKeys();
        ccFlipSync = savedFlipSync_;
        WireGameClock({});
        platform::SetAudioBackend(nullptr);
    }

    bool SchedulerReset() const { return Game->FixedRateLogic->First == Game->FixedRateLogic->FirstMax; }

    // A key pressed (and held) as the event pump delivers it.
    static void Press(const int key) { ccPutKeyDown(key); }

    static void Click(const int button) {
        TMousePointer& mouse = *Game->Mouse;
        (button == 1 ? mouse.h1 : button == 2 ? mouse.h2 : mouse.h3) += 1;
        mouse.CalcButtonTotals();
    }

    // A channel playing a track that plays once.
    void PlayTrack() {
        Game->MusicSample =
            std::make_shared<platform::Sound>(std::make_shared<platform::AudioBuffer>(), false);
        Game->MusicLooped = 0;
        Game->MusicPlay(0, 0, 0);
    }

    std::shared_ptr<FakeVoices> voices = std::make_shared<FakeVoices>();
    std::vector<int> saves;
    FakeDisplayInUse fake;
    FakeDisplay& display = *fake.display;
    std::vector<std::string> calls;
    int fading = 0;
    int escapeFadeMs = 0; // what the screen's SetEscDestination answers

private:
    void RecordLinks() {
        GameLinks.Fading = [this](TGame&) { return fading; };
        GameLinks.EndFadeByEscape = [this](TGame&) { calls.push_back("end fade"); };
        GameLinks.StartFadeOut = [this](TGame& game, const int ms,
                                        const std::shared_ptr<platform::Channel>& channel) {
            const char* const taking = !channel ? "" : channel == game.MusicChannel ? " music" : " other";
            calls.push_back("fade out " + std::to_string(ms) + taking);
        };
        GameLinks.SetEscDestination = [this](TGame&) {
            calls.push_back("escape destination");
            return escapeFadeMs;
        };
        GameLinks.SpecificKeys = [this](TGame&) {
            calls.push_back("screen keys");
            return 0;
        };
        GameLinks.RestoreMouseCoords = [this](TGame&) {
            calls.push_back("restore pointer");
            return 0;
        };
    }

    const int savedFlipSync_ = ccFlipSync;
    const TGameLinks savedLinks_ = GameLinks;
};
