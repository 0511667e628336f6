#include "common/error_hooks.hpp"
#include "platform/audio_test_wav.hpp"
#include "resources/sound_bank.hpp"
#include "shell/music_rotation.hpp"
#include "shell/shell_fixture.hpp"
#include "shell/shell_state.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using platform::VoiceState;

class GameMusic : public ShellFixture {
protected:
    GameMusic() {
        Game->MusicPart.MusicVolume = 40;
        shellState.CurrentMusicSong = 1;
        shellState.HasMusicStarted = 0;
        music() = std::make_unique<TSoundBank>();
        for (const char* const key : {"MUSIC1", "MUSIC2"}) {
            auto track = std::make_shared<TGameSound>();
            track->name = key;
            track->sound =
                std::make_shared<platform::Sound>(std::make_shared<platform::AudioBuffer>(), false);
            music()->Insert(key, track);
        }
    }
    ~GameMusic() override {
        music() = std::move(savedMusic_);
        shellState.CurrentMusicSong = 1;
        shellState.HasMusicStarted = 0;
    }

    float Volume() const { return Game->MusicPart.MusicChannel->Volume(); }
    // Looks at the voice created last, so a track must have been played before this is called.
    VoiceState MusicVoice() const { return voices->states.back(); }
    static std::shared_ptr<platform::Sound> Track(const int n) {
        return music()->Find("MUSIC" + std::to_string(n))->sound;
    }
    void EndTrack() { voices->states.back() = VoiceState::Ended; }
    // One logic tick's music work and one pass of the rotation.
    void TickAndPass() {
        Game->Keys.CheckWindow();
        CheckPlayNextSong(0);
    }

private:
    // This initializer runs before the constructor's body, so the original bank is already put
    // aside when the body installs its own. The destructor moves it back.
    std::unique_ptr<TSoundBank> savedMusic_ = std::move(music());
};

// 25 at 50 percent is 12.5 and is cut to 12. A custom value of 0 means that the track has no
// percentage of its own, so 25 stays 25 and does not become silent.
TEST_F(GameMusic, EffectiveVolumeScalesByTheTracksOwnPercentTruncated) {
    const struct Case {
        int volume;
        int custom;
        int effective;
    } cases[] = {{25, 50, 12}, {25, 0, 25}, {100, 100, 100}, {0, 50, 0}};
    for (const Case& c : cases) {
        Game->MusicPart.MusicVolume = c.volume;
        Game->MusicPart.CustomMusicVolume = c.custom;
        EXPECT_EQ(Game->MusicPart.GetMusicVolume(), c.effective) << c.volume << " " << c.custom;
    }
}

// Volumes are held to the range 0 to 100 before they are stored. Only a save value of 1 writes the
// settings and resets the scheduler; 2 does neither.
TEST_F(GameMusic, VolumeIsClampedAppliedAtOnceAndSavedOnlyWhenAsked) {
    const struct Case {
        int volume;
        int save;
        int stored;
        std::vector<int> saves;
    } cases[] = {{150, 0, 100, {}}, {-5, 0, 0, {}}, {30, 1, 30, {1}}, {30, 2, 30, {}}};
    for (const Case& c : cases) {
        saves.clear();
        // Cleared for each row, like the saves, so that a reset caused by an earlier row is not
        // counted again.
        Game->Screens.FixedRateLogic->First = 0;
        Game->MusicPart.MusicSetVolume(c.volume, c.save);
        EXPECT_EQ(Game->MusicPart.MusicVolume, c.stored);
        EXPECT_FLOAT_EQ(Volume(), float(c.stored) / 100.0f);
        EXPECT_EQ(saves, c.saves) << c.volume << " " << c.save;
        EXPECT_EQ(SchedulerReset(), c.save == 1);
    }
}

