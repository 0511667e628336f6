#pragma once

#include <cstdint>

namespace platform {

// Decides whether a pass pumps SDL's events straight away or first looks whether the X connection brought
// any. SDL's pump ends with two reads of the connection that find nothing, a look with one: in the still
// title, where only the last put's completion arrives, a look in place of the pump saves a read a pass,
// while the pointer's moves bring events each pass and a look before the pump would be a read more. SDL
// also holds a change of focus back by time, so it is pumped on for a while after events.
class EventPumpGate {
public:
    // How long after the last events SDL is pumped without a look.
    static constexpr std::uint64_t kHoldMs = 500;

    // Whether a pass at `nowMs` pumps without looking first: at the start and while events came lately.
    bool PumpsUnseen(std::uint64_t nowMs) const;
    // A pass at `nowMs` took events from SDL.
    void NoteEvents(std::uint64_t nowMs);

private:
    std::uint64_t lastEvents_ = 0;
    bool anyEvents_ = false;
};

} // namespace platform
