#include "shell/game_loop.hpp"
#include "shell/shell_state.hpp"

#include "common/drawing.hpp"
#include "common/input.hpp"
#include "platform/display.hpp"
#include "platform/events.hpp"
#include "platform/key_table.hpp"
#include "shell/debug_var.hpp"
#include "shell/fixed_rate_logic.hpp"
#include "shell/game_fade.hpp"

#include "common/millisecond_clock.hpp"
#include "common/vl_mouse.hpp"
#include "shell/mouse_pointer.hpp"
#include "shell/screen.hpp"
#include "shell/vantorel_game.hpp"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr std::uint32_t kStartGraceMs = 5000;

// The events that the pump read last held Q going down with Command held; CheckCommandQForMac takes it up.
bool commandQPressed = false;

bool StartGraceOver() {
    return MillisecsBetween(static_cast<std::uint32_t>(shellState.StartTime), GameMillisecs()) >
           kStartGraceMs;
}

// A quit is on its way to the exit screen; it goes on while the game is paused or inactive, or the request
// would wait for the player to come back.
bool ExitUnderWay(const TGame& game) {
    return game.Screens.ExitScreen && game.Screens.DestinationTScreen == game.Screens.ExitScreen &&
           game.Screens.CurrentTScreen != game.Screens.ExitScreen;
}

// The screensaver waits only while a level is played: the menus and a paused or inactive game let it run.
void HoldOffScreenSaverInPlay(const TGame& game) {
    platform::HoldOffScreenSaver(game.Keys.Paused == 0 && game.Keys.Suspended == 0 &&
                                 game.Screens.CurrentTScreen && game.Screens.CurrentTScreen->LevelInPlay());
}

TScreen& CurrentScreen(const TGame& game) {
    if (!game.Screens.CurrentTScreen) {
        throw std::logic_error("the main loop runs without a current screen");
    }
    return *game.Screens.CurrentTScreen;
}

// The held flag and the press count of buttons 1 (left), 2 (right) and 3 (middle).
constexpr int TMouseRecord::*kHeld[] = {&TMouseRecord::b1, &TMouseRecord::b2, &TMouseRecord::b3};
constexpr int TMouseRecord::*kPresses[] = {&TMouseRecord::h1, &TMouseRecord::h2, &TMouseRecord::h3};

bool IsButton(const int button) {
    return button >= 1 && button <= 3;
}

void Press(TMousePointer& mouse, const int button) {
    mouse.ClearMouseHit();
    if (IsButton(button)) {
        const std::size_t index = std::size_t(button - 1);
        mouse.*kHeld[index] = 1;
        ++(mouse.*kPresses[index]);
        mouse.pressedThisPoll[index] = true;
        mouse.releaseDue[index] = false;
    }
    mouse.CalcButtonTotals();
}

void Release(TMousePointer& mouse, const int button) {
    if (IsButton(button)) {
        const std::size_t index = std::size_t(button - 1);
        if (mouse.pressedThisPoll[index]) {
            mouse.releaseDue[index] = true;
            return;
        }
        mouse.*kHeld[index] = 0;
    }
    mouse.CalcButtonTotals();
}

// Releases what the previous poll held back, and starts a new poll.
void ReleaseDue(TMousePointer& mouse) {
    for (int button = 1; button <= 3; ++button) {
        mouse.pressedThisPoll[button - 1] = false;
        if (mouse.releaseDue[button - 1]) {
            mouse.releaseDue[button - 1] = false;
            Release(mouse, button);
        }
    }
}

bool IsKeyCode(const int key) {
    return key >= 0 && key < ccKeyCount;
}

void PressKey(TGameKeys& keys, const int key) {
    ccPutKeyDown(key);
    if (IsKeyCode(key)) {
        keys.keyPressedThisPoll[std::size_t(key)] = true;
        keys.keyReleaseDue[std::size_t(key)] = false;
    }
}

void ReleaseKey(TGameKeys& keys, const int key) {
    if (IsKeyCode(key) && keys.keyPressedThisPoll[std::size_t(key)]) {
        keys.keyReleaseDue[std::size_t(key)] = true;
        return;
    }
    ccPutKeyUp(key);
}

void ReleaseDueKeys(TGameKeys& keys) {
    for (int key = 0; key < ccKeyCount; ++key) {
        keys.keyPressedThisPoll[std::size_t(key)] = false;
        if (keys.keyReleaseDue[std::size_t(key)]) {
            keys.keyReleaseDue[std::size_t(key)] = false;
            ccPutKeyUp(key);
        }
    }
}