// A fade-in of 50 lasts ten ticks of 5 ms. The counter stands at 9.8 right after the start, so the
// volume begins at (10 - 9.8) / 10 = 0.02 of the setting, 0.4 * 0.02 = 0.008, and ten calls bring
// it to 0.4.
TEST_F(GameMusic, FadeInStartsJustAboveSilenceAndReachesTheSetting) {
    Game->MusicPart.MusicFadeIn = 50.0f;
    Game->MusicPart.MusicSample = Track(1);
    Game->MusicPart.MusicPlay(1, 0, 0);
    EXPECT_FLOAT_EQ(Game->MusicPart.MusicFadeInCounter, 9.8f);
    EXPECT_NEAR(Volume(), 0.4f * 0.02f, 1e-6f);
    for (int tick = 0; tick < 10; ++tick) {
        Game->MusicPart.MusicFadeInManage();
    }
    EXPECT_FLOAT_EQ(Volume(), 0.4f);

    Game->MusicPart.MusicFadeIn = 0.0f;
    Game->MusicPart.MusicPlay(1, 0, 0);
    EXPECT_FLOAT_EQ(Volume(), 0.4f) << "no ramp: full volume at once";
    Game->MusicPart.MusicPlay(1, 0, 1);
    EXPECT_FLOAT_EQ(Volume(), 0.0f) << "silent start";
    EXPECT_EQ(MusicVoice(), VoiceState::Playing);
}

TEST_F(GameMusic, FadeOutFallsLinearlyToSilenceAndStaysThere) {
    Game->MusicPart.MusicSample = Track(1);
    Game->MusicPart.MusicPlay(0, 0, 0);
    Game->MusicFadeOutSet(500);
    // A fade-out of 500 takes 100 ticks of 5 ms. After 40 of them 60 percent is left, 0.4 * 0.6 =
    // 0.24; after 100 it is silent, and 50 more must not push it below zero.
    const struct Step {
        int ticks;
        float volume;
    } steps[] = {{40, 40.0f * 60.0f / 10000.0f}, {60, 0.0f}, {50, 0.0f}};
    for (const Step& step : steps) {
        for (int tick = 0; tick < step.ticks; ++tick) {
            Game->MusicPart.MusicFadeOutManage();
        }
        EXPECT_NEAR(Volume(), step.volume, 1e-6f) << step.ticks;
    }
    EXPECT_EQ(MusicVoice(), VoiceState::Playing) << "faded out, not stopped";
}

// Switching off must work whether or not a restart is pending. Resuming is checked only without
// one, where the paused voice goes on and the voice count stays the same.
TEST_F(GameMusic, OffAlwaysLeavesMusicOffAndOnResumesTheSameTrack) {
    for (const int restartPending : {1, 0}) {
        Game->MusicPart.Music = 1;
        Game->MusicPart.MusicSample = Track(1);
        Game->MusicPart.MusicFileName = "music1.ogg";
        Game->MusicPart.MusicPlay(0, 0, 0);
        Game->MusicPart.MusicRestart = restartPending;
        const std::size_t voicesBefore = voices->states.size();

        EXPECT_EQ(Game->MusicOff(), 1);
        EXPECT_EQ(Game->MusicPart.Music, 0) << restartPending;
        EXPECT_EQ(MusicVoice(), VoiceState::Paused) << restartPending;
        if (restartPending == 0) {
            EXPECT_EQ(Game->MusicOn(), 1);
            EXPECT_EQ(MusicVoice(), VoiceState::Playing);
            EXPECT_EQ(voices->states.size(), voicesBefore) << "the same voice plays on";
            EXPECT_EQ(Game->MusicOn(), 0) << "already on";
        }
    }
}

// MusicNone leaves no real file to load, so switching on must succeed without an attempt that
// would raise an alert or a message box.
TEST_F(GameMusic, OnNeverLoadsATrackNamedNone) {
    ErrorHooks hooks;
    Game->MusicPart.Music = 0;
    Game->MusicPart.MusicNone();
    EXPECT_EQ(Game->MusicOn(), 1);
    EXPECT_EQ(Game->MusicPart.Music, 1);
    EXPECT_TRUE(hooks.alerts.empty() && hooks.boxes.empty());
}

// The track ends while the music is off. MusicStopped then keeps MusicOn from starting the ended
// voice again.
TEST_F(GameMusic, EndedPlayOnceTrackIsNotResumed) {
    Game->MusicPart.MusicSample = Track(1);
    PlayTrack();
    Game->MusicOff();
    EndTrack();
    Game->MusicPart.MusicStopped = 1;
    Game->MusicOn();
    EXPECT_EQ(MusicVoice(), VoiceState::Ended);
}

