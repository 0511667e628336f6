/*
 * Checks how the game's sound, speech and music reach the audio layer. GameAudio puts FakeVoices
 * in place of the output and reads results from its recorded states and gains; SoundDriver goes
 * back to the real layer to test the choice of a driver. Volumes and switches live in Game->Audio,
 * playing turns them into a volume on a channel, and stopping swaps channels for new ones. Saves
 * are recorded in a list and scheduler resets show in the First counter, so a test that checks
 * several actions in turn has to clear both between them.
 */
#include "common/error_hooks.hpp"
#include "common/millisecond_clock.hpp"
#include "gfx/channel_array.hpp"
#include "gfx/fake_voices.hpp"
#include "gfx/game_sound.hpp"
#include "platform/audio.hpp"
#include "platform/audio_test_wav.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_fade.hpp"
#include "shell/game_fixture.hpp"
#include "shell/shell_fixture.hpp"
#include "shell/vantorel_game.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace {

// A game whose audio layer is a fake output and whose settings saves are recorded; OpenAL Soft, should a
// test start it, never reaches sound hardware. The scheduler runs on
// a still clock with its First counter cleared, so a reset shows as First back at FirstMax.
class GameAudio : public GameFixture {
protected:
    GameAudio() {
        setenv("ALSOFT_DRIVERS", "null", 0);
        platform::SetAudioBackend(voices);
        WireGameClock([] { return 1000u; });
        SetGame(std::make_shared<SaveRecordingGame>(saves));
        // Cleared on the game just installed: SchedulerReset compares First with FirstMax, so a
        // counter left there would look like a reset.
        Game->Screens.FixedRateLogic->First = 0;
    }
    ~GameAudio() override {
        WireGameClock({});
        platform::SetAudioBackend(nullptr);
    }

    bool SchedulerReset() const {
        return Game->Screens.FixedRateLogic->First == Game->Screens.FixedRateLogic->FirstMax;
    }

    // The last gain that reached the voice in the slot.
    float GainOf(const int slot) const {
        for (auto it = voices->gains.rbegin(); it != voices->gains.rend(); ++it) {
            if (it->first == slot) {
                return it->second;
            }
        }
        return -1.0f;
    }

    static std::shared_ptr<platform::Sound> Sound() {
        return std::make_shared<platform::Sound>(std::make_shared<platform::AudioBuffer>(), false);
    }

    static std::shared_ptr<TGameSound> Named(const float volume = 1.0f, const float pitch = 1.0f) {
        auto sound = std::make_shared<TGameSound>();
        sound->sound = Sound();
        sound->volume = volume;
        sound->pitch = pitch;
        return sound;
    }

    std::shared_ptr<FakeVoices> voices = std::make_shared<FakeVoices>();
    std::vector<int> saves;
};

// The real audio layer as the program starts it; OpenAL Soft plays into its device without output.
class SoundDriver : public GameAudio {
protected:
    // The base constructor has already put FakeVoices in; the reset comes after it and takes the
    // fake out again.
    SoundDriver() { platform::ResetAudioLayer(); }
    ~SoundDriver() override { platform::ResetAudioLayer(); }

    static std::shared_ptr<platform::Sound> Tone() {
        // Looped, so the tone cannot run out before a test asks whether it is playing.
        return platform::LoadSoundFromMemory(audio_test::MakeWav({.frames = 22050}), platform::SOUND_LOOP);
    }
};

} // namespace

TEST_F(GameAudio, SoundPlayUsesANewChannelAtTheSoundVolumeEachTime) {
    // A volume of 0 still takes a voice for each play, at gain 0; the switch at 0 or a null sound
    // takes none. A volume of 60 becomes 60 / 100 = 0.6.
    const struct {
        int sound;
        int soundVolume;
        bool withSound;
        std::size_t voices; // after two plays
        float gain;
    } cases[] = {{1, 60, true, 2, 0.6f}, {1, 0, true, 2, 0.0f}, {0, 60, true, 0, 0}, {1, 60, false, 0, 0}};
    for (const auto& c : cases) {
        voices->states.clear();
        voices->gains.clear();
        Game->Audio.Sound = c.sound;
        Game->Audio.SoundVolume = c.soundVolume;
        const auto sound = c.withSound ? Sound() : nullptr;
        Game->Audio.SoundPlay(sound);
        Game->Audio.SoundPlay(sound);
        ASSERT_EQ(voices->states.size(), c.voices) << c.sound << " " << c.withSound;
        for (int slot = 0; slot < int(c.voices); ++slot) {
            EXPECT_EQ(voices->states[std::size_t(slot)], platform::VoiceState::Playing);
            EXPECT_FLOAT_EQ(GainOf(slot), c.gain);
        }
    }
}

