/*
 * Counts, once per tick, how long each button has been down, and derives double clicks and drags
 * from those counts. UpdateMouseClicks has to run first in a tick: the click getters only return
 * what it stored, and Drag compares the stored pointer with a start point it sets itself. An
 * update that finds the left button up clears that start and the drag flag.
 */
#include "common/vl_mouse.hpp"

#include "common/host_input.hpp"
#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "common/mouse_record.hpp"

#include <cstdint>
#include <cstdlib>

namespace {

// A longer gap between two updates is a stall (a pause, a dialog), which must not close the window.
constexpr int kLongestCountedGapMs = 1000;

// The edges are outside: a first press at 100 with a half-width of 30 accepts 71 to 129.
bool InsideSquare(const VLMouse& mouse) {
    return mouse.DoubleClickX - mouse.DoubleClickSquare < mouse.x &&
           mouse.x < mouse.DoubleClickX + mouse.DoubleClickSquare &&
           mouse.DoubleClickY - mouse.DoubleClickSquare < mouse.y &&
           mouse.y < mouse.DoubleClickY + mouse.DoubleClickSquare;
}

} // namespace

int VLMouse::LeftClick() const {
    return MBL;
}

int VLMouse::RightClick() const {
    return MBR;
}

int VLMouse::DoubleClick() const {
    return MBLDC;
}

int VLMouse::Drag() {
    if (IsDragging != 0) {
        return 1;
    }
    if (LeftClick() > 0 && DragStartX == -1) {
        DragStartX = x;
        DragStartY = y;
        return 0;
    }
    // The distance is x plus y: with DraggingPixels at 4, a move of 2 + 2 is still a click and 3 +
    // 2 is a drag.
    if (LeftClick() > 1 && std::abs(DragStartX - x) + std::abs(DragStartY - y) > DraggingPixels) {
        IsDragging = 1;
        return 1;
    }
    return 0;
}

int VLMouse::UpdateMouseClicks() {
    const TMouseRecord& mouse = *HostInput()->MouseRecord();
    x = mouse.x;
    y = mouse.y;
    const std::uint32_t now = GameMillisecs();
    const std::uint32_t gap = MillisecsBetween(std::uint32_t(_milliCounter), now);
    const int elapsed = gap > std::uint32_t(kLongestCountedGapMs) ? 0 : int(gap);
    _milliCounter = int(now);
    const bool control = ccControlDown() != 0;
    MBR = mouse.b2 == 1 || (mouse.b1 == 1 && control) ? MBR + 1 : 0;
    if (mouse.b1 != 0 && !control) {
        ++MBL;
    } else {
        MBL = 0;
        DragStartX = -1;
        DragStartY = -1;
        IsDragging = 0;
    }
    MBLDC = 0;
    if (MBL == 1) {
        // A completed double click closes its window, so a quick third press starts afresh.
        if (DoubleClickCounter > 0.0f && InsideSquare(*this)) {
            MBLDC = 1;
            DoubleClickCounter = 0.0f;
        } else {
            DoubleClickX = x;
            DoubleClickY = y;
            DoubleClickCounter = DoubleClickTime;
        }
    }
    // The countdown follows the press test, so a press is judged by the time left at the previous
    // update. It runs on the opening tick too: a 16 ms gap leaves 484 of 500.
    if (DoubleClickCounter > 0.0f) {
        DoubleClickCounter -= float(elapsed);
    }
    return 0;
}