// Stopping a playing track swaps in a new channel and marks a restart as pending. A paused track
// keeps its channel and its paused voice.
TEST_F(GameMusic, StopRenewsAPlayingChannelButLeavesAPausedOne) {
    PlayTrack();
    const auto playing = Game->MusicPart.MusicChannel;
    Game->MusicPart.MusicRestart = 0;
    Game->MusicPart.MusicStop();
    EXPECT_NE(Game->MusicPart.MusicChannel, playing);
    EXPECT_EQ(Game->MusicPart.MusicRestart, 1);

    PlayTrack();
    Game->MusicOff();
    const auto paused = Game->MusicPart.MusicChannel;
    Game->MusicPart.MusicStop();
    EXPECT_EQ(Game->MusicPart.MusicChannel, paused);
    EXPECT_EQ(MusicVoice(), VoiceState::Paused);
}

TEST_F(GameMusic, RotationSelectsUntilTheTitleThenAlternatesTracks) {
    // Before the music has started, a pass only picks the file and the sample. MusicName stays at
    // none and the song number does not advance.
    CheckPlayNextSong(0);
    EXPECT_EQ(Game->MusicPart.MusicFileName, "music1.ogg");
    EXPECT_EQ(Game->MusicPart.MusicSample, Track(1));
    EXPECT_EQ(Game->MusicPart.MusicName, "none");
    EXPECT_EQ(shellState.CurrentMusicSong, 1);

    shellState.HasMusicStarted = 1;
    CheckPlayNextSong(1);
    EXPECT_EQ(Game->MusicPart.MusicName, "music1.ogg");
    EXPECT_EQ(MusicVoice(), VoiceState::Playing);
    // The number names the song to play next, so it moves on as soon as a track starts and returns
    // to 1 after the second.
    EXPECT_EQ(shellState.CurrentMusicSong, 2);

    TickAndPass();
    EXPECT_EQ(Game->MusicPart.MusicName, "music1.ogg") << "still playing";
    EndTrack();
    TickAndPass();
    EXPECT_EQ(Game->MusicPart.MusicName, "music2.ogg");
    EXPECT_EQ(shellState.CurrentMusicSong, 1);
    EndTrack();
    TickAndPass();
    EXPECT_EQ(Game->MusicPart.MusicName, "music1.ogg");
    EXPECT_EQ(shellState.CurrentMusicSong, 2);
}

// With music off, the pass leaves the song number at 1, so no track is skipped. While paused, even
// an ended track does not move the rotation on.
TEST_F(GameMusic, RotationStartsNothingWhileMusicIsOffOrPaused) {
    shellState.HasMusicStarted = 1;
    Game->MusicPart.Music = 0;
    CheckPlayNextSong(1);
    EXPECT_EQ(shellState.CurrentMusicSong, 1);
    EXPECT_EQ(Game->MusicPart.MusicName, "none");

    Game->MusicPart.Music = 1;
    CheckPlayNextSong(1);
    Game->Keys.TogglePause();
    EndTrack();
    TickAndPass();
    EXPECT_EQ(shellState.CurrentMusicSong, 2) << "no track change while paused";
}

TEST_F(GameMusic, SwitchingOnAfterStartingOffLoadsTheSelectionAndTheRotationPlaysIt) {
    TempFolder folder;
    const auto wav = audio_test::MakeWav({.frames = 100});
    // The name is the one the rotation selects for song 1. The content is a short WAV despite the
    // ending.
    folder.Write("music1.ogg", {reinterpret_cast<const char*>(wav.data()), wav.size()});
    Game->Folders.SetMusicPath(folder.Root());
    Game->MusicPart.Music = 0;
    shellState.HasMusicStarted = 1;
    CheckPlayNextSong(1);
    EXPECT_EQ(Game->MusicPart.MusicFileName, "music1.ogg");

    Game->MusicOn();
    // A sample other than the bank's proves that MusicOn read the file. It only loads; playing is
    // left to the next rotation pass, which also advances the song number.
    EXPECT_NE(Game->MusicPart.MusicSample, Track(1)) << "loaded from the music folder";
    EXPECT_EQ(Game->MusicPart.MusicName, "none") << "nothing plays yet";
    TickAndPass();
    EXPECT_EQ(Game->MusicPart.MusicName, "music1.ogg");
    EXPECT_EQ(MusicVoice(), VoiceState::Playing);
    EXPECT_EQ(shellState.CurrentMusicSong, 2);
}

} // namespace
