/*
 * Checks how sounds are loaded from disk into game sound objects. The fixture's constructor writes
 * small WAV files to a temporary folder and points the host's data prefix there, so each test can
 * build a full path with SoundPath and load from it. The tests cover the name, the starting pitch
 * and volume, the loop flag and the fatal error.
 */
#include "gfx/game_sound.hpp"

#include "common/error_hooks.hpp"
#include "platform/audio.hpp"
#include "platform/audio_test_wav.hpp"
#include "support/host_fixture.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A resource folder with tiny WAV files in its sound folder.
class GameSoundLoad : public HostFixture {
protected:
    GameSoundLoad() {
        std::filesystem::create_directories(folder.Path("data/sound"));
        const std::vector<std::uint8_t> wav = audio_test::MakeWav({.frames = 8});
        for (const char* name : {"shoot.wav", "button.click.wav", "pop"}) {
            folder.Write(std::string("data/sound/") + name,
                         {reinterpret_cast<const char*>(wav.data()), wav.size()});
        }
        // The slash must be added here, since SoundPath puts "data/sound/" straight after the
        // prefix.
        gameHost->DataPrefix = folder.Root() + "/";
        errorState().ccErrorPath = gameHost->DataPrefix;
    }

    std::string SoundPath(const std::string& name) const {
        return gameHost->DataPrefix + "data/sound/" + name;
    }

    ErrorHooks hooks;
    TempFolder folder;
};

} // namespace

TEST_F(GameSoundLoad, NamesTheSoundAfterItsFileUpperCased) {
    // The extension is cut at the last dot, so "button.click.wav" keeps its inner dot and "pop"
    // stays whole; "Shoot.WAV" must find the file written as "shoot.wav".
    const struct {
        const char* file;
        const char* name;
    } cases[] = {{"Shoot.WAV", "SHOOT"}, {"button.click.wav", "BUTTON.CLICK"}, {"pop", "POP"}};
    for (const auto& c : cases) {
        const auto sound = TGameSound::Create(SoundPath(c.file), 0);
        EXPECT_EQ(sound->name, c.name);
        EXPECT_TRUE(sound->sound);
        EXPECT_EQ(sound->pitch, 1.0f);
        EXPECT_EQ(sound->volume, 1.0f);
    }
}

TEST_F(GameSoundLoad, LoadKeepsPitchAndVolumeAndTakesTheLoopFlag) {
    TGameSound sound;
    // Neither value is a default, so a Load that reset them to 1 would show.
    sound.pitch = 1.5f;
    sound.volume = 0.25f;
    sound.Load(SoundPath("shoot.wav"), platform::SOUND_LOOP);
    EXPECT_EQ(sound.pitch, 1.5f);
    EXPECT_EQ(sound.volume, 0.25f);
    ASSERT_TRUE(sound.sound);
    EXPECT_TRUE(sound.sound->Loops());
}

TEST_F(GameSoundLoad, MissingFileIsFatal) {
    errorState().ccGraphicalErrors = 0;
    const std::string path = SoundPath("Missing.ogg");
    EXPECT_EQ(FatalMessage([&] { TGameSound::Create(path, 0); }), "Error loading sample " + path);
}
