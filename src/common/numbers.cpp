/*
 * Reads numbers from text, converts and rounds them, and does the plane geometry and vector
 * arithmetic built on them. Integer texts go through ScanInt, which gathers a wrapped value and a
 * capped magnitude in one pass; ReadInt uses the first and ccCheckedTextToInt the second. Angles
 * are passed in degrees and become radians inside ccSin and ccCos. TVector's Create functions,
 * CalcNormal and CreateCopy give new shared vectors, while methods such as Rotate or Normalise
 * change the vector in place and return 0.
 */
#include "common/numbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

bool IsBlank(const char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(const char c) {
    return c >= '0' && c <= '9';
}

// The value of a digit in any base up to 16; 16 for a character that is no digit at all.
int DigitValue(const char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // This is not below any base in use, so the digit loop in ScanInt stops on it without a
    // separate test.
    return 16;
}

std::size_t SkipBlanks(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    return i;
}

std::size_t SkipDigits(const std::string& text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
    }
    return i;
}

// The parts of an integer text: its sign, whether any digit follows it, and the value of the digits both
// wrapped round in 32 bits and as a magnitude that stops growing once it is beyond every 32-bit value.
struct IntText {
    bool negative = false;
    bool digits = false;
    std::uint32_t wrapped = 0;
    std::uint64_t magnitude = 0;
};

// Takes blanks, one sign, an optional base mark and then digits up to the first character that is
// no digit of the base. With bases, " -$1F" gives negative and 31; "12abc" gives 12 in base 10.
// Text without digits leaves both values at 0 and `digits` false.
IntText ScanInt(const std::string& text, const bool withBases) {
    constexpr std::uint64_t kBeyond32Bits = std::uint64_t(1) << 32;
    IntText read;
    std::size_t i = SkipBlanks(text);
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        read.negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (withBases && i < text.size() && (text[i] == '$' || text[i] == '%')) {
        base = text[i] == '$' ? 16 : 2;
        ++i;
    }
    for (; i < text.size() && DigitValue(text[i]) < base; ++i) {
        read.digits = true;
        read.wrapped = read.wrapped * std::uint32_t(base) + std::uint32_t(DigitValue(text[i]));
        // The cap keeps the next step, at most 2^32 * 16 + 15, far from overflowing 64 bits
        // however long the text is. The capped value is still outside the range of int with either
        // sign, so the clamp in ccCheckedTextToInt notices it.
        read.magnitude = std::min(read.magnitude * std::uint64_t(base) + std::uint64_t(DigitValue(text[i])),
                                  kBeyond32Bits);
    }
    return read;
}

int ReadInt(const std::string& text, const bool withBases) {
    const IntText read = ScanInt(text, withBases);
    // Negating as unsigned avoids signed overflow for "-2147483648". Values beyond int wrap round:
    // "4294967295" reads as -1.
    return static_cast<int>(read.negative ? 0u - read.wrapped : read.wrapped);
}

// The end of an exponent such as "e-3" starting at i, or i itself when no whole exponent stands there.
std::size_t SkipExponent(const std::string& text, const std::size_t i) {
    if (i >= text.size() || (text[i] != 'e' && text[i] != 'E')) {
        return i;
    }
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
        ++j;
    }
    const std::size_t end = SkipDigits(text, j);
    // An exponent counts just when a digit follows: in "5e+" the number ends before the "e" and
    // reads as 5.
    return end > j ? end : i;
}

int Sign(const float x) {
    return (x > 0.0f) - (x < 0.0f);
}

} // namespace

