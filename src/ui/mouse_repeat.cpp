/*
 * Feeds the held state of the mouse buttons into the inherited counter, which tells presses from
 * repeats.
 */
#include "ui/mouse_repeat.hpp"

#include "common/host_input.hpp"
#include "common/mouse_record.hpp"

std::unique_ptr<TMouseRepeat> TMouseRepeat::Create(const int initialDelay, const int repeatDelay) {
    return std::make_unique<TMouseRepeat>(initialDelay, repeatDelay);
}

int TMouseRepeat::GetButton() {
    return Count(HostInput()->MouseRecord()->GetMb() != 0, 2);
}
