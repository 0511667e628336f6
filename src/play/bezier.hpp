#pragma once

namespace platform {
class Stream;
}

// A cubic curve with a point that moves along it step by step: the path on which a new cannon marble rolls
// into the cannon. It can keep the point at a constant speed along the curve, run backwards and wrap round
// at its ends.
class TBezier {
public:
    // Takes the four points, the base speed and the three flags; the point goes to A and t to 0.
    int Init(int ax0, int ay0, int bx0, int by0, int cx0, int cy0, int dx0, int dy0, float speed, int correct,
             int backward, int wrap);
    // The point at `at` (an `at` beyond an end gives the curve's extension); an `at` outside 0..1 sets the
    // stored t to the end that `reset` says.
    int GetPoint(float at, float& px, float& py);
    // One logic tick of the point; writes the new point.
    int MovePoint(float& px, float& py);
    int Logic(float& px, float& py);
    // 1 once t has reached 1, whichever way the curve runs.
    int IsFinished() const;
    int GetCurrentPoint(float& px, float& py);
    // The sixteen fields in declared order, floats and ints of 32 bits.
    int Save(platform::Stream& stream) const;
    int Load(platform::Stream& stream);
    // Debugging views of the curve.
    int DrawCurve();
    int TestCurve(int ax0, int ay0, int dx0, int dy0);

    float ax = 0.0f;
    float ay = 0.0f;
    float bx = 0.0f;
    float by = 0.0f;
    float cx = 0.0f;
    float cy = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    float t = 0.0f; // 0 at A, 1 at D
    float x = 0.0f; // the moving point
    float y = 0.0f;
    float baseSpeed = 0.0f;
    float currSpeed = 0.0f;
    int speedCorr = 0;  // 1: constant speed along the curve
    int goBackward = 0; // 1: t decreases
    int reset = 1;      // 1: t wraps to the other end; 0: it stops at the end
};

// trunc(sqrt(trunc(|x1 - x2|^2) + trunc(|y1 - y2|^2))).
int GetDiatance(int x1, int y1, int x2, int y2);
