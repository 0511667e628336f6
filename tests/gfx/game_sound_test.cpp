#include "gfx/game_sound.hpp"

#include "common/error_hooks.hpp"
#include "gfx/fake_voices.hpp"
#include "gfx/game_fixture.hpp"
#include "platform/audio.hpp"
#include "platform/audio_test_wav.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// A resource folder with tiny WAV files in its sound folder.
class GameSoundLoad : public GameFixture {
protected:
    GameSoundLoad() {
        std::filesystem::create_directories(folder.Path("data/sound"));
        const std::vector<std::uint8_t> wav = audio_test::MakeWav({.frames = 8});
        for (const char* name : {"shoot.wav", "button.click.wav", "pop"}) {
            folder.Write(std::string("data/sound/") + name,
                         {reinterpret_cast<const char*>(wav.data()), wav.size()});
        }
        Game->DataPrefix = folder.Root() + "/";
        ccErrorPath = Game->DataPrefix;
    }

    std::string SoundPath(const std::string& name) const { return Game->DataPrefix + "data/sound/" + name; }

    ErrorHooks hooks;
    TempFolder folder;
};

// A loaded-looking sound for playing: any sound plays on the outputs of these tests.
std::shared_ptr<TGameSound> PlayableSound(const float volume = 1.0f, const float pitch = 1.0f) {
    auto sound = std::make_shared<TGameSound>();
    sound->sound = std::make_shared<platform::Sound>(std::make_shared<platform::AudioBuffer>(), false);
    sound->volume = volume;
    sound->pitch = pitch;
    return sound;
}

// A game whose screen fade leaves a sound `fadeShare` of its volume; below 0 the game's own fade answers.
class FadingGame : public TVantorelGame {
public:
    float ScreenFadeVolume() const override {
        return fadeShare < 0 ? TVantorelGame::ScreenFadeVolume() : fadeShare;
    }

    float fadeShare = -1.0f;
};

class GameSoundPlaying : public GameFixture {
protected:
    GameSoundPlaying() { SetGame(game); }

    std::shared_ptr<FadingGame> game = std::make_shared<FadingGame>();
};

} // namespace

TEST_F(GameSoundLoad, NamesTheSoundAfterItsFileUpperCased) {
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
    sound.pitch = 1.5f;
    sound.volume = 0.25f;
    sound.Load(SoundPath("shoot.wav"), platform::SOUND_LOOP);
    EXPECT_EQ(sound.pitch, 1.5f);
    EXPECT_EQ(sound.volume, 0.25f);
    ASSERT_TRUE(sound.sound);
    EXPECT_TRUE(sound.sound->Loops());
}

TEST_F(GameSoundLoad, MissingFileIsFatal) {
    ccGraphicalErrors = 0;
    const std::string path = SoundPath("Missing.ogg");
    EXPECT_EQ(FatalMessage([&] { TGameSound::Create(path, 0); }), "Error loading sample " + path);
}

TEST_F(GameSoundPlaying, SetsVolumePanAndRateFromTheSettingTheSoundAndTheFade) {
    const struct {
        int soundVolume;
        float volume;
        float fade; // below 0: no fade running
        float channelVolume;
    } cases[] = {{100, 1.0f, -1, 1.0f}, {50, 0.8f, -1, 0.4f}, {50, 0.8f, 0.5f, 0.2f}, {0, 1.0f, -1, 0.0f}};
    for (const auto& c : cases) {
        Game->SoundVolume = c.soundVolume;
        game->fadeShare = c.fade;
        auto voices = std::make_shared<FakeVoices>();
        const auto channel = std::make_shared<platform::Channel>(voices);
        PlayableSound(c.volume, 1.5f)->PlayInChannel(channel, -0.5f);
        EXPECT_FLOAT_EQ(channel->Volume(), c.channelVolume) << c.soundVolume << " " << c.fade;
        EXPECT_EQ(channel->Pan(), -0.5f);
        EXPECT_EQ(channel->Rate(), 1.5f);
        EXPECT_TRUE(channel->Playing());
    }
}

TEST_F(GameSoundPlaying, TurnsAStillPlayingChannelDownBeforeTheNewSound) {
    auto voices = std::make_shared<FakeVoices>();
    const auto channel = FakeVoices::Sounding(voices);
    voices->gains.clear();
    PlayableSound()->PlayInChannel(channel, 0.0f);
    ASSERT_FALSE(voices->gains.empty());
    EXPECT_EQ(voices->gains.front(), std::make_pair(0, 0.1f));
    EXPECT_EQ(voices->gains.back(), std::make_pair(1, 1.0f));
}

TEST_F(GameSoundPlaying, PlaysNothingWithSoundOffOrWithoutAChannel) {
    Game->Sound = 0;
    auto voices = std::make_shared<FakeVoices>();
    const auto channel = std::make_shared<platform::Channel>(voices);
    PlayableSound(0.5f)->PlayInChannel(channel, 1.0f);
    EXPECT_TRUE(voices->states.empty());
    EXPECT_EQ(channel->Volume(), 1.0f);

    Game->Sound = 1;
    std::shared_ptr<platform::Channel> none;
    PlayableSound()->PlayInChannel(none, 0.0f);
    EXPECT_FALSE(none);
    TGameSound().PlayInChannel(channel, 0.0f);
    EXPECT_TRUE(voices->states.empty());
}
