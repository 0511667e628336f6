#pragma once

namespace platform {

enum class EventKind {
    AppSuspend,   // the game's window lost the input focus
    AppResume,    // the game's window has the input focus again
    AppTerminate, // a quit request: the window was closed or the session asks the game to end
    KeyDown,      // data: key code
    KeyUp,        // data: key code
    KeyRepeat,    // data: key code; the system's auto-repeat of a held key, never a new press
    KeyChar,      // data: typed character as a Unicode code point
    MouseDown,    // data: button (1 left, 2 right, 3 middle); x, y: logical position
    MouseUp,      // data: button; x, y: logical position
    MouseMove,    // x, y: logical position
    MouseWheel,   // data: wheel steps, positive away from the player
};

// One event of the system, in the game's own terms.
struct Event {
    EventKind kind = EventKind::MouseMove;
    int data = 0;
    int x = 0; // mouse events: position on the 800 x 600 logical screen
    int y = 0;
    // KeyDown: a Control or Super key was held as this key went down, as the system saw the keys in their
    // order; what the game's own tables hold by the time it reads them may already be later.
    bool withCommand = false;
    // KeyDown: an Alt key was held as this key went down, judged the same way.
    bool withAlt = false;
};

// Takes the oldest pending event; false when none is pending. Collects the system's events when the
// game's queue has run dry, so a loop of PollEvent drains everything that has happened.
bool PollEvent(Event& event);

// Takes the oldest event of the game's queue without asking the system for new ones: the main loop
// collects them once a pass, where each ask costs a read of the display's connection.
bool TakeQueuedEvent(Event& event);

// Moves the system's pending events into the game's queue (and into the polled input while it is on); a
// caught quit signal comes in as a quit request, also before the display exists.
void CollectSystemEvents();

// Collects the system's pending events and throws every queued event away but the quit requests: a quit
// asked for during a blocking loop still reaches the game.
void DrainEvents();

// Collects the system's pending events; whether a quit request waits in the queue, for the blocking loops
// that end early on one.
bool QuitRequestWaiting();

} // namespace platform
