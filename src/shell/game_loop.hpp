#pragma once

#include <functional>

namespace platform {
struct Event;
} // namespace platform

// What the main loop's logic half reads besides the game object.

// Hands the event pump the oldest pending event, false when none is left: the platform's queue, which the
// main loop fills once a pass, unless a test feeds its own.
using TEventSource = std::function<bool(platform::Event& event)>;
