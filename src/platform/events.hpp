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
};

// Takes the oldest pending event; false when none is pending. Collects the system's events when the
// game's queue has run dry, so a loop of PollEvent drains everything that has happened.
bool PollEvent(Event& event);

// Moves the system's pending events into the game's queue (and into the polled input while it is on).
void CollectSystemEvents();

// Collects the system's pending events and throws every queued event away.
void DrainEvents();

} // namespace platform
