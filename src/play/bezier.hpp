#pragma once

namespace platform {
class Stream;
}

// A cubic curve with a point that moves along it one step per logic tick: the path on which a new cannon
// marble rolls from its queue start into the cannon.
class TBezier {
public:
    virtual ~TBezier() = default;

    // Writes or reads the sixteen fields in declared order: the floats as 32-bit floats, the flags as ints.
    virtual int Save(platform::Stream& stream) const;
    virtual int Load(platform::Stream& stream);
    // Takes the four points, the speed and the flags and puts the moving point at the start. Without speed
    // correction the step per tick becomes the base speed; with it, the step keeps its value.
    virtual int Init(int startX, int startY, int control1X, int control1Y, int control2X, int control2Y,
                     int endX, int endY, float speed, int correctSpeed, int backward, int wrap);
    // The point of the curve at `at`, also beyond the ends; an `at` outside 0..1 wraps or clamps the stored
    // parameter as `reset` says.
    virtual int GetPoint(float at, float& outX, float& outY);
    // One step along the curve, by Delta; the moving point is written out.
    virtual int MovePoint(float& outX, float& outY);
    virtual int Logic(float& outX, float& outY);
    // Lines to the control points and the curve sampled every hundredth of its parameter.
    virtual int DrawCurve() const;
    // 1 once the parameter has reached 1; the start end is never reported, also when running backwards.
    virtual int IsFinished() const;
    // Sets the ends and takes the control points from the pointer while a button is held, then draws.
    virtual int TestCurve(int startX, int startY, int endX, int endY);
    virtual int GetCurrentPoint(float& outX, float& outY);

    float ax = 0.0f;
    float ay = 0.0f;
    float bx = 0.0f;
    float by = 0.0f;
    float cx = 0.0f;
    float cy = 0.0f;
    float dx = 0.0f;
    float dy = 0.0f;
    float t = 0.0f; // 0 at the start point, 1 at the end point
    float x = 0.0f; // the moving point
    float y = 0.0f;
    float baseSpeed = 0.0f; // step of t per tick; with speed correction, pixels per tick along the curve
    float currSpeed = 0.0f; // step of t per tick in use
    int speedCorr = 0;      // 1: constant speed along the curve
    int goBackward = 0;     // 1: t decreases
    int reset = 1;          // when t leaves 0..1: 1 wraps to the other end, 0 stops at the end

private:
    // The change of the point per unit of t at `s`; keeps the current step where the curve stands still.
    void CorrectSpeed(float s);
};

// The distance of two points, each squared difference and the root truncated toward zero.
int GetDiatance(int x1, int y1, int x2, int y2);
