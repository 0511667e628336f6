/*
 * Plays one music track at a time and derives its channel volume from the volume setting, the
 * track's own percentage and three ramps: fade-in, fade-out and pause fade. Loading or setting a
 * track marks it for a fresh start, playing it cues the sample and clears that mark, and switching
 * the music on reads the mark to choose between starting anew and resuming. A ramp is a counter of
 * ticks left: its manage step lowers the counter, and its apply step turns it into a volume. The
 * ramps write to the same channel, so the last one applied in a tick sets what is heard.
 */
#include "shell/game_music.hpp"

#include "common/numbers.hpp"
#include "common/sound.hpp"
#include "common/tick_delta.hpp"
#include "platform/audio.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game.hpp"

namespace {

constexpr const char* kNoTrack = "none";

bool NamesATrack(const std::string& fileName) {
    return !fileName.empty() && fileName != kNoTrack;
}

// How far a ramp of `lengthMs` has come with `counter` ticks left: 0.0 at its start, 1.0 at its end. A
// ramp shorter than a tick is over at once.
float RampRatio(const TGame& game, const float lengthMs, const float counter) {
    const float length = game.CalcAnimLength(int(lengthMs));
    if (length <= 0.0f) {
        return 1.0f;
    }
    // With a length of 10 ticks and 4 left this gives (10 - 4) / 10 = 0.6.
    return (length - counter) / length;
}

// One tick of a ramp counter; true when it ran and its volume is to be applied.
bool CountDown(float& counter) {
    if (counter <= 0.0f) {
        return false;
    }
    counter -= Delta();
    // A tick can overshoot: 0.4 left less a delta of 1 is -0.6. Clamping makes the ratio end at
    // exactly 1.0, and the true below still lets that last volume be applied.
    if (counter < 0.0f) {
        counter = 0.0f;
    }
    return true;
}

} // namespace

TGameMusic::TGameMusic(TGame& game) : game_(game) {}

int TGameMusic::MusicLoad(const std::string& fileName, const int looped) {
    // With music off the name and loop flag are kept and no sample is loaded; MusicOn loads the
    // track from them later.
    if (Music != 0) {
        MusicStop();
        MusicSample = ccLoadSample(game_.Folders.MusicPath + fileName, looped);
    }
    MusicLooped = looped;
    MusicRestart = 1;
    MusicFileName = fileName;
    return 0;
}

int TGameMusic::MusicSet(const std::shared_ptr<platform::Sound>& sample, const std::string& fileName,
                         const int looped) {
    // With music off the sample is dropped and its name kept, so MusicOn later loads that name
    // from MusicPath.
    if (Music != 0) {
        MusicStop();
        MusicSample = sample;
    }
    MusicLooped = looped;
    MusicRestart = 1;
    MusicFileName = fileName;
    return 0;
}

int TGameMusic::MusicStop() {
    if (Music != 0 && MusicChannel && MusicChannel->Playing()) {
        // A stopped channel never plays again.
        MusicChannel->Stop();
        MusicChannel = platform::AllocChannel();
    }
    MusicRestart = 1;
    return 0;
}

int TGameMusic::MusicPlay(const int fadeIn, const int customVolume, const int silent) {
    // Set ahead of the fade-in step, which reads it through GetMusicVolume.
    CustomMusicVolume = customVolume;
    if (Music != 0) {
        if (MusicChannel && MusicSample) {
            // One millisecond short of the ramp, so its first volume is just above silence.
            MusicFadeInCounter = fadeIn != 0 ? game_.CalcAnimLength(int(MusicFadeIn - 1.0f)) : 0.0f;
            MusicChannel->Cue(*MusicSample);
            MusicFadeInApply();
            // Silence lasts until the next volume step: with a fade-in running, MusicFadeInManage
            // raises the volume again.
            if (silent != 0) {
                MusicChannel->SetVolume(0.0f);
            }
            MusicChannel->Resume();
            MusicRestart = 0;
            MusicStopped = 0;
        }
    } else {
        MusicRestart = 1;
    }
    // Also set with music off, since MusicOn checks this name before it starts a track.
    MusicName = MusicFileName;
    return 0;
}

// Leaves a playing channel alone; with both names at "none", MusicOn neither loads nor plays.
int TGameMusic::MusicNone() {
    MusicFileName = kNoTrack;
    MusicName = kNoTrack;
    MusicRestart = 1;
    return 0;
}

int TGameMusic::GetMusicVolume() const {
    if (CustomMusicVolume == 0) {
        return MusicVolume;
    }
    // Multiplies before the integer division: 75 * 50 / 100 is 37, while 50 / 100 first would give
    // 0.
    return MusicVolume * CustomMusicVolume / 100;
}

float TGameMusic::MusicFadeInCalc() const {
    return RampRatio(game_, MusicFadeIn, MusicFadeInCounter);
}

