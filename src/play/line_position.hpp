#pragma once

#include <memory>

class TAnimation;

// A point carried in a straight line from a start to an end point by a timed animation: a wait phase,
// then the move; the floating score messages ride on it.
class TLinePosition {
public:
    virtual ~TLinePosition() = default;

    // The point now; eased: slow at both ends of the move. Before the move, during the wait and once the
    // animation has ended, the point is the start point.
    virtual float GetCurrentX(int eased) const;
    virtual float GetCurrentY(int eased) const;
    // 0 until started; then 1 once the animation has stopped.
    virtual int IsFinished() const;
    // One logic tick of the animation. Returns 0.
    virtual int Manage();
    // Sets the line up and starts a new animation of the wait and the move in place of any earlier one.
    virtual int Start(float startX, float startY, float endX, float endY, int waitMs, int lengthMs,
                      int leaveActive, int reverse, int cycle, int checkPhase);

    float StartX = 0.0f;
    float StartY = 0.0f;
    float EndX = 0.0f;
    float EndY = 0.0f;
    int WaitLength = 0; // milliseconds before the move, phase 0 of the animation
    int Length = 0;     // milliseconds of the move, phase 1
    std::shared_ptr<TAnimation> Animation;
    int CheckPhase = 0; // the phase during which the point moves

private:
    float Between(float from, float to, int eased) const;
};
