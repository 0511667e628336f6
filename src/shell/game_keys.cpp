#include "common/drawing.hpp"
#include "common/input.hpp"
#include "common/window.hpp"
#include "platform/key_table.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/framework_keys.hpp"
#include "shell/game_fade.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/screen.hpp"
#include "shell/vantorel_game.hpp"

namespace {

// A fade-out during which the screen goes on animating; a fade that already runs ignores it.
void StartFadeOut(TGame& game, const int ms, const std::shared_ptr<platform::Channel>& channel) {
    game.GameFade->Init(float(ms), FADE_OUT, channel, FADE_RUNS_LOGIC, FADE_FROM_START, nullptr);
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
    game.InstantExit = 0;
    StartFadeOut(game, FADE_SPEED, game.MusicChannel);
    game.DestinationTScreen = game.ExitScreen;
}

void LeaveScreenByEscape(TGame& game) {
    game.EscapeSoundPlay();
    int ms = game.CurrentTScreen->SetEscDestination();
    if (ms == 0) {
        ms = FADE_SPEED;
    }
    if (game.FadeMusic != 0) {
        StartFadeOut(game, ms, game.MusicChannel);
    } else {
        StartFadeOut(game, ms, nullptr);
        game.FadeMusic = 1;
    }
}

void Escape(TGame& game) {
    if (game.Fading() != 0) {
        EndFadeByEscape(*game.GameFade);
    } else if (game.Paused == 1) {
        game.Paused = 0;
        game.UnPause();
        ccFlushAll();
    } else if (game.IgnoreEscapeKey == 0) {
        LeaveScreenByEscape(game);
    } else {
        // Handed on: the screen or dialog that handles Escape itself reads it later in this tick.
        Keys[platform::key::Escape] = 1;
    }
}

bool FullScreenKeysHeld() {
    return (KeyDown(platform::key::LeftAlt) != 0 || KeyDown(platform::key::RightAlt) != 0) &&
           KeyDown(platform::key::Return) != 0;
}

} // namespace

int TGame::ReadKeys() {
    if (CheckWindow() == -1) {
        // Paused or inactive, the logic tick never runs the fade, so the exit could not come after one.
        if (FadeOnExit == 0 || Paused != 0 || Suspended != 0) {
            return -1;
        }
        QuitWithFade(*this);
    }
    if (Paused == 1 && Mouse->GetMh(1) != 0) {
        TogglePause();
    }
    if (BlockKeys == 1) {
        return 0;
    }
    if (IgnorePauseKey == 0 && KeyHit(FRAMEWORK_PAUSE_KEY) != 0) {
        TogglePause();
    }
    if (KeyHit(platform::key::Escape) != 0) {
        Escape(*this);
    }
    if (FullScreenKeysHeld()) {
        ToggleFullScreen();
        // Clears the held state too, so keys still held do not switch back.
        FlushKeys();
    }
    if (Paused == 0 && Suspended == 0) {
        CurrentTScreen->SpecificKeys();
    }
    return 1;
}

int TGame::TogglePause() {
    Paused = 1 - Paused;
    if (Paused == 1) {
        Pause();
    } else {
        UnPause();
    }
    ccFlushAll();
    return 0;
}

int TGame::Pause() {
    PausedMusicState = Music;
    PausedSpeechState = Speech;
    if (Music == 1) {
        MusicOff();
    }
    if (Speech == 1) {
        SpeechOff();
    }
    if (PausedUserFunction) {
        PausedUserFunction();
    }
    ccSetPriority(0, 0);
    return 0;
}

int TGame::UnPause() {
    if (PausedMusicState == 1) {
        MusicOn();
    }
    if (PausedSpeechState == 1) {
        SpeechOn();
    }
    SetPriority();
    FixedRateLogic->Init();
    return 0;
}

int TGame::SetFlipSync() {
    return Window.SetFlipSync();
}

int TGame::FastOn() {
    Fast = 1;
    LastFlipSync = ccFlipSync;
    ccFlipSync = 0;
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
    return 0;
}

int TGame::FastOff() {
    if (Fast != 1) {
        return 0;
    }
    Fast = 0;
    ccFlipSync = LastFlipSync;
    FixedRateLogic->Init();
    FixedRateLogic->HistoryClear();
    return 0;
}

int TGame::SlowMotionOn() {
    SlowMotion = 1;
    CurrentSpeed = SlowMotionSpeed;
    FixedRateLogic->Framerate = float(FixedRateLogic->FramerateDefault) * SlowMotionSpeed;
    FixedRateLogic->CalcMS();
    FixedRateLogic->Init();
    return 0;
}

int TGame::SlowMotionOff() {
    SlowMotion = 0;
    CurrentSpeed = 1.0f;
    FixedRateLogic->Framerate = float(FixedRateLogic->FramerateDefault);
    FixedRateLogic->CalcMS();
    FixedRateLogic->Init();
    return 0;
}
