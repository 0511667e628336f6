/*
 * Isolates tests of the resource loaders from each other by swapping global state out on
 * construction and back on destruction. Member initialisers run first: they create the folder,
 * error hooks and fake host, and move the banks into saved members, which leaves the global slots
 * null. The constructor body then points the paths at the temporary folder, and tests add files
 * below it with the write helpers.
 */
#pragma once

#include "common/error_hooks.hpp"
#include "common/resources_path.hpp"
#include "platform/audio_test_wav.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image_file.hpp"
#include "platform/pixmap.hpp"
#include "platform/recording_backend.hpp"
#include "resources/game_text.hpp"
#include "resources/image_bank.hpp"
#include "resources/imdb.hpp"
#include "resources/pak_file_manager.hpp"
#include "resources/resource_opener.hpp"
#include "resources/sound_bank.hpp"
#include "resources/startup_loading.hpp"
#include "support/fake_game_host.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A resource folder of the game's shape in a temporary folder, a fresh fake game pointing at it, fatal
// errors raised as TRunTimeError, and every global the loaders touch put back afterwards.
class ResourceFixture : public testing::Test {
protected:
    ResourceFixture() {
        for (const char* sub : {"data/graphics", "data/sound", "data/music", "data/text", "data/resources"}) {
            std::filesystem::create_directories(folder.Path(sub));
        }
        // These paths keep their closing slash because file names are appended to them directly,
        // as in ImagePath + "loading.png".
        gameHost->DataPrefix = folder.Root() + "/";
        gameHost->ImagePath = gameHost->DataPrefix + "data/graphics/";
        gameHost->SoundPath = gameHost->DataPrefix + "data/sound/";
        gameHost->TextPath = gameHost->DataPrefix + "data/text/";
        ResourcesPath() = gameHost->DataPrefix + "data/resources/";
        errorState().ccErrorPath = gameHost->DataPrefix;
        // Zero makes a fatal error throw; a test that wants the error box instead sets this to 1
        // itself.
        errorState().ccGraphicalErrors = 0;
        platform::ResetDrawState();
    }
    ~ResourceFixture() override {
        // Replacing the backend ends the life of any recorder, so a reference from Record() must
        // not be used past this point.
        platform::SetDrawBackend(nullptr);
        platform::ResetDrawState();
        ResourcesPath() = savedResourcesPath_;
        // Each assignment destroys the bank a test left in the slot. That happens while the
        // folder, hooks and fake host still exist, since members are destroyed only after this
        // body.
        images() = std::move(savedImages_);
        sounds() = std::move(savedSounds_);
        music() = std::move(savedMusic_);
        imdb() = std::move(savedImdb_);
        pakManager() = std::move(savedPakManager_);
        vlResourceOpener() = savedOpener_;
        vlStartupHooks() = savedHooks_;
        GameText() = std::move(savedText_);
        loadingIMageBackground() = savedBackground_;
        loadingImage() = savedLoading_;
    }

    // A w x h PNG at the path below the temporary folder.
    void WritePng(const std::string& name, const int w = 4, const int h = 2) const {
        folder.Write(name, Text(platform::EncodePng(platform::Pixmap(w, h, 0xFF102030u), 1)));
    }
    void WriteWav(const std::string& name) const {
        folder.Write(name, Text(audio_test::MakeWav({.frames = 8})));
    }
    // The music folder, which only start-up's loading asks the banks for.
    std::string MusicPath() const { return gameHost->DataPrefix + "data/music/"; }
    // Building from the iterator range keeps zero bytes, which PNG and WAV data contain.
    static std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

    // Every draw from here on is recorded; the headless backend comes back when the test ends.
    platform::RecordingBackend& Record() {
        auto backend = std::make_unique<platform::RecordingBackend>();
        // The reference is taken before ownership moves to the draw layer, and stays valid until
        // the backend is replaced.
        platform::RecordingBackend& recorder = *backend;
        platform::SetDrawBackend(std::move(backend));
        return recorder;
    }

    TempFolder folder;
    ErrorHooks hooks;
    HostedFake hosted;
    // Borrowed from hosted, which owns the fake, so it has to be declared after it.
    FakeGameHost* const gameHost = hosted.host.get();

private:
    const std::string savedResourcesPath_ = ResourcesPath();
    // The banks are moved because a unique_ptr cannot be copied. They are not const, as the
    // destructor moves them out again.
    std::unique_ptr<TImageBank> savedImages_ = std::move(images());
    std::unique_ptr<TSoundBank> savedSounds_ = std::move(sounds());
    std::unique_ptr<TSoundBank> savedMusic_ = std::move(music());
    std::unique_ptr<VLIMDB> savedImdb_ = std::move(imdb());
    std::unique_ptr<TPakFileManager> savedPakManager_ = std::move(pakManager());
    // The opener, hooks and loading pictures are copied, so unlike the banks they keep their
    // earlier values when a test begins.
    const TResourceOpener savedOpener_ = vlResourceOpener();
    const TStartupHooks savedHooks_ = vlStartupHooks();
    std::unique_ptr<VLGameText> savedText_ = std::move(GameText());
    const std::shared_ptr<platform::Image> savedBackground_ = loadingIMageBackground();
    const std::shared_ptr<platform::Image> savedLoading_ = loadingImage();
};