TEST_F(GameAudio, GameSoundPlayMultipliesSettingSoundAndFadeAndSetsPanAndRate) {
    // The factors multiply: 60 / 100 * 0.5 * 0.5 = 0.15 with a fade at half. A fade below 0 leaves
    // Active at 0 while Ratio still holds -1; if an inactive fade's ratio were used, the first
    // case would come out at -0.3.
    const struct {
        int soundVolume;
        float volume;
        float fade; // below 0: no fade running
        float pan;
        float pitch;
        float channelVolume;
    } cases[] = {
        {60, 0.5f, -1, 0.0f, 1.0f, 0.3f},
        {60, 0.5f, 0.5f, -1.0f, 2.0f, 0.15f},
        {100, 1.0f, -1, 1.0f, 0.5f, 1.0f},
    };
    for (const auto& c : cases) {
        Game->Audio.SoundVolume = c.soundVolume;
        Game->Screens.GameFade->Active = c.fade < 0 ? 0 : 1;
        Game->Screens.GameFade->Ratio = c.fade;
        const auto channel = platform::AllocChannel();
        Game->GameSoundPlay(channel, *Named(c.volume, c.pitch), c.pan);
        EXPECT_FLOAT_EQ(channel->Volume(), c.channelVolume) << c.soundVolume << " " << c.fade;
        EXPECT_EQ(channel->Pan(), c.pan);
        EXPECT_EQ(channel->Rate(), c.pitch);
        EXPECT_TRUE(channel->Playing());
    }
}

TEST_F(GameAudio, EscapeClickPlaysOnItsChannelCentredAtTheSoundVolume) {
    Game->Audio.SoundVolume = 60;
    // The channel exists before the first call, so the two silent results below come from the
    // click not being loaded and from the switch, not from a null channel.
    Game->Audio.EscapeChannel = platform::AllocChannel();
    Game->Audio.EscapeSoundPlay();
    EXPECT_TRUE(voices->states.empty()) << "no click loaded yet";

    Game->Audio.EscapeSound = Named();
    Game->Audio.Sound = 0;
    Game->Audio.EscapeSoundPlay();
    EXPECT_TRUE(voices->states.empty()) << "sound off";

    Game->Audio.Sound = 1;
    Game->Audio.EscapeSoundPlay();
    EXPECT_TRUE(Game->Audio.EscapeChannel->Playing());
    EXPECT_FLOAT_EQ(Game->Audio.EscapeChannel->Volume(), 0.6f);
    EXPECT_EQ(Game->Audio.EscapeChannel->Pan(), 0.0f);
}

TEST_F(GameAudio, SetEscapeSoundLoadsTheClickFromTheSoundFolder) {
    const ErrorHooks hooks;
    const TempFolder folder;
    std::filesystem::create_directories(folder.Path("data/sound"));
    const std::vector<std::uint8_t> wav = audio_test::MakeWav({.frames = 8});
    // The size is passed along because WAV data holds zero bytes, at which a plain C string would
    // end.
    folder.Write("data/sound/buttonclick.wav", {reinterpret_cast<const char*>(wav.data()), wav.size()});
    Game->Folders.DataPrefix = folder.Root() + "/";
    Game->Folders.SoundPath = Game->Folders.DataPrefix + "data/sound/";
    errorState().ccErrorPath = Game->Folders.DataPrefix;
    Game->Audio.SetEscapeSound("buttonclick");
    ASSERT_TRUE(Game->Audio.EscapeSound);
    EXPECT_EQ(Game->Audio.EscapeSound->name, "BUTTONCLICK");
    EXPECT_TRUE(Game->Audio.EscapeSound->sound);

    errorState().ccGraphicalErrors = 0;
    EXPECT_THROW(Game->Audio.SetEscapeSound("missing"), TRunTimeError);
}

