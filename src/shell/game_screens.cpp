/*
 * Moves the game from one screen to the next when a fade-out has finished, and draws each frame in
 * layers. A change kills the outgoing screen, records it as the last one and starts the
 * destination, or makes the exit screen current and asks for an instant exit. A frame is the
 * current screen, the pause picture, the fade veil and the pointer, with the order of the last
 * three depending on the fade, and ends with the flip. The particle amount is also kept in range
 * and saved here.
 */
#include "shell/game_screens.hpp"

#include "common/drawing.hpp"
#include "common/errors.hpp"
#include "common/numbers.hpp"
#include "platform/clock.hpp"
#include "shell/debug_var.hpp"
#include "shell/exit_screen.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game.hpp"
#include "shell/game_fade.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/screen.hpp"

#include <stdexcept>

namespace {

constexpr int kFrameRestMs = 3;

TScreen& CurrentScreen(const TGame& game) {
    if (!game.Screens.CurrentTScreen) {
        throw std::logic_error("a frame is drawn without a current screen");
    }
    return *game.Screens.CurrentTScreen;
}

// A quit that arrived while a fade-in ran could not start its fade-out then; it starts once the fade-in is
// over, so the request is never lost.
void StartPendingQuit(TGame& game) {
    // The last test keeps the fade-out from starting again once the exit screen is in front.
    if (game.Screens.ExitScreen && game.Screens.DestinationTScreen == game.Screens.ExitScreen &&
        game.Screens.CurrentTScreen != game.Screens.ExitScreen) {
        game.Screens.GameFade->Init(float(FADE_SPEED), FADE_OUT, game.MusicPart.MusicChannel, FADE_RUNS_LOGIC,
                                    FADE_FROM_START, nullptr);
    }
}

std::string MissingDestinationText(const TScreen* screen) {
    // There is no outgoing screen at the first change, so the name may be empty.
    return "Screen '" + (screen != nullptr ? screen->name : std::string()) +
           "' does not have a destination screen set!";
}

} // namespace

TGameScreens::TGameScreens()
    : FixedRateLogic(std::make_unique<TFixedRateLogic>()), ExitScreen(std::make_shared<TExitScreen>()),
      GameFade(std::make_unique<TGameFade>()), Mouse(std::make_unique<TMousePointer>()) {}

TGameScreens::~TGameScreens() = default;

int TGame::ScreenChange() {
    if (Screens.GameFade->GetDone() == 0) {
        return 0;
    }
    // A finished fade-in changes no screen; it is just the moment to take up a waiting quit.
    if (Screens.GameFade->Out != 1) {
        StartPendingQuit(*this);
        return 0;
    }
    // This shared copy keeps the outgoing screen alive through its Kill, whatever that does to
    // CurrentTScreen.
    const std::shared_ptr<TScreen> outgoing = Screens.CurrentTScreen;
    if (outgoing && outgoing->StopKill == 0) {
        outgoing->Kill();
    }
    // Read after Kill, so a destination set by the outgoing screen's Kill still counts.
    const std::shared_ptr<TScreen> incoming = Screens.DestinationTScreen;
    if (!incoming) {
        ccRunTimeError(MissingDestinationText(outgoing.get()), 1);
        return 0;
    }
    Screens.LastTScreen = outgoing;
    if (incoming == Screens.ExitScreen) {
        InstantExit = 1;
        Screens.CurrentTScreen = Screens.ExitScreen;
    } else {
        // LastTScreen already names the outgoing screen when this runs. CurrentTScreen is not
        // changed here, unlike for the exit screen.
        incoming->PreStart();
    }
    ccFlushAll();
    return 0;
}

int TGame::ScreenDraw() {
    Debugging.DrawTime->Start();
    // Skips a single frame, flip and rest included, then clears itself.
    if (NoDraw != 0) {
        NoDraw = 0;
        return 0;
    }
    CurrentScreen(*this).Draw();
    // While a fade runs the pause picture goes over the veil, so the veil does not darken it.
    if (Screens.GameFade->Active == 0) {
        ShowPaused();
    }
    if (Screens.FadeMouse == 1) {
        Screens.Mouse->Draw();
    }
    Screens.GameFade->Draw();
    if (Screens.GameFade->Active != 0) {
        ShowPaused();
    }
    if (Screens.FadeMouse == 0) {
        Screens.Mouse->Draw();
    }
    // Taken before the debug text and the flip, so neither counts as drawing time.
    Debugging.DrawTime->Calc();
    DebugPrint();
    return PostDraw();
}

int TGame::PostDraw() {
    ccFlip();
    platform::Delay(kFrameRestMs);
    return 0;
}

int TGame::ParticlesSet(const int amount, const int save) {
    Particles = amount;
    // Clamped in the field itself, ahead of the save: 130 is stored and written as 100.
    ccRangeCheck100(Particles);
    if (save == 1) {
        IniUpdate(1);
        Screens.FixedRateLogic->Init();
    }
    return 0;
}

int TGame::ParticlesChange(const int step) {
    Particles += step;
    ccRangeCheck100(Particles);
    IniUpdate(1);
    Screens.FixedRateLogic->Init();
    return 0;
}
