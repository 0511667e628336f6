#pragma once

#include "common/input.hpp"

#include <array>

#include <functional>

class TGame;

// The pause, the focus and the global keys: what stops the game and which keys the game leaves alone.
class TGameKeys {
public:
    // A hook of the game object: no arguments, an int status; empty means no hook, and callers test it.
    using UserFunction = std::function<int()>;

    // The game is asked for every step its subclasses may replace, the music among them.
    explicit TGameKeys(TGame& game);
    TGameKeys(const TGameKeys&) = delete;
    TGameKeys& operator=(const TGameKeys&) = delete;

    // Once per logic tick: the focus check, resume by click, P, Escape, Alt+Return and the screen's own
    // keys. 1 normally, 0 when BlockKeys stopped it, -1 when a quit ends the game at once.
    int ReadKeys();
    int TogglePause();
    // Silence music and speech, remembering what was on; neither changes Paused.
    int Pause();
    // Restore what Pause silenced; the paused time is not caught up.
    int UnPause();
    // Once per logic tick: a quit request first (-1 when accepted), then the loss or return of the focus,
    // the end of a play-once track and the music fades. 1 unless quitting.
    int CheckWindow();
    // Takes a quit request up: -1 when accepted (InstantExit is then set), else 1.
    int GameTerminated();

    int Paused = 0;
    int DimWhenPaused = 1;
    int PauseOnLossOfFocus = 0;
    int PauseOnLossOfFullScreenFocus = 0;
    int Suspended = 0;                   // the application is inactive
    int BlockKeys = 0;                   // text input blocks the global keys
    int TerminatedEvent = 0;             // a quit request has arrived
    UserFunction TerminatedUserFunction; // asked before quitting; a true result cancels the quit
    int SuspendedEvent = 0;              // a focus change waits to be handled
    int IgnoreEscapeKey = 0;             // Escape is left to the current screen
    int IgnoreFrameworkKeys = 0;
    int IgnorePauseKey = 0;
    int IgnoreDebugKey = 0;
    UserFunction PausedUserFunction;
    UserFunction UserSuspendFunction;
    UserFunction UserResumeFunction;
    // Keys pressed and released within one poll of the events (a quick tap): the pump lets them go in the
    // next poll, so that the ticks in between see them held.
    std::array<bool, ccKeyCount> keyPressedThisPoll{};
    std::array<bool, ccKeyCount> keyReleaseDue{};
    // The last poll of the events held Return going down with Alt held: the full-screen switch is due. The
    // chord is judged as the keys went down, since a quick tap lets Alt go before the tick reads the tables.
    bool fullScreenChordPressed = false;

private:
    TGame& game_;
};
