#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Numbers, angles and geometry shared by the whole game. Angles are in degrees everywhere; a float becomes
// an int by truncation toward zero unless a helper says it rounds.

// Truncation toward zero that never overflows: values beyond the int range stop at its ends, NaN gives 0.
int ccTrunc(double x);

// Rounds half up: floor(x + 0.5), so 2.5 gives 3 and -2.5 gives -2.
int ccRound(float x);

// Keeps a volume or percentage setting within 0..100.
int ccRangeCheck100(int& value);

// Brings an angle into -360..360; 360 and -360 themselves stay as they are.
float vlWrapAngle(float angle);

// The frame of a frame animation that has run `elapsed` of `length` time units.
int ccCalcAnimFrame(float elapsed, int length, int frames, int forwards);

// Ease-in-ease-out: 0 -> 0, 0.5 -> 0.5, 1 -> 1 along half a sine wave.
double ccRatioToSine180(float ratio);

// The milliseconds of one tick at `rate` ticks per second.
float ccCalcMSPerFrame(int rate);

// Trigonometry in degrees; ccATan2 gives -180..180 with the screen's y growing downwards.
double ccSin(double degrees);
double ccCos(double degrees);
double ccATan2(double y, double x);

// Numbers read from settings and data texts: leading white space, an optional sign, then the digits up to
// the first other character; no digits give 0. ccTextToInt also takes "$" before hexadecimal and "%"
// before binary digits; it wraps round in 32 bits instead of testing the range ("$FFFFFFFF" gives -1).
int ccTextToInt(const std::string& text);
int ccDecimalTextToInt(const std::string& text);
double ccTextToFloat(const std::string& text);

// A number read as ccTextToInt (withBases) or ccDecimalTextToInt reads it, but without wrapping round: the
// value stops at the nearer end of the int range, and `fits` says whether it had to.
struct TCheckedInt {
    int value = 0;
    bool fits = true;
};
// Nothing when the text holds no digits where the number should be.
std::optional<TCheckedInt> ccCheckedTextToInt(const std::string& text, bool withBases);

// Rounds half away from zero to `decimals` places (fewer than 0 count as 0).
float ccRoundFloat(float x, int decimals);

// The C library's generator, for the odd effect that needs no reproducible sequence. With max below min
// there is nothing to draw and the result is min.
int ccFastRand(int min, int max);
int ccFastRandSeed(int seed);

int ccAlmostZero(double value, double tolerance);
double ccPointToPointDist(double x1, double y1, double x2, double y2);
// The distance between whole-pixel differences.
double vlGetDistance(float x1, float y1, float x2, float y2);
// `a` percent of `b`, truncated.
float vlGetPercentageValue(float a, float b);
// What percentage `b` is of `a`, truncated; 0 when `a` is 0.
int vlGetPercentageOfValueInValue(float a, float b);
// Half the width of a circle at `offset` from its centre; 0 where the circle does not reach.
float ccCircleHalfWidthAtY(float radius, float offset);
// Rectangles that only touch do not overlap.
int ccRectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
// Strictly inside a convex quad whose corners run clockwise on the screen.
int ccGenericPointInQuad(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
// Strictly inside the triangle, in either winding; a point on an edge is outside, and a triangle whose
// corners lie on one line holds no point. Single precision, as the marble flight's rebounds were tuned with
// it.
int vlIsInTriangle(float px, float py, float x1, float y1, float x2, float y2, float x3, float y3);
// The point at `t` of the cubic curve from (x0, y0) to (x3, y3) with the control points (x1, y1), (x2, y2).
int ccBezier(float x0, float y0, float x3, float y3, float x1, float y1, float x2, float y2, float t,
             float& resultX, float& resultY);
// Whether the segment comes closer than `radius` to the centre; touching does not count.
int ccCircleLineIntersect2(double x1, double y1, double x2, double y2, double cx, double cy, double radius);
// Logic ticks in that many seconds; `calcAnimLength` is the game's milliseconds-to-ticks conversion.
int ccSecondsToGameUnits(int seconds, const std::function<float(float milliseconds)>& calcAnimLength);
int ccSortIntArray(std::vector<int>& values, int ascending);

// Draws a line of the drawing layer from (x1, y1) to (x2, y2); `lastPixel` says whether the end pixel is set.
using TLineDrawer = std::function<void(double x1, double y1, double x2, double y2, int lastPixel)>;

// A 2-D vector for line and rebound geometry.
class TVector {
public:
    TVector() = default;
    TVector(double atX, double atY) : x(atX), y(atY) {}

    static std::shared_ptr<TVector> Create(double x, double y);
    static std::shared_ptr<TVector> CreateFromPoints(double x1, double y1, double x2, double y2);
    static std::shared_ptr<TVector> CreateFromVectorsAdded(const TVector& a, const TVector& b);
    static std::shared_ptr<TVector> CreateFromVectorScaled(const TVector& a, double factor);
    // b - a: the opposite order from ccVectorSubtract.
    static std::shared_ptr<TVector> CreateFromVectorsSubtracted(const TVector& a, const TVector& b);

    int AddVector(const TVector& v);
    double CalcLength() const;
    // The vector turned a quarter turn: (-y, x).
    std::shared_ptr<TVector> CalcNormal() const;
    double CalcSlope() const;
    std::shared_ptr<TVector> CreateCopy() const;
    int CopyFrom(const TVector& v);
    double DotProduct(const TVector& v) const;
    int Draw(double px, double py, int lastPixel, const TLineDrawer& drawLine) const;
    int Multiply(double factor);
    // A zero vector stays zero.
    int Normalise();
    // Reflects off a wall running along `wall`: the part across the wall turns round, the part along it
    // stays.
    int Rebound(const TVector& wall);
    int Reverse();
    int Rotate(double angle);
    int Scale(double factor);
    int SubtractVector(const TVector& v);

    double x = 0.0;
    double y = 0.0;
};

std::shared_ptr<TVector> ccVectorAdd(const TVector& a, const TVector& b);
std::shared_ptr<TVector> ccVectorSubtract(const TVector& a, const TVector& b);
std::shared_ptr<TVector> ccVectorMultiply(const TVector& a, float factor);
// From the nearest point of the segment to (px, py); a segment of no length counts as its start point.
TVector ccOffsetFromSegment(double x1, double y1, double x2, double y2, double px, double py);

// A position in whole pixels, as the window queries give it.
class TPoint {
public:
    int Set(int x, int y);

    int X = 0;
    int Y = 0;
};

// A rectangle by its edges.
class TRect {
public:
    int L = 0;
    int T = 0;
    int R = 0;
    int B = 0;
};
