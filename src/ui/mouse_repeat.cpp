#include "ui/mouse_repeat.hpp"

#include "common/host_input.hpp"
#include "common/mouse_record.hpp"

std::shared_ptr<TMouseRepeat> TMouseRepeat::Create(const int initialDelay, const int repeatDelay) {
    return std::make_shared<TMouseRepeat>(initialDelay, repeatDelay);
}

int TMouseRepeat::GetButton() {
    return Count(HostInput()->MouseRecord()->GetMb() != 0, 2);
}
