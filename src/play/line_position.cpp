/*
 * Moves a point by interpolating between two ends with the share that a timed animation reports.
 * Start replaces the animation, Manage passes ticks on to it, and both getters go through Between,
 * so x and y follow the same phase and easing.
 */
#include "play/line_position.hpp"

#include "gfx/animation.hpp"

#include <cmath>

float TLinePosition::GetCurrentX(const int eased) const {
    return Between(StartX, EndX, eased);
}

float TLinePosition::GetCurrentY(const int eased) const {
    return Between(StartY, EndY, eased);
}

int TLinePosition::IsFinished() const {
    if (!Animation) {
        return 0;
    }
    return Animation->Active == 0 ? 1 : 0;
}

int TLinePosition::Manage() {
    if (Animation) {
        Animation->Manage();
    }
    return 0;
}

int TLinePosition::Start(const float startX, const float startY, const float endX, const float endY,
                         const int waitMs, const int lengthMs, const int leaveActive, const int reverse,
                         const int cycle, const int checkPhase) {
    StartX = startX;
    StartY = startY;
    EndX = endX;
    EndY = endY;
    WaitLength = waitMs;
    Length = lengthMs;
    CheckPhase = checkPhase;
    Animation = TAnimation::Create(WaitLength, leaveActive, reverse, cycle, 0);
    Animation->AddPhase(Length);
    Animation->Start();
    return 0;
}

float TLinePosition::Between(const float from, const float to, const int eased) const {
    // The null test comes first, so a line never started gives its start coordinates instead of
    // reading a missing animation.
    if (!Animation || Animation->Active == 0 || Animation->CurrentPhase != CheckPhase) {
        return from;
    }
    const float ratio = eased != 0 ? Animation->GetRatioInvSine180() : Animation->GetRatioInv();
    // A move of no length has no share to take (0 / 0): it is over as soon as it begins.
    if (std::isnan(ratio)) {
        return to;
    }
    // From 100 to 300, a ratio of 0.25 gives 150.
    return from + (to - from) * ratio;
}
