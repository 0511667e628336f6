#pragma once

#include <functional>

// The pause, the focus and the global keys: what stops the game and which keys the game leaves alone.
struct TGameKeys {
    // A hook of the game object: no arguments, an int status; empty means no hook, and callers test it.
    using UserFunction = std::function<int()>;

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
};

// The pause and keys of the one game object, for code that needs nothing else of it.
TGameKeys& GameKeys();
