/*
 * Keeps the time of the last events; with them at 1000, passes before 1500 pump unseen.
 */
#include "platform/event_pump_gate.hpp"

namespace platform {

bool EventPumpGate::PumpsUnseen(const std::uint64_t nowMs) const {
    return !anyEvents_ || nowMs - lastEvents_ < kHoldMs;
}

void EventPumpGate::NoteEvents(const std::uint64_t nowMs) {
    lastEvents_ = nowMs;
    anyEvents_ = true;
}

} // namespace platform
