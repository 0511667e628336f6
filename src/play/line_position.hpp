#pragma once

#include <memory>

class TAnimation;

// A point that travels a straight line over the move phase of an animation that first waits: the path of a
// floating score message.
class TLinePosition {
public:
    // Takes the line and the durations, makes a new animation of a wait phase and a move phase and starts it.
    int Start(float startX, float startY, float endX, float endY, int waitMs, int lengthMs, int leaveActive,
              int reverse, int cycle, int checkPhase);
    // The current point; eased 1 takes the ease-in-out ratio. The start point outside the move phase.
    float GetCurrentX(int eased) const;
    float GetCurrentY(int eased) const;
    // 0 before Start; then 1 once the animation has stopped.
    int IsFinished() const;
    // One logic tick of the animation.
    int Manage();

    float StartX = 0.0f;
    float StartY = 0.0f;
    float EndX = 0.0f;
    float EndY = 0.0f;
    int WaitLength = 0; // milliseconds
    int Length = 0;     // milliseconds
    std::shared_ptr<TAnimation> Animation;
    int CheckPhase = 0; // the phase during which the point moves
};
