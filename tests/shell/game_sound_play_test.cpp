/*
 * Checks what playing a sound does to the channel it is given, using fake voices that record
 * states and gains instead of making noise. The fixture installs a game whose fade can be set by
 * the test, since the volume is worked out from the game's setting, the sound and the fade
 * together. Channels are built on a FakeVoices object that the test also holds, so it can look at
 * the calls underneath.
 */
#include "gfx/fake_voices.hpp"
#include "gfx/game_sound.hpp"
#include "platform/audio.hpp"
#include "shell/game_fixture.hpp"
#include "shell/vantorel_game.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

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
    // The member below is already made when this body runs. It points to the same object as Game,
    // but with the type that gives access to fadeShare.
    GameSoundPlaying() { SetGame(game); }

    std::shared_ptr<FadingGame> game = std::make_shared<FadingGame>();
};

} // namespace

TEST_F(GameSoundPlaying, SetsVolumePanAndRateFromTheSettingTheSoundAndTheFade) {
    // The three shares are multiplied: setting 50 is 0.5, times the sound's 0.8 is 0.4, and a fade
    // of 0.5 halves that to 0.2.
    const struct {
        int soundVolume;
        float volume;
        float fade; // below 0: no fade running
        float channelVolume;
    } cases[] = {{100, 1.0f, -1, 1.0f}, {50, 0.8f, -1, 0.4f}, {50, 0.8f, 0.5f, 0.2f}, {0, 1.0f, -1, 0.0f}};
    for (const auto& c : cases) {
        Game->Audio.SoundVolume = c.soundVolume;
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
    // Drops the gains recorded while the channel was set up, so that the first entry below comes
    // from PlayInChannel.
    voices->gains.clear();
    PlayableSound()->PlayInChannel(channel, 0.0f);
    ASSERT_FALSE(voices->gains.empty());
    // The old voice 0 is turned down to 0.1 before anything else, and the new voice 1 ends at full
    // gain.
    EXPECT_EQ(voices->gains.front(), std::make_pair(0, 0.1f));
    EXPECT_EQ(voices->gains.back(), std::make_pair(1, 1.0f));
}

TEST_F(GameSoundPlaying, PlaysNothingWithSoundOffOrWithoutAChannel) {
    Game->Audio.Sound = 0;
    auto voices = std::make_shared<FakeVoices>();
    const auto channel = std::make_shared<platform::Channel>(voices);
    PlayableSound(0.5f)->PlayInChannel(channel, 1.0f);
    EXPECT_TRUE(voices->states.empty());
    // The volume is still 1 and not 0.5, so with sound off the channel's settings are not touched
    // either.
    EXPECT_EQ(channel->Volume(), 1.0f);

    Game->Audio.Sound = 1;
    std::shared_ptr<platform::Channel> none;
    PlayableSound()->PlayInChannel(none, 0.0f);
    EXPECT_FALSE(none);
    // A sound with nothing loaded is passed over, even on a usable channel with sound switched on.
    TGameSound().PlayInChannel(channel, 0.0f);
    EXPECT_TRUE(voices->states.empty());
}
