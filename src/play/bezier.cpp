/*
 * Moves a point along a cubic curve by stepping the parameter t, where 0 is the start and 1 the
 * end. Init sets the four points and rewinds t; each MovePoint then advances t by the current
 * speed and the tick delta, works out the point and, if asked, adjusts the speed for the next
 * step. The whole state can be saved and loaded, so a run resumes where it stopped.
 */
#include "play/bezier.hpp"

#include "common/numbers.hpp"
#include "common/tick_delta.hpp"
#include "common/vl_mouse.hpp"
#include "platform/draw.hpp"
#include "platform/stream.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void WriteFloat(platform::Stream& stream, const float value) {
    // The bits travel unchanged as an integer, so a loaded float equals the saved one exactly.
    stream.WriteInt(std::bit_cast<std::int32_t>(value));
}

float ReadFloat(platform::Stream& stream) {
    return std::bit_cast<float>(stream.ReadInt());
}

// One coordinate of the cubic through a, b, c, d at `at`.
float CubicAt(const float a, const float b, const float c, const float d, const float at) {
    const float u = 1.0f - at;
    return a * u * u * u + 3.0f * b * u * u * at + 3.0f * c * u * at * at + d * at * at * at;
}

// The derivative of that coordinate at s, with u = 1 - s.
float SlopeAt(const float a, const float b, const float c, const float d, const float s, const float u) {
    // At s = 0 this leaves 3(b - a) and at s = 1 it leaves 3(d - c), the directions of the two
    // handles.
    return -3.0f * a * u * u + 3.0f * b * u * (u - 2.0f * s) + 3.0f * c * s * (2.0f * u - s) +
           3.0f * d * s * s;
}

} // namespace

int TBezier::Save(platform::Stream& stream) const {
    // Load reads these thirteen floats and three integers back in this same order; a change to one
    // must be made in the other.
    for (const float value : {ax, ay, bx, by, cx, cy, dx, dy, t, x, y, baseSpeed, currSpeed}) {
        WriteFloat(stream, value);
    }
    stream.WriteInt(speedCorr);
    stream.WriteInt(goBackward);
    stream.WriteInt(reset);
    return 0;
}

int TBezier::Load(platform::Stream& stream) {
    for (float* const field : {&ax, &ay, &bx, &by, &cx, &cy, &dx, &dy, &t, &x, &y, &baseSpeed, &currSpeed}) {
        *field = ReadFloat(stream);
    }
    speedCorr = stream.ReadInt();
    goBackward = stream.ReadInt();
    reset = stream.ReadInt();
    return 0;
}

int TBezier::Init(const int startX, const int startY, const int control1X, const int control1Y,
                  const int control2X, const int control2Y, const int endX, const int endY, const float speed,
                  const int correctSpeed, const int backward, const int wrap) {
    ax = float(startX);
    ay = float(startY);
    bx = float(control1X);
    by = float(control1Y);
    cx = float(control2X);
    cy = float(control2Y);
    dx = float(endX);
    dy = float(endY);
    baseSpeed = speed;
    speedCorr = correctSpeed;
    goBackward = backward;
    reset = wrap;
    // Without correction the speed is a plain step in t: 0.01 takes about 100 steps at a delta of
    // 1, however long the curve is.
    if (speedCorr == 0) {
        currSpeed = baseSpeed;
    }
    x = ax;
    y = ay;
    t = 0.0f;
    return 0;
}

int TBezier::GetPoint(const float at, float& outX, float& outY) {
    if (at > 1.0f) {
        // Wrapping jumps to the opposite end and drops the overshoot; otherwise t is held at the
        // end it passed. Only t is changed here: the point below is worked out from `at` as given.
        t = reset != 0 ? 0.0f : 1.0f;
    } else if (at < 0.0f) {
        t = reset != 0 ? 1.0f : 0.0f;
    }
    outX = CubicAt(ax, bx, cx, dx, at);
    outY = CubicAt(ay, by, cy, dy, at);
    return 0;
}

int TBezier::MovePoint(float& outX, float& outY) {
    t = goBackward != 0 ? t - currSpeed * Delta() : t + currSpeed * Delta();
    // Kept because GetPoint may wrap or hold t, while the slope must be taken where the point was
    // worked out.
    const float s = t;
    GetPoint(t, x, y);
    if (speedCorr != 0) {
        CorrectSpeed(s);
    }
    outX = x;
    outY = y;
    return 0;
}

int TBezier::Logic(float& outX, float& outY) {
    return MovePoint(outX, outY);
}

int TBezier::DrawCurve() const {
    platform::DrawLine(ax, ay, bx, by);
    platform::DrawLine(cx, cy, dx, dy);
    const float step = 0.01f;
    for (float at = 0.0f; at <= 1.0f; at += step) {
        const float px = CubicAt(ax, bx, cx, dx, at);
        const float py = CubicAt(ay, by, cy, dy, at);
        platform::DrawRect(px - 1.0f, py - 1.0f, 3.0f, 3.0f);
        platform::DrawLine(px, py, CubicAt(ax, bx, cx, dx, at + step), CubicAt(ay, by, cy, dy, at + step));
    }
    return 0;
}

int TBezier::IsFinished() const {
    // A forward run without wrapping is held at 1 and so stays finished until t is set again.
    return t >= 1.0f ? 1 : 0;
}

int TBezier::TestCurve(const int startX, const int startY, const int endX, const int endY) {
    ax = float(startX);
    ay = float(startY);
    dx = float(endX);
    dy = float(endY);
    // Only the clicked control point moves; the other keeps its place from earlier calls, while
    // both ends are set anew each time.
    if (vmouse().LeftClick() > 0) {
        bx = float(vmouse().x);
        by = float(vmouse().y);
    }
    if (vmouse().RightClick() > 0) {
        cx = float(vmouse().x);
        cy = float(vmouse().y);
    }
    return DrawCurve();
}

int TBezier::GetCurrentPoint(float& outX, float& outY) {
    return GetPoint(t, outX, outY);
}

void TBezier::CorrectSpeed(const float s) {
    const float u = 1.0f - s;
    const float slopeX = SlopeAt(ax, bx, cx, dx, s, u);
    const float slopeY = SlopeAt(ay, by, cy, dy, s, u);
    const float length = std::sqrt(slopeX * slopeX + slopeY * slopeY);
    // Where the curve stands still (all points equal, or a cusp) the speed along it has no meaning and the
    // derivative is rounding noise; the step in use is kept rather than turned into an endless one.
    constexpr float STILL = 1e-3f;
    if (length > STILL && std::isfinite(length)) {
        // The slope's length is pixels per unit of t, so dividing by it makes `baseSpeed` pixels
        // per unit of delta: 3 on a slope of 300 gives a step of 0.01.
        currSpeed = baseSpeed / length;
    }
}

int GetDiatance(const int x1, const int y1, const int x2, const int y2) {
    // Converted before subtracting, so that far apart coordinates cannot overflow an int in the
    // difference.
    const double ddx = std::abs(double(x1) - double(x2));
    const double ddy = std::abs(double(y1) - double(y2));
    return ccTrunc(std::sqrt(double(ccTrunc(ddx * ddx)) + double(ccTrunc(ddy * ddy))));
}
