#include "common/drawing.hpp"
#include "common/errors.hpp"
#include "common/file_helpers.hpp"
#include "common/game_values.hpp"
#include "common/input.hpp"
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

#include <array>
#include <string>
#include <utility>

namespace {

// The refresh rate asked for a window, whatever the desktop runs at.
constexpr int kWindowRefreshRate = 60;
// Full screen, where the logical screen is scaled onto the desktop, is tried at these depths in turn, each
// under its own progress code.
constexpr std::array<std::pair<int, int>, 3> kFullScreenDepths{{{32, 114}, {24, 115}, {16, 116}}};
constexpr float kPauseDim = 0.5f;

[[noreturn]] void Fatal(const std::string& message) {
    ccRunTimeError(message, 1);
    ccEndProgram();
}

bool OpenFullScreen(TGame& game, TDisplayDevice& display) {
    for (const auto& [depth, code] : kFullScreenDepths) {
        DebugInt = code;
        if (!display.GraphicsModeExists(ScreenWidth, ScreenHeight, depth)) {
            continue;
        }
        const bool opened = display.OpenDisplay(ScreenWidth, ScreenHeight, depth, game.Hertz);
        game.Depth = depth;
        if (opened) {
            return true;
        }
    }
    return false;
}

void OpenWindow(TGame& game, TDisplayDevice& display) {
    DebugInt = 118;
    const bool opened = display.OpenDisplay(ScreenWidth, ScreenHeight, 0, game.DesktopRefreshRate);
    game.Depth = 0;
    if (!opened) {
        DebugInt = 11801;
        Fatal("Cannot create Windowed Mode at " + std::to_string(ScreenWidth) + "x" +
              std::to_string(ScreenHeight) + " " + std::to_string(game.DesktopRefreshRate) + "Hz");
    }
    DebugInt = 119;
    game.WindowHandle = display.KeyWindow();
    DebugInt = 130;
    ccCentreWindowHandle(game.WindowHandle);
    DebugInt = 131;
    game.SetWindowCoords();
    game.SetClientCoords();
    DebugInt = 132;
    ccEnableMinimize(game.WindowHandle);
}

void ResetScheduler(TGame& game) {
    game.FixedRateLogic->Init();
    game.FixedRateLogic->HistoryClear();
}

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
    TDisplayDevice& display = GameDisplay();
    DebugInt = 100;
    if (display.GraphicsModes().empty()) {
        Fatal("No 3D Hardware Found (could not count graphics modes.)");
    }
    DebugInt = 10901;
    if (!display.OpenGLAvailable()) {
        DebugInt = 111;
        Fatal("No DirectX or OpenGL 3D Drivers Found!");
    }
    DebugInt = 10902;
    Driver = 1;
    DebugInt = 110;
    IniUpdate(0);
    if (FirstTime != 0) {
        DebugInt = 112;
        FirstTime = 0;
        DesktopRefreshRate = kWindowRefreshRate;
        const platform::DesktopPoint desktop = display.DesktopSize();
        DesktopWidth = desktop.x;
        DesktopHeight = desktop.y;
        if (FullScreen != 0) {
            display.OpenDisplay(10, 10, 0, kWindowRefreshRate);
            display.CloseDisplay();
        }
    }
    if (FullScreen != 0 && !OpenFullScreen(*this, display)) {
        DebugInt = 117;
        ForceWindowedMode = 1;
        FullScreen = 0;
    }
    if (FullScreen != 0) {
        DebugInt = 133;
        WindowHandle = 0;
    } else {
        OpenWindow(*this, display);
    }
    DebugInt = 134;
    ccDisablePolledInput();
    DebugInt = 135;
    SetPriority();
    GameRefreshRate = -1;
    DebugInt = 136;
    DebugInt = 138;
    ccSetIcon(ccAppFileNonDebug(), WindowHandle);
    DebugInt = 139;
    return 0;
}

int TGame::GetActiveWindowSafe() {
    return 0;
}

int TGame::SetPriority() {
    if (FullScreen != 0) {
        ccSetPriority(FullScreenProcess, FullScreenThread);
    } else {
        ccSetPriority(WindowedProcess, WindowedThread);
    }
    return 0;
}

int TGame::ToggleFullScreen() {
    TDisplayDevice& display = GameDisplay();
    if (FullScreen != 0) {
        FullScreen = 0;
    } else {
        if (ForceWindowedMode != 0) {
            return 0;
        }
        FullScreen = 1;
        display.HidePointer();
    }
    if (FullScreen == 0) {
        display.CloseDisplay();
        display.ProcessEvents();
    }
    Mouse->ClearButtons();
    GraphicsCreate();
    RestoreMouseCoords();
    IniUpdate(1);
    ResetScheduler(*this);
    return 0;
}

int TGame::ToggleVSync() {
    VSync = VSync != 0 ? 0 : 1;
    IniUpdate(1);
    SetFlipSync();
    FixedRateLogic->Init();
    return 0;
}

int TGame::SetDriver(const int driver) {
    if (driver == Driver) {
        return 0;
    }
    Driver = driver;
    GameDisplay().CloseDisplay();
    GraphicsCreate();
    RestoreMouseCoords();
    IniUpdate(1);
    FixedRateLogic->Init();
    ccFlushAll();
    return 1;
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
    const platform::DesktopPoint origin = GameDisplay().WindowOrigin(WindowHandle);
    WindowX = origin.x;
    WindowY = FullScreen == 0 ? ccFixMacWindowY(origin.y, DesktopHeight) : origin.y;
    return 0;
}

int TGame::SetClientCoords() {
    const platform::DesktopPoint origin = GameDisplay().WindowOrigin(WindowHandle);
    ClientX = origin.x;
    ClientY = ccFixMacWindowY(origin.y, FullScreen == 0 ? DesktopHeight : ScreenHeight);
    return 0;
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
