#pragma once

#include "common/error_hooks.hpp"
#include "common/game_values.hpp"
#include "common/input.hpp"
#include "common/text_drawing.hpp"
#include "gfx/channel_array.hpp"
#include "gfx/game_sound.hpp"
#include "platform/audio_test_wav.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image_file.hpp"
#include "platform/pixmap.hpp"
#include "platform/recording_backend.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_instance.hpp"
#include "shell/kept_game.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/vantorel_game.hpp"
#include "support/kept_globals.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A game whose sounds are only recorded: the sound's name and the channel it was given.
class SoundRecordingGame : public TVantorelGame {
public:
    struct Played {
        std::string name;
        const platform::Channel* channel;
    };

    int GameSoundPlay(const std::shared_ptr<platform::Channel>& channel, const TGameSound& sound,
                      float) override {
        played.push_back({sound.name, channel.get()});
        return 0;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Played& play : played) {
            names.push_back(play.name);
        }
        return names;
    }

    std::vector<Played> played;
};

// The widgets' world: a game at speed 1 with whole ticks whose picture, menu and sound folders lie in a
// temporary folder, empty key tables, the mouse record at (0, 0) with no button, a recording drawing
// backend, fatal errors raised as TRunTimeError, and every global put back afterwards (the text shadow and
// text alpha too, which drawing a widget's text sets).
class WidgetFixture : public testing::Test {
protected:
    WidgetFixture() {
        for (const char* sub : {"data/graphics", "data/menus", "data/sound"}) {
            std::filesystem::create_directories(folder.Path(sub));
        }
        SetGame(game);
        Game->DataPrefix = folder.Root() + "/";
        Game->ImagePath = Game->DataPrefix + "data/graphics/";
        Game->MenuPath = Game->DataPrefix + "data/menus/";
        Game->SoundPath = Game->DataPrefix + "data/sound/";
        ccGraphicalErrors = 0;
        ccPolledInputState = 0;
        FlushKeys();
        Delta = 1.0f;
        platform::ResetDrawState();
        auto backend = std::make_unique<platform::RecordingBackend>();
        recorder = backend.get();
        platform::SetDrawBackend(std::move(backend));
    }
    ~WidgetFixture() override {
        platform::SetDrawBackend(nullptr);
        platform::ResetDrawState();
        FlushKeys();
        Delta = savedDelta_;
        ccPolledInputState = savedPolled_;
    }

    // A w x h picture in the menu folder (or another folder below the data prefix).
    void WritePicture(const std::string& name, const int w, const int h,
                      const std::string& sub = "data/menus/") const {
        const std::vector<std::uint8_t> png = platform::EncodePng(platform::Pixmap(w, h, 0xFF808080u), 1);
        folder.Write(sub + name + ".png", std::string(png.begin(), png.end()));
    }
    void WriteSound(const std::string& name) const {
        const std::vector<std::uint8_t> wav = audio_test::MakeWav({.frames = 8});
        folder.Write("data/sound/" + name + ".wav", std::string(wav.begin(), wav.end()));
    }

    // The pointer at (x, y) with no button held and no press waiting.
    static void Point(const int x, const int y) {
        TMousePointer& mouse = *Game->Mouse;
        mouse.x = x;
        mouse.y = y;
        mouse.ClearButtons();
    }
    // A press of the button (1 left, 2 right, 3 middle) in this tick, held from now on.
    static void Press(const int button) {
        TMousePointer& mouse = *Game->Mouse;
        (button == 1 ? mouse.h1 : button == 2 ? mouse.h2 : mouse.h3) = 1;
        (button == 1 ? mouse.b1 : button == 2 ? mouse.b2 : mouse.b3) = 1;
        mouse.CalcButtonTotals();
    }
    // The next tick's mouse record: the presses are gone, held buttons stay.
    static void NextTick() { Game->Mouse->ClearMouseHit(); }

    // The game's pool of 16 sound channels, as start-up makes it.
    void MakeChannelPool() { Game->Channels = TChannelArray::Create(16); }

    const std::vector<platform::DrawCall>& Calls() const { return recorder->Calls(); }

    TempFolder folder;
    KeptGame keptGame;
    ErrorHooks hooks;
    std::shared_ptr<SoundRecordingGame> game = std::make_shared<SoundRecordingGame>();
    platform::RecordingBackend* recorder = nullptr;

private:
    const float savedDelta_ = Delta;
    const int savedPolled_ = ccPolledInputState;
    const KeptGlobals keptText_{ccShadowTextDepthX, ccShadowTextDepthY, ccShadowTextAlpha, ccTextAlpha};
};
