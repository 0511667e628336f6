#include "shell/mouse_pointer.hpp"

int TMousePointer::On() {
    Active = 1;
    return 0;
}

int TMousePointer::ClearButtons() {
    b1 = 0;
    b2 = 0;
    b3 = 0;
    mb = 0;
    return ClearMouseHit();
}

int TMousePointer::ClearMouseHit() {
    h1 = 0;
    h2 = 0;
    h3 = 0;
    mh = 0;
    return 0;
}

int TMousePointer::GetMb() const {
    return mb;
}

int TMousePointer::GetMh(const int clear) {
    const int hits = mh;
    if (clear != 0) {
        ClearMouseHit();
    }
    return hits;
}

int TMousePointer::CalcButtonTotals() {
    mb = b1 + b2 + b3;
    mh = h1 + h2 + h3;
    return 0;
}