TEST_F(GameAudio, SoundPlayReturnChannelTurnsTheOldDownAndPutsANewOneInItsPlace) {
    Game->Audio.SoundVolume = 80;
    std::shared_ptr<platform::Channel> channel = FakeVoices::Sounding(voices);
    // SoundPlayReturnChannel replaces the caller's pointer, so a second owner is needed to look at
    // the old channel afterwards. That one drops to 0.1, while the new one gets 80 / 100 = 0.8.
    const std::shared_ptr<platform::Channel> old = channel;
    Game->Audio.SoundPlayReturnChannel(channel, Sound(), 1.5f);
    ASSERT_NE(channel, old);
    EXPECT_EQ(old->Volume(), 0.1f);
    EXPECT_TRUE(channel->Playing());
    EXPECT_EQ(channel->Volume(), 0.8f);
    EXPECT_EQ(channel->Rate(), 1.5f);
}

TEST_F(GameAudio, VolumesAreClampedAndSavedOnlyWhenAsked) {
    Game->Audio.SpeechChannel = platform::AllocChannel();
    // Results are held to 0..100: a change of 70 from 50 gives 120, cut to 100, and one of -90
    // gives -40, raised to 0. The setters save for a second argument of 1 but not for 0 or 2,
    // while the change calls save without taking such an argument.
    const struct {
        const char* call;
        std::function<int()> run;
        int soundVolume;
        int speechVolume;
        std::vector<int> saves;
    } cases[] = {
        {"SoundSetVolume(250, 0)", [] { return Game->Audio.SoundSetVolume(250, 0); }, 100, 50, {}},
        {"SoundSetVolume(-1, 0)", [] { return Game->Audio.SoundSetVolume(-1, 0); }, 0, 50, {}},
        {"SoundSetVolume(40, 2)", [] { return Game->Audio.SoundSetVolume(40, 2); }, 40, 50, {}},
        {"SoundSetVolume(50, 1)", [] { return Game->Audio.SoundSetVolume(50, 1); }, 50, 50, {1}},
        {"SoundChangeVolume(70)", [] { return Game->Audio.SoundChangeVolume(70); }, 100, 50, {1}},
        {"SpeechSetVolume(-5, 0)", [] { return Game->Audio.SpeechSetVolume(-5, 0); }, 50, 0, {}},
        {"SpeechSetVolume(80, 1)", [] { return Game->Audio.SpeechSetVolume(80, 1); }, 50, 80, {1}},
        {"SpeechChangeVolume(-90)", [] { return Game->Audio.SpeechChangeVolume(-90); }, 50, 0, {1}},
    };
    for (const auto& c : cases) {
        // Each case starts again from 50 and from a cleared First, because a case that saves
        // leaves First at FirstMax.
        Game->Audio.SoundVolume = 50;
        Game->Audio.SpeechVolume = 50;
        Game->Audio.SpeechChannel->SetVolume(0.5f);
        Game->Screens.FixedRateLogic->First = 0;
        saves.clear();
        c.run();
        EXPECT_EQ(Game->Audio.SoundVolume, c.soundVolume) << c.call;
        EXPECT_EQ(Game->Audio.SpeechVolume, c.speechVolume) << c.call;
        // A new speech volume reaches the open channel at once, while changes of the sound volume
        // leave it at 0.5.
        EXPECT_FLOAT_EQ(Game->Audio.SpeechChannel->Volume(), float(c.speechVolume) / 100.0f) << c.call;
        EXPECT_EQ(saves, c.saves) << c.call;
        EXPECT_EQ(SchedulerReset(), !c.saves.empty()) << c.call;
    }
}

TEST_F(GameAudio, SoundSwitchLeavesPlayingSoundsAloneAndToggleSaves) {
    const auto channel = FakeVoices::Sounding(voices);
    EXPECT_EQ(Game->SoundOff(), 0);
    EXPECT_EQ(Game->Audio.Sound, 0);
    EXPECT_TRUE(channel->Playing());
    EXPECT_TRUE(saves.empty());
    Game->Audio.ToggleSound();
    EXPECT_EQ(Game->Audio.Sound, 1);
    Game->Audio.ToggleSound();
    EXPECT_EQ(Game->Audio.Sound, 0);
    // Both toggles record the same 1, for on and for off, so the number is not the new state of
    // the switch. SoundOff alone saved nothing.
    EXPECT_EQ(saves, std::vector<int>({1, 1}));
    EXPECT_TRUE(SchedulerReset());
}

