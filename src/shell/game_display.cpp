#include "common/drawing.hpp"
#include "common/game_values.hpp"
#include "common/window.hpp"
#include "gfx/sprite.hpp"
#include "platform/audio.hpp"
#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "shell/display_device.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/vantorel_game.hpp"

namespace {

constexpr float kPauseDim = 0.5f;

void Run(const TGame::UserFunction& function) {
    if (function) {
        function();
    }
}

void SilenceForInactivity(TGame& game) {
    game.PausedMusicState = game.Music;
    game.PausedSpeechState = game.Speech;
    if (game.Music != 0) {
        game.MusicOff();
    }
    if (game.Speech != 0) {
        game.SpeechOff();
    }
    Run(game.PausedUserFunction);
    ccSetPriority(0, 0);
}

void BecomeInactive(TGame& game) {
    const bool pauses =
        game.PauseOnLossOfFocus != 0 || (game.PauseOnLossOfFullScreenFocus != 0 && game.FullScreen != 0);
    if (pauses && game.Paused == 0) {
        game.Paused = 1;
        game.Pause();
    }
    if (game.Paused == 0) {
        SilenceForInactivity(game);
    }
    game.Suspended = 1;
    GameDisplay().ShowPointer();
    Run(game.UserSuspendFunction);
}

void BecomeActive(TGame& game) {
    if (game.Paused == 0) {
        if (game.PausedMusicState == 1) {
            game.MusicOn();
        }
        if (game.PausedSpeechState == 1) {
            game.SpeechOn();
        }
        game.SetPriority();
    }
    game.FixedRateLogic->Init();
    game.Suspended = 0;
    GameDisplay().HidePointer();
    Run(game.UserResumeFunction);
    // The click that brought the window forward is not the game's.
    ccFlushAll();
}

bool Sounding(const std::shared_ptr<platform::Channel>& channel) {
    return channel && channel->Playing();
}

void WatchTracksAndFades(TGame& game) {
    if (game.Music == 1 && game.MusicLooped == 0 && game.MusicChannel && !Sounding(game.MusicChannel)) {
        game.MusicStopped = 1;
    }
    if (game.Speech == 1 && game.SpeechChannel && !Sounding(game.SpeechChannel)) {
        game.SpeechStopped = 1;
    }
    game.MusicFadeInManage();
    game.MusicFadeOutManage();
}

} // namespace

int TGame::GraphicsCreate() {
    return Window.GraphicsCreate();
}

int TGame::GetActiveWindowSafe() {
    return Window.GetActiveWindowSafe();
}

int TGame::SetPriority() {
    return Window.SetPriority();
}

int TGame::ToggleFullScreen() {
    return Window.ToggleFullScreen();
}

int TGame::ToggleVSync() {
    return Window.ToggleVSync();
}

int TGame::SetDriver(const int driver) {
    return Window.SetDriver(driver);
}

int TGame::CheckWindow() {
    if (GameTerminated() == -1) {
        return -1;
    }
    if (SuspendedEvent != 0) {
        if (Suspended == 0) {
            BecomeInactive(*this);
        }
    } else if (Suspended == 1) {
        BecomeActive(*this);
    }
    if (Suspended == 0 && Paused == 0) {
        WatchTracksAndFades(*this);
    }
    if (Suspended != 0) {
        platform::Delay(1);
    }
    return 1;
}

int TGame::SetWindowCoords() {
    return Window.SetWindowCoords();
}

int TGame::SetClientCoords() {
    return Window.SetClientCoords();
}

int TGame::GameTerminated() {
    if (TerminatedEvent == 0) {
        return 1;
    }
    TerminatedEvent = 0;
    if (TerminatedUserFunction && TerminatedUserFunction() != 0) {
        return 1;
    }
    InstantExit = 1;
    return -1;
}

int TGame::SpritePausedCreate(const std::shared_ptr<TGameImage>& image) {
    SpritePaused = TSprite::Create(image, 0.0f, 0.0f);
    SpritePaused->Centre();
    return 0;
}

int TGame::ShowPaused() {
    if ((Paused == 0 && Suspended == 0) || !SpritePaused) {
        return 0;
    }
    platform::SetBlend(platform::BlendMode::Alpha);
    if (DimWhenPaused != 0) {
        platform::SetColor(0, 0, 0);
        platform::SetAlpha(kPauseDim);
        platform::DrawRect(0.0f, 0.0f, float(ScreenWidth), float(ScreenHeight));
    }
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(1.0f);
    SpritePaused->Draw();
    return 0;
}
