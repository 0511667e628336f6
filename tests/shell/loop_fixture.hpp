#pragma once

#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "common/vl_mouse.hpp"
#include "platform/draw.hpp"
#include "platform/events.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_fixture.hpp"
#include "shell/game_loop.hpp"
#include "shell/screen.hpp"
#include "shell/shell_state.hpp"
#include "shell/vantorel_game.hpp"
#include "support/fresh_state.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A screen that writes each of its life-cycle calls into a shared log as "label.Call". Arriving, it
// fades in as the game's screens do, unless told not to.
class LoggedScreen : public TScreen {
public:
    LoggedScreen(std::string label, std::vector<std::string>& log, const bool fadesIn = true)
        : label_(std::move(label)), log_(log), fadesIn_(fadesIn) {}

    int Load() override { return Note("Load"); }
    int Start() override {
        Note("Start");
        TScreen::Start();
        if (fadesIn_) {
            Game->Screens.GameFade->Init(float(FADE_SPEED), 0, nullptr, 0, 0, nullptr);
        }
        return 0;
    }
    int CoreStart() override {
        Note("CoreStart");
        return TScreen::CoreStart();
    }
    int Kill() override {
        Note("Kill");
        return TScreen::Kill();
    }
    int Logic() override { return Note("Logic"); }
    int Draw() override {
        Note("Draw");
        return TScreen::Draw();
    }
    int PostFadeIn() override { return Note("PostFadeIn"); }
    int PostFadeOut() override { return Note("PostFadeOut"); }

    // Leaves for `next` as a screen's button does: the fade-out, and the destination named.
    void LeaveFor(std::shared_ptr<TScreen> next) {
        Game->Screens.GameFade->Init(float(FADE_SPEED), 1, nullptr, 1, 0, nullptr);
        Game->Screens.DestinationTScreen = std::move(next);
    }

private:
    int Note(const std::string& call) {
        log_.push_back(label_ + "." + call);
        return 0;
    }

    std::string label_;
    std::vector<std::string>& log_;
    bool fadesIn_;
};

// A game object whose global keys and pause picture are the test's: each tick's ReadKeys runs
// `readKeys`, each frame's ShowPaused runs `showPaused`.
class LoopGame : public TVantorelGame {
public:
    int ReadKeys() override { return readKeys(); }
    int ShowPaused() override { return showPaused(); }

    std::function<int()> readKeys;
    std::function<int()> showPaused;
};

// The game object on a fake clock (10 s after start-up, past the start grace) with a fed event queue and
// fakes of the global keys and the pause picture. The fake global keys log "ReadKeys" and turn a quit
// request into the fade-out to the exit screen, as the window check does; the pause picture logs
// "ShowPaused" and marks its place in the drawing with a plot. Everything is put back after.
class LoopFixture : public GameFixture {
protected:
    LoopFixture() {
        WireGameClock([this] { return now; });
        shellState.StartTime = 0;
        shellState.GameEventSource = [this](platform::Event& event) {
            if (events.empty()) {
                return false;
            }
            event = events.front();
            events.pop_front();
            return true;
        };
        game->readKeys = [this] { return FakeReadKeys(); };
        game->showPaused = [this] {
            log.push_back("ShowPaused");
            platform::Plot(0.0f, 0.0f);
            return 0;
        };
        SetGame(game);
        vmouse() = VLMouse();
        Game->Screens.FixedRateLogic->Init();
    }
    ~LoopFixture() override {
        vmouse() = VLMouse();
        shellState.StartTime = 0;
        shellState.GameEventSource = savedSource_;
        WireGameClock(nullptr);
    }

    std::shared_ptr<LoggedScreen> MakeScreen(const std::string& label, const bool fadesIn = true) {
        return std::make_shared<LoggedScreen>(label, log, fadesIn);
    }

    // Makes the screen current directly, as start-up does with the first one, and starts a clean log.
    void Arrive(const std::shared_ptr<TScreen>& screen) {
        screen->CoreStart();
        log.clear();
    }

    void Feed(const platform::EventKind kind, const int data = 0, const int x = 0, const int y = 0) {
        events.push_back({kind, data, x, y});
    }

    int Tick() { return Game->LogicWrapper(); }

    // Ticks until one asks to end the game; the number of ticks that took, or 0 when none did within `most`.
    int TicksToEnd(const int most) {
        for (int tick = 1; tick <= most; ++tick) {
            if (Tick() == -1) {
                return tick;
            }
        }
        return 0;
    }

    std::shared_ptr<LoopGame> game = std::make_shared<LoopGame>();
    std::uint32_t now = 10000;
    std::deque<platform::Event> events;
    std::vector<std::string> log;

private:
    int FakeReadKeys() {
        log.push_back("ReadKeys");
        if (game->Keys.TerminatedEvent != 0) {
            game->Keys.TerminatedEvent = 0;
            game->Screens.GameFade->Init(float(FADE_SPEED), 1, game->MusicPart.MusicChannel, 1, 0, nullptr);
            game->Screens.DestinationTScreen = game->Screens.ExitScreen;
        }
        return 1;
    }

    const TEventSource savedSource_ = shellState.GameEventSource;
    const FreshState<TInputState> freshInput_{inputState()};
};