TEST_F(GameAudio, SpeechSwitchPausesAndResumesItsChannel) {
    Game->Audio.SpeechChannel = FakeVoices::Sounding(voices);
    // The return value tells whether speech had to be switched on; SpeechOff, by contrast, returns
    // 1 even when speech is already off.
    EXPECT_EQ(Game->Audio.SpeechOn(), 0) << "already on";
    EXPECT_EQ(Game->Audio.SpeechOff(), 1);
    EXPECT_EQ(Game->Audio.SpeechOff(), 1);
    EXPECT_FALSE(Game->Audio.SpeechChannel->Playing());
    EXPECT_EQ(Game->Audio.SpeechOn(), 1);
    EXPECT_TRUE(Game->Audio.SpeechChannel->Playing());

    Game->Audio.SpeechOff();
    // SpeechStopped at 1 separates the switch from the channel: SpeechOn still sets Speech and
    // returns 1, but does not resume the channel.
    Game->Audio.SpeechStopped = 1;
    EXPECT_EQ(Game->Audio.SpeechOn(), 1);
    EXPECT_EQ(Game->Audio.Speech, 1);
    EXPECT_FALSE(Game->Audio.SpeechChannel->Playing()) << "ended speech is not resumed";

    Game->Audio.SpeechChannel = nullptr;
    EXPECT_EQ(Game->Audio.SpeechOff(), 1);
    EXPECT_EQ(Game->Audio.SpeechOn(), 1);
}

TEST_F(GameAudio, SpeechPlaysOnlyWhenOnAndSilentOrInterrupting) {
    Game->Audio.SpeechVolume = 40;
    Game->Audio.SpeechChannel = platform::AllocChannel();
    Game->Audio.SpeechStopped = 1;
    Game->Audio.Speech = 0;
    Game->Audio.SpeechPlay(*Named(), 0);
    EXPECT_TRUE(voices->states.empty()) << "speech off";

    Game->Audio.Speech = 1;
    Game->Audio.SpeechPlay(*Named(), 0);
    EXPECT_TRUE(Game->Audio.SpeechChannel->Playing());
    EXPECT_EQ(Game->Audio.SpeechChannel->Volume(), 0.4f);
    EXPECT_EQ(Game->Audio.SpeechStopped, 0);

    // The voice count tells the two plays apart: one with 0 is dropped while speech sounds, so the
    // count stays 1, and one with 1 cuts in on a new voice, so it becomes 2.
    Game->Audio.SpeechPlay(*Named(), 0);
    EXPECT_EQ(voices->states.size(), 1u) << "still talking";
    Game->Audio.SpeechPlay(*Named(), 1);
    EXPECT_EQ(voices->states.size(), 2u);
    EXPECT_TRUE(Game->Audio.SpeechChannel->Playing());
}

TEST_F(GameAudio, StoppedChannelsAreReplacedByFreshOnes) {
    // SpeechStop leaves the music channel alone, and with speech off it leaves even a sounding
    // speech channel in place. StopChannels, run here with speech on, renews both.
    const struct {
        const char* call;
        std::function<int()> run;
        int speech;
        bool speechRenewed;
        bool musicRenewed;
    } cases[] = {
        {"SpeechStop", [] { return Game->Audio.SpeechStop(); }, 1, true, false},
        {"SpeechStop with speech off", [] { return Game->Audio.SpeechStop(); }, 0, false, false},
        {"StopChannels", [] { return Game->Audio.StopChannels(); }, 1, true, true},
    };
    for (const auto& c : cases) {
        Game->Audio.Speech = c.speech;
        Game->Audio.SpeechChannel = FakeVoices::Sounding(voices);
        Game->MusicPart.MusicChannel = FakeVoices::Sounding(voices);
        // Copies taken before the call keep the old channels alive, so afterwards they can be
        // compared with the current ones and asked whether they stopped.
        const auto speech = Game->Audio.SpeechChannel;
        const auto music = Game->MusicPart.MusicChannel;
        c.run();
        for (const auto& [old, now, renewed] :
             {std::tuple(speech, Game->Audio.SpeechChannel, c.speechRenewed),
              std::tuple(music, Game->MusicPart.MusicChannel, c.musicRenewed)}) {
            ASSERT_TRUE(now) << c.call;
            EXPECT_EQ(now != old, renewed) << c.call;
            EXPECT_EQ(old->Playing(), !renewed) << c.call;
            EXPECT_FALSE(renewed && now->Playing()) << c.call;
        }
    }
}