float TGameMusic::MusicFadeOutCalc() const {
    return RampRatio(game_, MusicFadeOut, MusicFadeOutCounter);
}

int TGameMusic::MusicFadeInApply() {
    const float ratio = MusicFadeIn > 0.0f ? MusicFadeInCalc() : 1.0f;
    if (MusicChannel) {
        MusicChannel->SetVolume(float(GetMusicVolume()) / 100.0f * ratio);
    }
    return 0;
}

int TGameMusic::MusicFadeOutApply() {
    const float ratio = MusicFadeOut > 0.0f ? MusicFadeOutCalc() : 1.0f;
    if (MusicChannel) {
        // A fade-out of length 0 has ratio 1.0 and is silent at once.
        MusicChannel->SetVolume(float(GetMusicVolume()) / 100.0f * (1.0f - ratio));
    }
    return 0;
}

int TGameMusic::MusicFadeInManage() {
    if (MusicFadeInDelay > 0.0f) {
        MusicFadeInDelay -= Delta();
        // A delay of 1.5 with a delta of 1 waits one call, then goes below zero and lets the ramp
        // run within the second call.
        if (MusicFadeInDelay >= 0.0f) {
            return 0;
        }
        MusicFadeInDelay = 0.0f;
    }
    if (CountDown(MusicFadeInCounter)) {
        MusicFadeInApply();
    }
    return 0;
}

int TGameMusic::MusicFadeOutManage() {
    if (CountDown(MusicFadeOutCounter)) {
        MusicFadeOutApply();
    }
    return 0;
}

int TGameMusic::MusicFadeOutSet(const int ms) {
    // Length and counter are set together, because the ratio is worked out from both.
    MusicFadeOut = float(ms);
    MusicFadeOutCounter = game_.CalcAnimLength(ms);
    return 0;
}

int TGameMusic::MusicSetVolume(int volume, const int save) {
    ccRangeCheck100(volume);
    MusicVolume = volume;
    if (MusicChannel) {
        MusicChannel->SetVolume(float(GetMusicVolume()) / 100.0f);
    }
    if (save == 1) {
        game_.IniUpdate(1);
        game_.Screens.FixedRateLogic->Init();
    }
    return 0;
}

int TGameMusic::MusicChangeVolume(const int delta) {
    int volume = MusicVolume + delta;
    ccRangeCheck100(volume);
    return MusicSetVolume(volume, 1);
}

int TGameMusic::ToggleMusic() {
    if (game_.Keys.Paused != 0) {
        return 0;
    }
    if (Music != 0) {
        // Goes through the game, not this class's own MusicOff, so that a subclass's version runs.
        // The switch comes before IniUpdate, which saves the new Music value.
        game_.MusicOff();
    } else {
        game_.MusicOn();
    }
    game_.IniUpdate(1);
    game_.Screens.FixedRateLogic->Init();
    return 0;
}

// Also while a track waits to be started: its callers take the music for off afterwards, and the
// in-game menu already shows it so.
int TGameMusic::MusicOff() {
    if (SpecialChannel) {
        SpecialChannel->Pause();
    }
    Music = 0;
    if (MusicChannel) {
        // Paused, not stopped, so MusicOn can resume the track where it was.
        MusicChannel->Pause();
    }
    return 1;
}

int TGameMusic::MusicOn() {
    if (SpecialChannel) {
        SpecialChannel->Resume();
    }
    if (Music == 1) {
        return 0;
    }
    // Must come before MusicLoad and MusicPlay, which leave sample and channel alone while Music
    // is 0.
    Music = 1;
    if (MusicRestart == 1 || !MusicChannel) {
        if (NamesATrack(MusicFileName)) {
            MusicLoad(MusicFileName, MusicLooped);
        }
        // Without a started track the rotation starts one once it finds the channel silent.
        if (MusicName != kNoTrack) {
            MusicPlay(1, 0, 0);
        }
    } else if (MusicLooped != 0 || MusicStopped == 0) {
        // A track that does not loop stays paused if MusicStopped is set.
        MusicChannel->Resume();
    }
    return 1;
}

float TGameMusic::PauseFadeCalc() const {
    return RampRatio(game_, PauseFadeLength, PauseFadeCounter);
}

int TGameMusic::PauseFadeApply() {
    const float ratio = PauseFadeLength > 0.0f ? PauseFadeCalc() : 1.0f;
    // A quarter of the way through, the share is 0.25 for a nonzero direction, which rises, and
    // 0.75 for 0, which falls.
    const float share = PauseFadeDirection != 0 ? ratio : 1.0f - ratio;
    if (MusicChannel) {
        MusicChannel->SetVolume(float(GetMusicVolume()) / 100.0f * share);
    }
    return 0;
}

int TGameMusic::PauseFadeManage() {
    if (CountDown(PauseFadeCounter)) {
        PauseFadeApply();
    }
    return 0;
}
