#pragma once

#include "common/tick_delta.hpp"
#include "gfx/game_sound.hpp"
#include "platform/random.hpp"
#include "play/play_host.hpp"
#include "play/playing.hpp"
#include "profiles/save_data.hpp"
#include "profiles/vl_profile.hpp"
#include "resources/globals.hpp"
#include "resources/resource_fixture.hpp"
#include "resources/sound_bank.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

// An in-game screen that notes what the board asks of it.
class FakePlayHost : public TPlayHost {
public:
    int GameMenuActive() const override { return menuActive; }
    int DoNotProcessLogic() const override { return questionOpen; }
    void RestartLevel() override { ++restarts; }
    void ShouldGoToMenu() override { ++menuRequests; }
    void FadeToLevelSelection() override { ++levelSelections; }

    int menuActive = 0;
    int questionOpen = 0;
    int restarts = 0;
    int menuRequests = 0;
    int levelSelections = 0;
};

// A resource folder with an empty image database, a small board geometry, whole ticks, a seeded generator,
// a fake game that notes its sound effects and a recorded save-data mark; every global is put back after.
class PlayFixture : public ResourceFixture {
protected:
    static constexpr int kStartX = 48;
    static constexpr int kStartY = 52;
    static constexpr int kTile = 32;

    PlayFixture() {
        gameHost->MenuPath = gameHost->DataPrefix + "data/menus/";
        std::filesystem::create_directories(folder.Path("data/menus"));
        std::filesystem::create_directories(folder.Path("levels"));
        globals() = std::make_unique<VLGlobals>();
        globals()->LevelStartX = kStartX;
        globals()->LevelStartY = kStartY;
        globals()->LevelWidth = 5;
        globals()->LevelHeight = 4;
        globals()->TileWidth = kTile;
        globals()->TileHeight = kTile;
        globals()->BallWidth = 32;
        globals()->BallHeight = 32;
        globals()->BallDistanceWide = 16;
        globals()->BallDistanceDeep = 28;
        globals()->ballCrashSizeMod = 0.45f;
        imdb() = std::make_unique<VLIMDB>();
        currentProfile = VLProfile::Create("Ann");
        Delta() = 1.0f;
        platform::GameRandom().Seed(7);
    }
    ~PlayFixture() override {
        globals() = std::move(savedGlobals_);
        currentProfile = savedProfile_;
        Delta() = savedDelta_;
    }

    // Writes the level file under levels/ and gives its path.
    std::string WriteLevel(const std::string& name, const std::string& bytes) const {
        folder.Write("levels/" + name, bytes);
        return folder.Path("levels/" + name);
    }

    // An image database listing the pictures, each written as a w x h PNG of one colour; the files are
    // named in lower case, as the loaders ask for them.
    void ListPictures(const std::vector<std::string>& names, const int w = 4, const int h = 2) {
        std::string text = "[image files]\n";
        for (const std::string& name : names) {
            text += "image = " + name + "\n";
            std::string file = name;
            std::transform(file.begin(), file.end(), file.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            WritePng("data/graphics/" + file, w, h);
        }
        folder.Write("data/resources/imdb.ini", text);
        imdb() = std::make_unique<VLIMDB>();
        ASSERT_EQ(imdb()->Init("imdb.ini", ""), VLIMDB::IMDB_OK);
    }

    // The pictures of the end menus' buttons, each with its mouse-over twin, and the sounds of the menus
    // and of the deadlock, with the deadlock's sound in the sound bank.
    void WriteMenuFiles(const std::vector<std::string>& buttons) {
        for (const std::string& button : buttons) {
            WritePng("data/menus/" + button + ".png", 60, 20);
            WritePng("data/menus/" + button + "mo.png", 60, 20);
        }
        for (const char* name : {"buttonmo", "buttonclick", "deadlock"}) {
            WriteWav("data/sound/" + std::string(name) + ".wav");
        }
        sounds() = std::make_unique<TSoundBank>();
        sounds()->SetPath(gameHost->SoundPath);
        sounds()->Load("deadlock", 1.0f, 1.0f, "", 0);
    }

private:
    std::unique_ptr<VLGlobals> savedGlobals_ = std::move(globals());
    const std::shared_ptr<VLProfile> savedProfile_ = currentProfile;
    const float savedDelta_ = Delta();
};