TEST_F(GameAudio, ThePoolSharesOutItsChannelsAndIsKilledOnce) {
    Game->Audio.ChannelsCreate(16);
    ASSERT_TRUE(Game->Audio.Channels);
    EXPECT_EQ(Game->Audio.Channels->Count(), 16u);
    EXPECT_EQ(Game->Audio.Channels->MaxVol, 16.0f);
    Game->Audio.SoundVolume = 100;
    const auto sound = Named();
    // Playing writes the volume asked for into the sound itself, and with the pool of 16 still
    // free it stays the full 0.7.
    Game->Audio.Channels->PlayGameSound(*sound, nullptr, 0.7f, 0.0f);
    EXPECT_FLOAT_EQ(sound->volume, 0.7f) << "no balancing while a channel is free";

    Game->Audio.ChannelsKill();
    EXPECT_FALSE(Game->Audio.Channels);
    Game->Audio.ChannelsKill();
    EXPECT_FALSE(Game->Audio.Channels);
}

TEST_F(GameAudio, SoundStopSilencesThePoolKeepingItsEntriesInOrder) {
    Game->Audio.ChannelsCreate(16);
    std::vector<std::shared_ptr<TGameChannel>> entries;
    std::vector<std::shared_ptr<platform::Channel>> sounding;
    // Every entry gets a sounding channel, and both entry and channel are remembered, since
    // SoundStop must keep the first and replace the second.
    for (const auto& entry : Game->Audio.Channels->Elements()) {
        entry->Channel = FakeVoices::Sounding(voices);
        entries.push_back(entry);
        sounding.push_back(entry->Channel);
    }
    Game->MusicPart.MusicChannel = FakeVoices::Sounding(voices);
    Game->SoundStop();

    std::size_t index = 0;
    for (const auto& entry : Game->Audio.Channels->Elements()) {
        // Guards the index before entries[index] is read, should the pool have grown; the count of
        // 16 after the loop catches one that shrank.
        ASSERT_LT(index, entries.size());
        EXPECT_EQ(entry, entries[index]);
        ASSERT_TRUE(entry->Channel);
        EXPECT_NE(entry->Channel, sounding[index]);
        EXPECT_FALSE(entry->Channel->Playing());
        EXPECT_FALSE(sounding[index]->Playing());
        ++index;
    }
    EXPECT_EQ(index, 16u);
    EXPECT_TRUE(Game->MusicPart.MusicChannel->Playing());
}

TEST_F(SoundDriver, StartUpSequenceEndsOnOpenALWithADevice) {
    Game->ChangeSoundDriver("FreeAudio", 0);
    EXPECT_EQ(Game->Audio.SoundDriver, "None");
    Game->ChangeSoundDriver("OpenAL", 0);
    EXPECT_EQ(Game->Audio.SoundDriver, "OpenAL");
    // Unlike SoundSetVolume, ChangeSoundDriver saves with a second argument of 0 too: the 0 turns
    // up in the recorded saves.
    EXPECT_EQ(saves, std::vector<int>({0, 0}));
    EXPECT_TRUE(SchedulerReset());

    const auto tone = Tone();
    ASSERT_TRUE(tone);
    const auto channel = platform::AllocChannel();
    Game->GameSoundPlay(channel, TGameSound{"TONE", tone}, 0.0f);
    EXPECT_TRUE(channel->Playing());
}

TEST_F(SoundDriver, FailedDriverLeavesTheGameSilentButWorking) {
    platform::EnableOpenALDrivers();
    Game->ChangeSoundDriver("OpenAL", 0);
    // The loop has to begin on a working driver, so that its first name shows that a failed choice
    // gives up the one in use.
    ASSERT_EQ(Game->Audio.SoundDriver, "OpenAL");
    for (const char* name : {"OpenAL Default", "FreeAudio", "None"}) {
        saves.clear();
        Game->ChangeSoundDriver(name, 1);
        EXPECT_EQ(Game->Audio.SoundDriver, "None") << name;
        EXPECT_EQ(saves, std::vector<int>({1})) << name;
    }

    const auto tone = Tone();
    ASSERT_TRUE(tone);
    Game->Audio.ChannelsCreate(16);
    Game->Audio.SpeechChannel = platform::AllocChannel();
    Game->Audio.SoundPlay(tone);
    const auto played = Game->Audio.Channels->PlayGameSound(
        *std::make_shared<TGameSound>(TGameSound{"TONE", tone}), nullptr, 1.0f, 0.0f);
    // Without a driver the pool still hands out an entry with a channel; the difference shows in
    // Playing, which stays false.
    ASSERT_TRUE(played);
    EXPECT_FALSE(played->Channel->Playing());
    Game->Audio.SpeechPlay(TGameSound{"TONE", tone}, 1);
    EXPECT_FALSE(Game->Audio.SpeechChannel->Playing());
    Game->SoundStop();
    Game->Audio.ChannelsKill();
}
