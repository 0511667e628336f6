/*
 * Runs the pause, focus and global-key step of a logic tick. ReadKeys lets CheckWindow take up
 * quit requests and focus changes first, then handles pause, Escape and the full-screen chord, and
 * leaves the screen's own keys for last. The event pump runs before it and leaves its findings in
 * SuspendedEvent, TerminatedEvent and fullScreenChordPressed. Pausing and losing the focus save
 * the sound state in the same two fields, PausedMusicState and PausedSpeechState, so
 * BecomeInactive takes just one of the two paths.
 */
#include "shell/game_keys.hpp"
#include "shell/shell_state.hpp"

#include "common/drawing.hpp"
#include "common/input.hpp"
#include "common/window.hpp"
#include "platform/audio.hpp"
#include "platform/clock.hpp"
#include "platform/key_table.hpp"
#include "shell/display_device.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game.hpp"
#include "shell/game_fade.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/screen.hpp"

#include <utility>

namespace {

// A fade-out during which the screen goes on animating; a fade that already runs ignores it.
void StartFadeOut(TGame& game, const int ms, const std::shared_ptr<platform::Channel>& channel) {
    game.Screens.GameFade->Init(float(ms), FADE_OUT, channel, FADE_RUNS_LOGIC, FADE_FROM_START, nullptr);
}

// The fade-in is marked as cut short by Escape before it ends, so the screen knows why.
void EndFadeByEscape(TGameFade& fade) {
    if (fade.Out == 0) {
        fade.FadeInAborted = 1;
        fade.AbortKey = 0;
    }
    fade.Finish();
}

void QuitWithFade(TGame& game) {
    // GameTerminated has just set this to 1; left so, TickScreens would end the game before the
    // fade could run.
    game.InstantExit = 0;
    StartFadeOut(game, FADE_SPEED, game.MusicPart.MusicChannel);
    game.Screens.DestinationTScreen = game.Screens.ExitScreen;
}

void LeaveScreenByEscape(TGame& game) {
    game.Audio.EscapeSoundPlay();
    // The screen answers with a fade length in ms; 0 stands for FADE_SPEED.
    int ms = game.Screens.CurrentTScreen->SetEscDestination();
    if (ms == 0) {
        ms = FADE_SPEED;
    }
    if (game.MusicPart.FadeMusic != 0) {
        StartFadeOut(game, ms, game.MusicPart.MusicChannel);
    } else {
        StartFadeOut(game, ms, nullptr);
        // FadeMusic 0 spares the music for one fade only, so it goes back to 1 here.
        game.MusicPart.FadeMusic = 1;
    }
}

// One press does one thing, tested in this order: end a running fade, lift a pause, leave the
// screen, or hand the key on.
void Escape(TGame& game) {
    if (game.Fading() != 0) {
        EndFadeByEscape(*game.Screens.GameFade);
    } else if (game.Keys.Paused == 1) {
        game.Keys.Paused = 0;
        game.Keys.UnPause();
        ccFlushAll();
    } else if (game.Keys.IgnoreEscapeKey == 0) {
        LeaveScreenByEscape(game);
    } else {
        // Handed on: the screen or dialog that handles Escape itself reads it later in this tick.
        inputState().Keys[platform::key::Escape] = 1;
    }
}

void Run(const TGame::UserFunction& function) {
    if (function) {
        function();
    }
}

void SilenceForInactivity(TGame& game) {
    game.PausedMusicState = game.MusicPart.Music;
    game.PausedSpeechState = game.Audio.Speech;
    if (game.MusicPart.Music != 0) {
        game.MusicOff();
    }
    if (game.Audio.Speech != 0) {
        game.Audio.SpeechOff();
    }
    Run(game.Keys.PausedUserFunction);
    ccSetPriority(0, 0);
}

void BecomeInactive(TGame& game) {
    // In full screen with only PauseOnLossOfFullScreenFocus set, Paused becomes 1 and the player
    // must resume; in a window the same setting leaves Paused 0, and the sound is silenced until
    // the focus returns.
    const bool pauses = game.Keys.PauseOnLossOfFocus != 0 ||
                        (game.Keys.PauseOnLossOfFullScreenFocus != 0 && game.Window.FullScreen != 0);
    if (pauses && game.Keys.Paused == 0) {
        game.Keys.Paused = 1;
        game.Keys.Pause();
    }
    // When Pause has run above, the states are already saved; saving again could overwrite them
    // with the silenced ones.
    if (game.Keys.Paused == 0) {
        SilenceForInactivity(game);
    }
    game.Keys.Suspended = 1;
    GameDisplay().ShowPointer();
    Run(game.Keys.UserSuspendFunction);
}

void BecomeActive(TGame& game) {
    // A paused game stays silent when the focus returns; UnPause restores its sound later.
    if (game.Keys.Paused == 0) {
        if (game.PausedMusicState == 1) {
            game.MusicOn();
        }
        if (game.PausedSpeechState == 1) {
            game.Audio.SpeechOn();
        }
        game.Window.SetPriority();
    }
    game.Screens.FixedRateLogic->Init();
    game.Keys.Suspended = 0;
    GameDisplay().HidePointer();
    Run(game.Keys.UserResumeFunction);
    // The click that brought the window forward is not the game's.
    ccFlushAll();
}

bool Sounding(const std::shared_ptr<platform::Channel>& channel) {
    return channel && channel->Playing();
}

void WatchTracksAndFades(TGame& game) {
    // Without sound no track ever plays: taken as ended, the rotation started the next on every pass.
    if (!platform::AudioSilent() && game.MusicPart.Music == 1 && game.MusicPart.MusicLooped == 0 &&
        game.MusicPart.MusicChannel && !Sounding(game.MusicPart.MusicChannel)) {
        game.MusicPart.MusicStopped = 1;
    }
    // A null channel is not taken as ended speech; only a channel that has stopped sounding is.
    if (game.Audio.Speech == 1 && game.Audio.SpeechChannel && !Sounding(game.Audio.SpeechChannel)) {
        game.Audio.SpeechStopped = 1;
    }
    game.MusicPart.MusicFadeInManage();
    game.MusicPart.MusicFadeOutManage();
}

} // namespace