int ccTrunc(const double x) {
    // Casting NaN or a value outside int's range is undefined in C++, so these tests must come
    // before the cast. NaN needs its own, because it fails both comparisons below.
    if (std::isnan(x)) {
        return 0;
    }
    if (x >= double(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (x <= double(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(x);
}

int ccRound(const float x) {
    // Halves go up, not away from zero: 2.5 gives 3 and -2.5 gives -2. Widening to double first
    // keeps the added 0.5 exact for large floats.
    return ccTrunc(std::floor(double(x) + 0.5));
}

int ccRangeCheck100(int& value) {
    value = std::clamp(value, 0, 100);
    return 0;
}

// The remainder gives what stepping by whole turns gives, without stalling on huge angles.
float vlWrapAngle(const float angle) {
    if (angle > 360.0f) {
        const float rest = std::fmod(angle, 360.0f);
        // Whole turns come out as 360, not 0, in line with 360 itself passing unchanged: 720 gives
        // 360 and 730 gives 10. The negative branch mirrors this, so -720 gives -360.
        return rest > 0.0f ? rest : rest + 360.0f;
    }
    if (angle < -360.0f) {
        const float rest = std::fmod(angle, 360.0f);
        return rest < 0.0f ? rest : rest - 360.0f;
    }
    return angle;
}

int ccCalcAnimFrame(const float elapsed, const int length, const int frames, const int forwards) {
    if (length == 0) {
        return 0;
    }
    const double ratio = double(elapsed) / length;
    // With a length of 1000 and 8 frames, 250 ms gives frame 2 forwards (0.25 * 8) and frame 6
    // backwards (0.75 * 8).
    const double index = std::floor((forwards != 0 ? ratio : 1.0 - ratio) * frames);
    // Elapsed time equal to the length gives an index of `frames`, one past the last frame, so it
    // holds on the last one. Time beyond the length holds there too when running forwards, and on
    // frame 0 when running backwards.
    if (index >= frames) {
        return frames - 1;
    }
    if (index < 0.0) {
        return 0;
    }
    return ccTrunc(index);
}

double ccRatioToSine180(const float ratio) {
    // Maps 0..1 onto the sine from -90 to 90 degrees, so the result starts and ends slowly: 0
    // gives 0, 0.5 gives 0.5 and 1 gives 1, while 0.25 gives about 0.146.
    return 0.5 + ccSin((double(ratio) - 0.5) * 2.0 * 90.0) / 2.0;
}

float ccCalcMSPerFrame(const int rate) {
    return 1000.0f / float(rate);
}

double ccSin(const double degrees) {
    return std::sin(degrees * kRadiansPerDegree);
}

double ccCos(const double degrees) {
    return std::cos(degrees * kRadiansPerDegree);
}

// A y of -0.0 would give -180; the game's angles run above -180 up to 180.
double ccATan2(const double y, const double x) {
    const double degrees = std::atan2(y, x) / kRadiansPerDegree;
    return degrees <= -180.0 ? 180.0 : degrees;
}

int ccTextToInt(const std::string& text) {
    return ReadInt(text, true);
}

int ccDecimalTextToInt(const std::string& text) {
    return ReadInt(text, false);
}

std::optional<TCheckedInt> ccCheckedTextToInt(const std::string& text, const bool withBases) {
    const IntText read = ScanInt(text, withBases);
    if (!read.digits) {
        return std::nullopt;
    }
    using Limits = std::numeric_limits<int>;
    // The magnitude is at most 2^32, so it fits a signed 64-bit value with either sign.
    const std::int64_t value = read.negative ? -std::int64_t(read.magnitude) : std::int64_t(read.magnitude);
    const std::int64_t clamped = std::clamp<std::int64_t>(value, Limits::min(), Limits::max());
    // The flag tells whether the number fitted: "3000000000" gives 2147483647 with false, "42"
    // gives 42 with true.
    return TCheckedInt{int(clamped), clamped == value};
}

// A number too large or too small for a double reads as 0, like a text without one.
double ccTextToFloat(const std::string& text) {
    const std::size_t start = SkipBlanks(text);
    std::size_t i = start;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const std::size_t digitsStart = i;
    i = SkipDigits(text, i);
    std::size_t digits = i - digitsStart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, i + 1);
        // Digits on both sides of the point count together, so ".5" and "5." are numbers while a
        // lone "." is not. The 1 taken off is the point itself.
        digits += fractionEnd - i - 1;
        i = fractionEnd;
    }
    if (digits == 0) {
        return 0.0;
    }
    i = SkipExponent(text, i);
    double value = 0.0;
    // std::from_chars accepts no leading plus sign, so parsing begins after the sign and a minus
    // is applied at the end. It also ignores the locale, so the decimal separator stays a point.
    if (std::from_chars(text.data() + digitsStart, text.data() + i, value).ec != std::errc()) {
        return 0.0;
    }
    return text[start] == '-' ? -value : value;
}

float ccRoundFloat(const float x, const int decimals) {
    // A negative count of decimals is treated as 0 and rounds to whole numbers.
    const double places = std::trunc(std::pow(10.0, std::max(decimals, 0)));
    const float scaled = x * float(places);
    // A value too large to scale is returned unrounded rather than as infinity.
    if (!std::isfinite(scaled)) {
        return x;
    }
    // Halves go away from zero, unlike in ccRound: -1.26 with one decimal becomes -12.6, then
    // -13.1, is cut to -13 and gives -1.3.
    return float(std::trunc(double(scaled) + 0.5 * Sign(x)) / places);
}

int ccFastRand(const int min, const int max) {
    if (max < min) {
        return min;
    }
    // Both ends are included, so 3 to 5 spans 3 values. The sum is made in 64 bits because the
    // span of a wide range does not fit an int.
    const std::int64_t span = std::int64_t(max) - min + 1;
    return static_cast<int>(min + std::rand() % span);
}

int ccFastRandSeed(const int seed) {
    std::srand(static_cast<unsigned>(seed));
    return 0;
}

int ccAlmostZero(const double value, const double tolerance) {
    // The tolerance itself is outside: 0.1 with a tolerance of 0.1 gives 0. An exact zero passes
    // whatever the tolerance is.
    return value == 0.0 || (value > 0.0 && value < tolerance) || (value < 0.0 && value > -tolerance);
}

double ccPointToPointDist(const double x1, const double y1, const double x2, const double y2) {
    return std::hypot(x1 - x2, y1 - y2);
}

double vlGetDistance(const float x1, const float y1, const float x2, const float y2) {
    // Each axis distance loses its fraction before the root is taken: from (0, 0) to (3.9, 4.2)
    // counts as 3 and 4 and gives 5. ccPointToPointDist keeps the fractions.
    const double dx = std::trunc(std::fabs(x1 - x2));
    const double dy = std::trunc(std::fabs(y1 - y2));
    return std::sqrt(dx * dx + dy * dy);
}

float vlGetPercentageValue(const float a, const float b) {
    // Gives a percent of b, cut to a whole number.
    return std::trunc(a / 100.0f * b);
}

int vlGetPercentageOfValueInValue(const float a, const float b) {
    // The other way round: how many percent b is of a, so 200 and 50 give 25. An a of 0 would
    // divide by zero and gives 0 instead.
    return a == 0.0f ? 0 : ccTrunc(b / a * 100.0f);
}

float ccCircleHalfWidthAtY(const float radius, const float offset) {
    const float square = radius * radius - offset * offset;
    // By Pythagoras a radius of 5 at offset 3 gives 4. At or beyond the rim the width is 0, which
    // also keeps a negative number out of the root.
    return square > 0.0f ? std::sqrt(square) : 0.0f;
}

int ccRectsOverlap(const int x1, const int y1, const int w1, const int h1, const int x2, const int y2,
                   const int w2, const int h2) {
    const std::int64_t left1 = x1, top1 = y1, left2 = x2, top2 = y2;
    // Touching edges do not overlap: with a width of 10, rectangles at x 0 and x 10 are apart. The
    // 64-bit copies keep an edge plus its size from overflowing.
    return !(left1 >= left2 + w2 || left1 + w1 <= left2 || top1 >= top2 + h2 || top1 + h1 <= top2);
}

int ccGenericPointInQuad(const int px, const int py, const int x1, const int y1, const int x2, const int y2,
                         const int x3, const int y3, const int x4, const int y4) {
    const std::int64_t xs[] = {x1, x2, x3, x4};
    const std::int64_t ys[] = {y1, y2, y3, y4};
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        // The cross product tells on which side of an edge the point lies, and it must be positive
        // for all four. That needs corners such as (0,0), (10,0), (10,10), (0,10), clockwise with
        // y pointing down; in the opposite order no point is inside. A point on an edge is
        // outside.
        if ((xs[next] - xs[i]) * (py - ys[i]) - (ys[next] - ys[i]) * (px - xs[i]) <= 0) {
            return 0;
        }
    }
    return 1;
}

int vlIsInTriangle(const float px, const float py, const float x1, const float y1, const float x2,
                   const float y2, const float x3, const float y3) {
    const float e1 = x2 * y3 - x3 * y2;
    const float e2 = x3 * y1 - x1 * y3;
    const float e3 = x1 * y2 - x2 * y1;
    // Twice the signed area of the triangle. Multiplying the three edge tests by its sign makes
    // both corner orders work, and a triangle without area contains no point.
    const float sum = e1 + e2 + e3;
    const float sign = sum > 0.0f ? 1.0f : (sum < 0.0f ? -1.0f : 0.0f);
    const float p1 = x1 * py - y1 * px;
    const float p2 = x2 * py - y2 * px;
    const float p3 = x3 * py - y3 * px;
    return sign * (e1 - p2 + p3) > 0.0f && sign * (e2 - p3 + p1) > 0.0f && sign * (e3 - p1 + p2) > 0.0f ? 1
                                                                                                        : 0;
}

// The end point (x3, y3) comes before the two control points in the parameter list. A t of 0 gives
// the start and 1 the end; at 0.5 the weights are 1/8, 3/8, 3/8 and 1/8.
int ccBezier(const float x0, const float y0, const float x3, const float y3, const float x1, const float y1,
             const float x2, const float y2, const float t, float& resultX, float& resultY) {
    const double u = 1.0f - t;
    const double s = t;
    const double a = u * u * u, b = 3.0 * u * u * s, c = 3.0 * u * s * s, d = s * s * s;
    resultX = float(a * x0 + b * x1 + c * x2 + d * x3);
    resultY = float(a * y0 + b * y1 + c * y2 + d * y3);
    return 0;
}

int ccCircleLineIntersect2(const double x1, const double y1, const double x2, const double y2,
                           const double cx, const double cy, const double radius) {
    const TVector offset = ccOffsetFromSegment(x1, y1, x2, y2, cx, cy);
    // Measures to the nearest point of the segment, not of the endless line through it. A circle
    // that just touches does not count.
    return std::hypot(offset.x, offset.y) < radius;
}

int ccSecondsToGameUnits(const int seconds, const std::function<float(float milliseconds)>& calcAnimLength) {
    return ccTrunc(calcAnimLength(float(seconds) * 1000.0f));
}

int ccSortIntArray(std::vector<int>& values, const int ascending) {
    if (ascending != 0) {
        std::sort(values.begin(), values.end());
    } else {
        std::sort(values.begin(), values.end(), std::greater<>());
    }
    return 0;
}

std::shared_ptr<TVector> TVector::Create(const double x, const double y) {
    return std::make_shared<TVector>(x, y);
}

std::shared_ptr<TVector> TVector::CreateFromPoints(const double x1, const double y1, const double x2,
                                                   const double y2) {
    return Create(x2 - x1, y2 - y1);
}

std::shared_ptr<TVector> TVector::CreateFromVectorsAdded(const TVector& a, const TVector& b) {
    return Create(a.x + b.x, a.y + b.y);
}

std::shared_ptr<TVector> TVector::CreateFromVectorScaled(const TVector& a, const double factor) {
    return Create(a.x * factor, a.y * factor);
}

std::shared_ptr<TVector> TVector::CreateFromVectorsSubtracted(const TVector& a, const TVector& b) {
    // Gives b minus a, the opposite direction to ccVectorSubtract: (1, 1) and (4, 5) give (3, 4)
    // here and (-3, -4) there.
    return Create(b.x - a.x, b.y - a.y);
}

int TVector::AddVector(const TVector& v) {
    x += v.x;
    y += v.y;
    return 0;
}

double TVector::CalcLength() const {
    return std::hypot(x, y);
}

std::shared_ptr<TVector> TVector::CalcNormal() const {
    // A quarter turn of the vector at the same length, not scaled to 1: (3, 4) gives (-4, 3).
    return Create(-y, x);
}

double TVector::CalcSlope() const {
    return y / x;
}

std::shared_ptr<TVector> TVector::CreateCopy() const {
    return Create(x, y);
}

int TVector::CopyFrom(const TVector& v) {
    x = v.x;
    y = v.y;
    return 0;
}

double TVector::DotProduct(const TVector& v) const {
    return x * v.x + y * v.y;
}

int TVector::Draw(const double px, const double py, const int lastPixel, const TLineDrawer& drawLine) const {
    if (drawLine) {
        drawLine(px, py, px + x, py + y, lastPixel);
    }
    return 0;
}

int TVector::Multiply(const double factor) {
    x *= factor;
    y *= factor;
    return 0;
}

int TVector::Normalise() {
    const double length = CalcLength();
    // A vector of no length stays as it is, since dividing by 0 would fill it with NaN.
    if (length > 0.0) {
        x /= length;
        y /= length;
    }
    return 0;
}

// Mirrors the vector at the wall's direction by taking away twice its part across the wall. With a
// wall of (1, 0) the part across (3, 4) is 4, so the result is (3, -4). The wall's length does not
// matter, and a wall of no length changes nothing.
int TVector::Rebound(const TVector& wall) {
    TVector normal(-wall.y, wall.x);
    normal.Normalise();
    const double across = normal.DotProduct(*this);
    x -= 2.0 * across * normal.x;
    y -= 2.0 * across * normal.y;
    return 0;
}

int TVector::Reverse() {
    return Multiply(-1.0);
}

int TVector::Rotate(const double angle) {
    const double c = ccCos(angle), s = ccSin(angle);
    // Kept aside because the line for y still needs the old x. Turning (1, 0) by 90 degrees gives
    // (0, 1) up to rounding.
    const double rotatedX = x * c - y * s;
    y = x * s + y * c;
    x = rotatedX;
    return 0;
}

int TVector::Scale(const double factor) {
    return Multiply(factor);
}

int TVector::SubtractVector(const TVector& v) {
    x -= v.x;
    y -= v.y;
    return 0;
}

std::shared_ptr<TVector> ccVectorAdd(const TVector& a, const TVector& b) {
    return TVector::Create(a.x + b.x, a.y + b.y);
}

std::shared_ptr<TVector> ccVectorSubtract(const TVector& a, const TVector& b) {
    return TVector::Create(a.x - b.x, a.y - b.y);
}

std::shared_ptr<TVector> ccVectorMultiply(const TVector& a, const float factor) {
    return TVector::Create(a.x * factor, a.y * factor);
}

// Finds the nearest point as a fraction u of the way along the segment and returns the offset from
// there to the given point. For (0,0) to (10,0), the point (4,3) has u 0.4 and offset (0,3); for
// (13,4) u is held at 1 and the offset is (3,4).
TVector ccOffsetFromSegment(const double x1, const double y1, const double x2, const double y2,
                            const double px, const double py) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // A segment of no length gives 0 / 0, which the clamp takes as its start.
    double u = ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy);
    // Written as a negated test so that NaN, which fails every ordering comparison, also lands
    // here; `u < 0.0` would let it through.
    if (!(u >= 0.0)) {
        u = 0.0;
    } else if (u > 1.0) {
        u = 1.0;
    }
    return {px - (x1 + u * dx), py - (y1 + u * dy)};
}

int TPoint::Set(const int x, const int y) {
    X = x;
    Y = y;
    return 0;
}
