#pragma once

#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "common/vl_mouse.hpp"
#include "platform/recording_backend.hpp"
#include "play/level_data.hpp"
#include "play/play_fixture.hpp"
#include "resources/image_bank.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_like.hpp"
#include "shell/kept_game.hpp"
#include "shell/option_values.hpp"
#include "shell/shell_state.hpp"
#include "shell/vantorel_game.hpp"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// The level list's and level selection's world: a resource folder with the list's pictures in the image
// bank, the arrow, Play and Back buttons with the menu sounds, a profiles folder for player "Ann", a
// recording drawing backend, empty key tables and a still clock and click tracker; levelData and vmouse are
// put back after.
class LevelScreensFixture : public PlayFixture {
protected:
    LevelScreensFixture() {
        auto game = std::make_shared<TVantorelGame>();
        TakeOverFakeWorld(*game, *gameHost);
        SetGame(game);
        shellState.OptionValues = TOptionValues{};
        WriteMenuFiles({"arrowleft", "arrowright", "playsmall", "backsmall"});
        images() = std::make_unique<TImageBank>();
        images()->SetPath(Game->Folders.ImagePath);
        for (const char* name : {"levelhighlight", "levelback", "check", "titlescreen", "particle1"}) {
            WritePng("data/graphics/" + std::string(name) + ".png", 8, 8);
        }
        for (const char* name : {"levelhighlight", "levelback", "titlescreen", "particle1"}) {
            images()->Load(name, "", -1, 1);
        }
        Game->Folders.ProfilePath = folder.Path("profiles/");
        Game->Settings.ProfileName = "Ann";
        std::filesystem::create_directories(Game->Folders.ProfilePath);
        levelData.clear();
        vmouse() = VLMouse();
        WireGameClock([] { return 1000u; });
        FlushKeys();
    }
    ~LevelScreensFixture() override {
        FlushKeys();
        WireGameClock({});
        vmouse() = savedMouse_;
        levelData = savedLevelData_;
        shellState.OptionValues = savedOptions_;
    }

    // Empty level files "001.ini" .. up to the count.
    void WriteLevels(const int count, const std::string& bytes = "") const {
        for (int level = 1; level <= count; ++level) {
            char name[16];
            std::snprintf(name, sizeof name, "%03d.ini", level);
            WriteLevel(name, bytes);
        }
    }

    std::string CompletedFile() const { return folder.Path("profiles/Annlv.ini"); }

    // The click tracker's tick: the pointer at (x, y), the left button held for `held` ticks, a double
    // click or not.
    static void Mouse(const int x, const int y, const int held = 0, const int doubleClick = 0) {
        vmouse().x = x;
        vmouse().y = y;
        vmouse().MBL = held;
        vmouse().MBLDC = doubleClick;
    }

    platform::RecordingBackend& recorder = Record();

private:
    const VLMouse savedMouse_ = vmouse();
    const std::vector<TLevelData> savedLevelData_ = levelData;
    const TOptionValues savedOptions_ = shellState.OptionValues;
    const KeptGame keptGame_;
};
