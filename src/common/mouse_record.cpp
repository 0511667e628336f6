/*
 * Copies the platform's polled mouse into the record and keeps the button sums in step with the
 * single buttons. Code that sets b1 to b3 or h1 to h3 directly must call CalcButtonTotals before
 * GetMb or GetMh is read.
 */
#include "common/mouse_record.hpp"

#include "platform/polled_input.hpp"

int TMouseRecord::Update() {
    x = platform::PolledMouseX();
    y = platform::PolledMouseY();
    b1 = platform::PolledMouseDown(1) ? 1 : 0;
    b2 = platform::PolledMouseDown(2) ? 1 : 0;
    b3 = platform::PolledMouseDown(3) ? 1 : 0;
    h1 = platform::PolledMouseHit(1);
    h2 = platform::PolledMouseHit(2);
    h3 = platform::PolledMouseHit(3);
    return CalcButtonTotals();
}

int TMouseRecord::ClearButtons() {
    b1 = 0;
    b2 = 0;
    b3 = 0;
    mb = 0;
    return ClearMouseHit();
}

int TMouseRecord::ClearMouseHit() {
    h1 = 0;
    h2 = 0;
    h3 = 0;
    mh = 0;
    return 0;
}

int TMouseRecord::GetMb() const {
    return mb;
}

int TMouseRecord::GetMh(const int clear) {
    // Saved first, since ClearMouseHit sets mh to 0.
    const int hits = mh;
    if (clear != 0) {
        ClearMouseHit();
    }
    return hits;
}

int TMouseRecord::CalcButtonTotals() {
    mb = b1 + b2 + b3;
    mh = h1 + h2 + h3;
    return 0;
}
