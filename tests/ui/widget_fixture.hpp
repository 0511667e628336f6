#pragma once

#include "common/error_hooks.hpp"
#include "common/host_input.hpp"
#include "common/input.hpp"
#include "common/text_drawing.hpp"
#include "common/tick_delta.hpp"
#include "gfx/channel_array.hpp"
#include "gfx/game_sound.hpp"
#include "platform/audio_test_wav.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image_file.hpp"
#include "platform/pixmap.hpp"
#include "platform/recording_backend.hpp"
#include "support/fake_game_host.hpp"
#include "support/fresh_state.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The widgets' world: a fake game at speed 1 with whole ticks whose picture, menu and sound folders lie in a
// temporary folder, empty key tables, the mouse record at (0, 0) with no button, a recording drawing
// backend, fatal errors raised as TRunTimeError, and every global put back afterwards (the input and text
// drawing state, which typing and drawing a widget's text change, at their start).
class WidgetFixture : public testing::Test {
protected:
    WidgetFixture() {
        for (const char* sub : {"data/graphics", "data/menus", "data/sound"}) {
            std::filesystem::create_directories(folder.Path(sub));
        }
        game->DataPrefix = folder.Root() + "/";
        game->ImagePath = game->DataPrefix + "data/graphics/";
        game->MenuPath = game->DataPrefix + "data/menus/";
        game->SoundPath = game->DataPrefix + "data/sound/";
        errorState().ccGraphicalErrors = 0;
        Delta() = 1.0f;
        platform::ResetDrawState();
        auto backend = std::make_unique<platform::RecordingBackend>();
        recorder = backend.get();
        platform::SetDrawBackend(std::move(backend));
    }
    ~WidgetFixture() override {
        platform::SetDrawBackend(nullptr);
        platform::ResetDrawState();
        Delta() = savedDelta_;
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
        TMouseRecord& mouse = *HostInput()->MouseRecord();
        mouse.x = x;
        mouse.y = y;
        mouse.ClearButtons();
    }
    // A press of the button (1 left, 2 right, 3 middle) in this tick, held from now on.
    static void Press(const int button) {
        TMouseRecord& mouse = *HostInput()->MouseRecord();
        (button == 1 ? mouse.h1 : button == 2 ? mouse.h2 : mouse.h3) = 1;
        (button == 1 ? mouse.b1 : button == 2 ? mouse.b2 : mouse.b3) = 1;
        mouse.CalcButtonTotals();
    }
    // The next tick's mouse record: the presses are gone, held buttons stay.
    static void NextTick() { HostInput()->MouseRecord()->ClearMouseHit(); }

    // The game's pool of 16 sound channels, as start-up makes it.
    void MakeChannelPool() { game->Channels = TChannelArray::Create(16); }

    const std::vector<platform::DrawCall>& Calls() const { return recorder->Calls(); }

    TempFolder folder;
    ErrorHooks hooks;
    HostedFake hosted;
    FakeGameHost* const game = hosted.host.get();
    platform::RecordingBackend* recorder = nullptr;

private:
    const float savedDelta_ = Delta();
    const FreshState<TInputState> freshInput_{inputState()};
    const FreshState<TTextDrawingState> freshText_{textDrawingState()};
};
