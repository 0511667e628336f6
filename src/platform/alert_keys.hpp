#pragma once

#include <SDL2/SDL_events.h>

#include <set>

namespace platform {

// The keys that answered an alert and are still held when it closes (Return held into the system's
// auto-repeat closes the box on its first repeat): the game must not take them for presses of its own.
// Each stays out of the game's events until it has been let go.
class AlertKeys {
public:
    void Hold(SDL_Scancode key);
    // Whether the game may see the event; the let-go of a held key is the last event it keeps back.
    bool Passes(const SDL_Event& event);

private:
    std::set<SDL_Scancode> held;
};

AlertKeys& GameAlertKeys();

// After an alert: drops the input the game's window got while the box was up, which was meant for the box,
// and keeps back the box's answering keys that are still down.
void ForgetInputMeantForAlert();

} // namespace platform