TGameKeys::TGameKeys(TGame& game) : game_(game) {}

int TGameKeys::ReadKeys() {
    if (CheckWindow() == -1) {
        // Paused or inactive, the logic tick never runs the fade, so the exit could not come after one.
        if (game_.FadeOnExit == 0 || Paused != 0 || Suspended != 0) {
            // TickInput ignores this result; InstantExit, still 1, is what makes TickScreens
            // return -1 and stop the loop.
            return -1;
        }
        QuitWithFade(game_);
    }
    // Tested before BlockKeys, so a click resumes the game even while text input holds the global
    // keys back.
    if (Paused == 1 && game_.Screens.Mouse->GetMh(1) != 0) {
        TogglePause();
    }
    if (BlockKeys == 1) {
        return 0;
    }
    if (IgnorePauseKey == 0 && KeyHit(shellState.FRAMEWORK_PAUSE_KEY) != 0) {
        TogglePause();
    }
    if (KeyHit(platform::key::Escape) != 0) {
        Escape(game_);
    }
    // A chord left here because BlockKeys returned early is not kept: DoPeekEvent clears the flag
    // in the next tick.
    if (std::exchange(fullScreenChordPressed, false)) {
        game_.Window.ToggleFullScreen();
        // Clears the held state too, so keys still held do not switch back.
        FlushKeys();
    }
    // Tested after the keys above, so a tick that has just paused the game gives the screen no
    // keys.
    if (Paused == 0 && Suspended == 0) {
        game_.Screens.CurrentTScreen->SpecificKeys();
    }
    return 1;
}

int TGameKeys::TogglePause() {
    Paused = 1 - Paused;
    if (Paused == 1) {
        Pause();
    } else {
        UnPause();
    }
    ccFlushAll();
    return 0;
}

int TGameKeys::Pause() {
    game_.PausedMusicState = game_.MusicPart.Music;
    game_.PausedSpeechState = game_.Audio.Speech;
    if (game_.MusicPart.Music == 1) {
        game_.MusicOff();
    }
    if (game_.Audio.Speech == 1) {
        game_.Audio.SpeechOff();
    }
    if (PausedUserFunction) {
        PausedUserFunction();
    }
    ccSetPriority(0, 0);
    return 0;
}

int TGameKeys::UnPause() {
    if (game_.PausedMusicState == 1) {
        game_.MusicOn();
    }
    if (game_.PausedSpeechState == 1) {
        game_.Audio.SpeechOn();
    }
    game_.Window.SetPriority();
    // Restarts the tick timing, or the paused time would come back as a burst of ticks.
    game_.Screens.FixedRateLogic->Init();
    return 0;
}

int TGameKeys::CheckWindow() {
    if (GameTerminated() == -1) {
        return -1;
    }
    game_.Window.FollowWindowManager();
    // SuspendedEvent stays 1 for as long as the focus is away, and comparing it with Suspended
    // makes each change act once: 1 against 0 calls BecomeInactive, 1 against 1 does nothing, and
    // 0 against 1 calls BecomeActive.
    if (SuspendedEvent != 0) {
        if (Suspended == 0) {
            BecomeInactive(game_);
        }
    } else if (Suspended == 1) {
        BecomeActive(game_);
    }
    // Skipped while silenced, when a quiet channel could be mistaken for a track that has ended.
    if (Suspended == 0 && Paused == 0) {
        WatchTracksAndFades(game_);
    }
    if (Suspended != 0) {
        // Gives the processor up for a moment in each tick while the game is inactive.
        platform::Delay(1);
    }
    return 1;
}

int TGameKeys::GameTerminated() {
    if (TerminatedEvent == 0) {
        return 1;
    }
    // Cleared before the hook is asked, so a cancelled quit is not asked about again in the next
    // tick. Without a hook the quit counts as accepted.
    TerminatedEvent = 0;
    if (TerminatedUserFunction && TerminatedUserFunction() != 0) {
        return 1;
    }
    game_.InstantExit = 1;
    return -1;
}