void Take(TGame& game, const platform::Event& event) {
    TMousePointer& mouse = *game.Screens.Mouse;
    switch (event.kind) {
    case platform::EventKind::AppSuspend:
        game.Keys.SuspendedEvent = 1;
        break;
    case platform::EventKind::AppResume:
        game.Keys.SuspendedEvent = 0;
        break;
    case platform::EventKind::AppTerminate:
        game.Keys.TerminatedEvent = 1;
        break;
    case platform::EventKind::KeyDown:
        PressKey(game.Keys, event.data);
        if (event.data == platform::key::Q && event.withCommand) {
            commandQPressed = true;
        }
        if (event.data == platform::key::Return && event.withAlt) {
            game.Keys.fullScreenChordPressed = true;
        }
        break;
    case platform::EventKind::KeyUp:
        ReleaseKey(game.Keys, event.data);
        break;
    case platform::EventKind::KeyRepeat:
        break;
    case platform::EventKind::KeyChar:
        ccPutChar(event.data);
        break;
    case platform::EventKind::MouseDown:
        Press(mouse, event.data);
        break;
    case platform::EventKind::MouseUp:
        Release(mouse, event.data);
        break;
    case platform::EventKind::MouseMove:
        mouse.x = event.x;
        mouse.y = event.y;
        break;
    case platform::EventKind::MouseWheel:
        mouse.z += event.data;
        break;
    }
}

} // namespace

int TGame::MainLogicLoop() {
    // The ticks of one pass follow each other at once: what the system has for them is asked for once.
    platform::CollectSystemEvents();
    Screens.FixedRateLogic->Calc(*this);
    if (NoTiming != 0) {
        Screens.FixedRateLogic->NumTicks = NoTimingTicks;
    }
    Debugging.LogicTime->Start();
    const double due = Screens.FixedRateLogic->NumTicks;
    const int whole = int(std::floor(due));
    for (int tick = 0; tick < whole; ++tick) {
        Screens.FixedRateLogic->SetDelta(1.0f);
        if (LogicWrapper() == -1) {
            return -1;
        }
    }
    const double fraction = std::fmod(due, 1.0);
    if (fraction > 0.0) {
        Screens.FixedRateLogic->SetDelta(float(fraction));
        if (LogicWrapper() == -1) {
            return -1;
        }
    }
    Debugging.LogicTime->Calc();
    return 1;
}

int TGame::LogicWrapper() {
    TickInput();
    return TickScreens(0, 0);
}

int TVantorelGame::LogicWrapper() {
    TickInput();
    CheckCommandQForMac();
    return TickScreens(1, 1);
}

int TGame::TickInput() {
    Screens.Mouse->ClearMouseHit();
    Screens.Mouse->Manage();
    DoPeekEvent();
    ReadKeys();
    return 0;
}

int TGame::TickScreens(const int startGrace, const int clickTracker) {
    if (InstantExit != 0) {
        return -1;
    }
    HoldOffScreenSaverInPlay(*this);
    if ((Keys.Paused != 0 || Keys.Suspended != 0) && (startGrace == 0 || StartGraceOver())) {
        if (ExitUnderWay(*this)) {
            Screens.GameFade->Manage();
            ScreenChange();
        }
        return 0;
    }
    Screens.GameFade->Manage();
    if (Fading() != 0 && Screens.GameFade->AllowAnim == 0) {
        return 1;
    }
    ScreenChange();
    if (clickTracker != 0) {
        vmouse().UpdateMouseClicks();
    }
    // With LogicFix 0 the screen's logic runs in every tick that gets this far, also in the tick whose
    // change has just started the new screen's fade-in.
    static_assert(LogicFix == 0);
    CurrentScreen(*this).Logic();
    if (Fade == 0) {
        ScreenChange();
    }
    return 1;
}

int TGame::DoPeekEvent() {
    ReleaseDue(*Screens.Mouse);
    ReleaseDueKeys(Keys);
    commandQPressed = false;
    Keys.fullScreenChordPressed = false;
    platform::Event event;
    while (shellState.GameEventSource(event)) {
        Take(*this, event);
    }
    return 0;
}

// The chord is judged as the keys went down, not by what the tables hold after the whole queue was read:
// a quick tap releases Command within the same tick, and a fade that Command ends forgets that it is held.
int TVantorelGame::CheckCommandQForMac() {
    if (commandQPressed) {
        KeyHit(platform::key::Q);
        Keys.TerminatedEvent = 1;
    }
    return 0;
}

int TGame::Fading() {
    return Screens.GameFade->Active;
}

int TGame::FadeOff() {
    NoFade = 1;
    return 0;
}

int TGame::MoveBar() {
    if (!LoadingScreen || !shellState.LoadingScreenStepHook) {
        throw std::logic_error("TGame::MoveBar needs the loading screen");
    }
    shellState.LoadingScreenStepHook(*LoadingScreen);
    ccFlip();
    return 0;
}
