/*
 * Tables of inputs and expected results for number conversion, rounding, angles, random numbers,
 * plane geometry and the TVector type. The cases concentrate on where a helper changes its
 * behaviour: ends of the int range, halves, empty or broken text, zero lengths and shapes that
 * only touch. Several helpers that look alike round or order their arguments differently, and the
 * tests fix those differences. Most tests stand alone; the random number test depends on reseeding
 * a generator shared between calls.
 */
#include "common/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Converting a double outside the int range is undefined in C++, so such values must be stopped
// before the cast. NaN becomes 0, and 2147483647.9 still truncates to the largest int.
TEST(Numbers, TruncTowardZeroAndStopsAtTheIntRange) {
    const struct {
        double in;
        int out;
    } cases[] = {{2.7, 2},        {-2.7, -2},       {-0.7, 0},         {-45.7, -45},           {0.0, 0},
                 {1e20, kIntMax}, {-1e20, kIntMin}, {std::nan(""), 0}, {2147483647.9, kIntMax}};
    for (const auto& c : cases) {
        EXPECT_EQ(ccTrunc(c.in), c.out) << c.in;
    }
}

TEST(Numbers, RoundGoesHalfUp) {
    const struct {
        float in;
        int out;
    } cases[] = {{0.5f, 1},   {1.49f, 1},  {-0.5f, 0},       {-0.51f, -1},    {2.5f, 3},
                 {-2.5f, -2}, {-2.6f, -3}, {0.49999997f, 0}, {3e10f, kIntMax}};
    for (const auto& c : cases) {
        EXPECT_EQ(ccRound(c.in), c.out) << c.in;
    }
}

// A leading $ means base 16 and % base 2, with the sign in front of the prefix: "-$10" is -16.
// Reading ends at the first character that is no digit of the base, so "%1012" is 5 and "0x10" is
// 0. A blank after the sign leaves no digits, and "$FFFFFFFF" wraps to -1.
TEST(Numbers, TextToIntReadsSignBasesAndStopsAtTheFirstOtherCharacter) {
    const struct {
        const char* in;
        int out;
    } cases[] = {{"42", 42},
                 {"   42abc", 42},
                 {"\t-5", -5},
                 {"+7", 7},
                 {"$1F", 31},
                 {"$1f", 31},
                 {"-$10", -16},
                 {"%101", 5},
                 {"%1012", 5},
                 {"abc", 0},
                 {"", 0},
                 {"$", 0},
                 {"- 5", 0},
                 {"$FFFFFFFF", -1},
                 {"250", 250},
                 {"12 34", 12},
                 {"0x10", 0},
                 {"$G1", 0},
                 {"-2147483648", kIntMin}};
    for (const auto& c : cases) {
        EXPECT_EQ(ccTextToInt(c.in), c.out) << '"' << c.in << '"';
    }
}

TEST(Numbers, DecimalTextToIntTakesNoBasePrefix) {
    EXPECT_EQ(ccDecimalTextToInt("  -12x"), -12);
    EXPECT_EQ(ccDecimalTextToInt("$1F"), 0);
    EXPECT_EQ(ccDecimalTextToInt("%11"), 0);
}

// No digits gives nullopt, which differs from a number that was cut to the int range and has fits
// set to false. The size of the value decides, not the count of digits: the long run of zeros
// before 7 fits. "$FFFFFFFF" stops at the largest int here, where ccTextToInt gives -1.
TEST(Numbers, CheckedTextToIntStopsAtTheEndsOfTheIntRange) {
    const struct {
        const char* in;
        bool withBases;
        std::optional<TCheckedInt> out;
    } cases[] = {
        {" 42x", false, TCheckedInt{42, true}},
        {"-2147483648", false, TCheckedInt{kIntMin, true}},
        {"2147483647", false, TCheckedInt{kIntMax, true}},
        {"2147483648", false, TCheckedInt{kIntMax, false}},
        {"-2147483649", false, TCheckedInt{kIntMin, false}},
        {"99999999999999999999", false, TCheckedInt{kIntMax, false}},
        {"000000000000000000007", false, TCheckedInt{7, true}},
        {"$7FFFFFFF", true, TCheckedInt{kIntMax, true}},
        {"$FFFFFFFF", true, TCheckedInt{kIntMax, false}},
        {"%101", true, TCheckedInt{5, true}},
        {"$1F", false, std::nullopt},
        {"abc", false, std::nullopt},
        {"-", false, std::nullopt},
        {"", true, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<TCheckedInt> read = ccCheckedTextToInt(c.in, c.withBases);
        ASSERT_EQ(read.has_value(), c.out.has_value()) << '"' << c.in << '"';
        if (read) {
            EXPECT_EQ(read->value, c.out->value) << '"' << c.in << '"';
            EXPECT_EQ(read->fits, c.out->fits) << '"' << c.in << '"';
        }
    }
    // The unchecked readers still wrap round, as the data files were written for them.
    EXPECT_EQ(ccDecimalTextToInt("99999999999999999999"), 1661992959);
}

// An exponent counts only when it has digits, so "2e" and "2e+" are both 2. A number too large for
// a double gives 0 and not infinity, and the word "inf" is not read as a number.
TEST(Numbers, TextToFloatReadsADecimalNumberAfterBlanks) {
    const struct {
        const char* in;
        double out;
    } cases[] = {{" 1.5x", 1.5}, {"-0.25", -0.25}, {".5", 0.5},        {"3.", 3.0},  {"2e3", 2000.0},
                 {"2e", 2.0},    {"2e+", 2.0},     {"abc", 0.0},       {"+4", 4.0},  {"-", 0.0},
                 {".", 0.0},     {"1e999", 0.0},   {"-7.5e-1", -0.75}, {"inf", 0.0}, {"", 0.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ccTextToFloat(c.in), c.out) << '"' << c.in << '"';
    }
}

// Both ends belong to the range, so whole turns are removed only until the angle is inside: 720
// becomes 360 and not 0, while 725 takes two turns and becomes 5.
TEST(Numbers, WrapAngleBringsAnglesIntoMinus360To360) {
    const struct {
        float in;
        float out;
    } cases[] = {{725.0f, 5.0f},     {720.0f, 360.0f},  {-725.0f, -5.0f},
                 {-360.0f, -360.0f}, {359.5f, 359.5f},  {-720.0f, -360.0f},
                 {360.0f, 360.0f},   {1080.25f, 0.25f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(vlWrapAngle(c.in), c.out) << c.in;
    }
}

// At this size a float does not change when 360 is subtracted, so a plain subtracting loop would
// never end.
TEST(Numbers, WrapAngleReturnsForHugeAngles) {
    const float wrapped = vlWrapAngle(1e30f);
    EXPECT_GE(wrapped, -360.0f);
    EXPECT_LE(wrapped, 360.0f);
}

// Half of 1000 ms over 4 frames is frame 2. The frame is held between 0 and frames - 1, so the
// full length gives 3 and negative time gives 0. Running backwards starts at the last frame, 3. A
// length of 0 gives frame 0, and no frames at all gives -1.
TEST(Numbers, CalcAnimFrameFloorsAndClamps) {
    const struct {
        float elapsed;
        int length, frames, forwards, out;
    } cases[] = {{500, 1000, 4, 1, 2},  {500, 1000, 4, 0, 2}, {1000, 1000, 4, 1, 3}, {0, 1000, 4, 0, 3},
                 {-10, 1000, 4, 1, 0},  {999, 1000, 4, 1, 3}, {5000, 1000, 4, 1, 3}, {500, 0, 4, 1, 0},
                 {500, 1000, 0, 1, -1}, {1e30f, 1, 4, 1, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(ccCalcAnimFrame(c.elapsed, c.length, c.frames, c.forwards), c.out)
            << c.elapsed << " " << c.length << " " << c.frames << " " << c.forwards;
    }
}

// The values follow (1 - cos(180 * ratio)) / 2 in degrees: 0.25 gives (1 - 0.7071) / 2 = 0.1464. A
// ratio above 1 is not clamped, so the curve comes down again and 1.5 gives 0.5.
TEST(Numbers, RatioToSine180EasesInAndOut) {
    const struct {
        float in;
        double out;
    } cases[] = {{0.0f, 0.0}, {0.25f, 0.1464466}, {0.5f, 0.5}, {1.0f, 1.0}, {1.5f, 0.5}};
    for (const auto& c : cases) {
        EXPECT_NEAR(ccRatioToSine180(c.in), c.out, 1e-6) << c.in;
    }
}

// The result arrives through the reference argument; the return value is 0 whether or not anything
// was clamped.
TEST(Numbers, RangeCheck100ClampsTheVariable) {
    const struct { int in, out; } cases[] = {{-5, 0}, {150, 100}, {100, 100}, {0, 0}, {42, 42}};
    for (const auto& c : cases) {
        int value = c.in;
        EXPECT_EQ(ccRangeCheck100(value), 0);
        EXPECT_EQ(value, c.out) << c.in;
    }
}

// A negative zero for y must give 180 on the left side, where std::atan2 alone would give -180.
// The origin has no direction and gives 0.
TEST(Numbers, ATan2GivesScreenDegreesAbove180Down) {
    const struct {
        double y, x, out;
    } cases[] = {{0, 1, 0},       {1, 0, 90}, {0, -1, 180}, {-1, 0, -90},
                 {-0.0, -1, 180}, {0, 0, 0},  {1, 1, 45},   {-1, -1, -135}};
    for (const auto& c : cases) {
        EXPECT_NEAR(ccATan2(c.y, c.x), c.out, 1e-9) << c.y << " " << c.x;
    }
}

TEST(Numbers, SineAndCosineTakeDegrees) {
    EXPECT_NEAR(ccSin(90.0), 1.0, 1e-12);
    EXPECT_NEAR(ccSin(-30.0), -0.5, 1e-12);
    EXPECT_NEAR(ccCos(180.0), -1.0, 1e-12);
    EXPECT_NEAR(ccCos(60.0), 0.5, 1e-12);
}

TEST(Numbers, CalcMSPerFrameIsOneTickInMilliseconds) {
    EXPECT_FLOAT_EQ(ccCalcMSPerFrame(200), 5.0f);
    EXPECT_FLOAT_EQ(ccCalcMSPerFrame(60), 1000.0f / 60.0f);
}

// Unlike ccRound, a negative half moves away from zero: -1.25 becomes -1.3. A negative count of
// decimals acts like 0, so 1.6 becomes 2. For 40 decimals the factor 10^40 is beyond the range of
// a float, and the value must come back unchanged.
TEST(Numbers, RoundFloatRoundsHalfAwayFromZero) {
    const struct {
        float in;
        int decimals;
        float out;
    } cases[] = {{1.25f, 1, 1.3f}, {-1.25f, 1, -1.3f},   {0.0f, 2, 0.0f},   {2.345f, 0, 2.0f},
                 {1.6f, -1, 2.0f}, {3.14159f, 2, 3.14f}, {1e30f, 40, 1e30f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ccRoundFloat(c.in, c.decimals), c.out) << c.in << " " << c.decimals;
    }
}

// The same seed must give the same 50 numbers, so the second loop may not have any other draw
// before it. A reversed range such as 5 to 2 yields its first bound.
TEST(Numbers, FastRandStaysInRangeAndRepeatsAfterSeeding) {
    ccFastRandSeed(7);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) {
        first.push_back(ccFastRand(-3, 3));
        EXPECT_GE(first.back(), -3);
        EXPECT_LE(first.back(), 3);
    }
    ccFastRandSeed(7);
    for (const int value : first) {
        EXPECT_EQ(ccFastRand(-3, 3), value);
    }
    EXPECT_EQ(ccFastRand(5, 5), 5);
    EXPECT_EQ(ccFastRand(5, 2), 5);
    // This range holds 2^32 values, a span that does not fit in an int, so the width must be
    // worked out in a larger type.
    const int wide = ccFastRand(kIntMin, kIntMax);
    EXPECT_GE(wide, kIntMin);
}

// The bound itself is excluded, so -0.01 fails with a tolerance of 0.01. An exact zero still
// passes with a tolerance of 0, which a strict comparison alone would refuse.
TEST(Numbers, AlmostZeroIsStrictlyWithinTheTolerance) {
    EXPECT_EQ(ccAlmostZero(0, 0), 1);
    EXPECT_EQ(ccAlmostZero(0.001, 0.01), 1);
    EXPECT_EQ(ccAlmostZero(-0.001, 0.01), 1);
    EXPECT_EQ(ccAlmostZero(-0.01, 0.01), 0);
    EXPECT_EQ(ccAlmostZero(0.02, 0.01), 0);
}

// Fractions are dropped towards zero: half of 7 is 3, or -3 for a negative percentage, and 1 of 3
// is 33 percent. A share of a zero total is 0 instead of a division by zero.
TEST(Numbers, DistancesAndPercentages) {
    EXPECT_DOUBLE_EQ(ccPointToPointDist(0, 0, 3, 4), 5.0);
    EXPECT_DOUBLE_EQ(vlGetDistance(0.9f, 0.0f, 3.95f, 4.99f), 5.0); // whole-pixel differences 3 and 4
    EXPECT_FLOAT_EQ(vlGetPercentageValue(50.0f, 7.0f), 3.0f);
    EXPECT_FLOAT_EQ(vlGetPercentageValue(-50.0f, 7.0f), -3.0f);
    EXPECT_EQ(vlGetPercentageOfValueInValue(200.0f, 50.0f), 25);
    EXPECT_EQ(vlGetPercentageOfValueInValue(3.0f, 1.0f), 33);
    EXPECT_EQ(vlGetPercentageOfValueInValue(0.0f, 5.0f), 0);
}

// At height 3 the half width is sqrt(25 - 9) = 4. At height 6 the root would be of -11, so 0 is
// returned in place of NaN.
TEST(Numbers, CircleHalfWidthIsZeroWhereTheCircleDoesNotReach) {
    EXPECT_FLOAT_EQ(ccCircleHalfWidthAtY(5.0f, 3.0f), 4.0f);
    EXPECT_FLOAT_EQ(ccCircleHalfWidthAtY(5.0f, 0.0f), 5.0f);
    EXPECT_FLOAT_EQ(ccCircleHalfWidthAtY(5.0f, 6.0f), 0.0f);
}

// Arguments are x, y, width and height for each rectangle. One that ends at 0 + 10 = 10 does not
// meet one that begins at 10, but a start at 9 overlaps. With kIntMax as x, adding the width in
// int would overflow.
TEST(Numbers, RectsThatOnlyTouchDoNotOverlap) {
    EXPECT_EQ(ccRectsOverlap(0, 0, 10, 10, 10, 0, 10, 10), 0);
    EXPECT_EQ(ccRectsOverlap(0, 0, 10, 10, 0, 10, 10, 10), 0);
    EXPECT_EQ(ccRectsOverlap(0, 0, 10, 10, 9, 9, 10, 10), 1);
    EXPECT_EQ(ccRectsOverlap(5, 5, 1, 1, 0, 0, 10, 10), 1);
    EXPECT_EQ(ccRectsOverlap(kIntMax, 0, 10, 10, 0, 0, 10, 10), 0);
}

// The corners run clockwise with y pointing down. The last line passes the same square in the
// opposite order, and its centre no longer counts as inside.
TEST(Numbers, PointInQuadNeedsClockwiseCornersAndAStrictInside) {
    EXPECT_EQ(ccGenericPointInQuad(5, 5, 0, 0, 10, 0, 10, 10, 0, 10), 1);
    EXPECT_EQ(ccGenericPointInQuad(10, 5, 0, 0, 10, 0, 10, 10, 0, 10), 0);
    EXPECT_EQ(ccGenericPointInQuad(11, 5, 0, 0, 10, 0, 10, 10, 0, 10), 0);
    EXPECT_EQ(ccGenericPointInQuad(5, 5, 0, 10, 10, 10, 10, 0, 0, 0), 0);
}

// Each point is tried with the corners in both orders and must give the same answer. Corners on
// one line, or all in one place, enclose no area, so nothing is inside them.
TEST(Numbers, TriangleHoldsOnlyItsStrictInsideInEitherWinding) {
    struct Case {
        float px, py;
        int inside;
    };
    const Case cases[] = {
        {2, 6, 1},  // inside
        {6, 2, 0},  // beyond the long edge
        {5, 5, 0},  // on the long edge
        {0, 5, 0},  // on a short edge
        {0, 0, 0},  // a corner
        {-1, 5, 0}, // outside
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vlIsInTriangle(c.px, c.py, 0, 0, 0, 10, 10, 10), c.inside) << c.px << ", " << c.py;
        EXPECT_EQ(vlIsInTriangle(c.px, c.py, 10, 10, 0, 10, 0, 0), c.inside) << c.px << ", " << c.py;
    }
    EXPECT_EQ(vlIsInTriangle(1, 1, 0, 0, 1, 1, 2, 2), 0); // corners on one line
    EXPECT_EQ(vlIsInTriangle(1, 1, 0, 0, 0, 0, 0, 0), 0);
}

// Start and end come before the two control points in the argument list. At 0.5 the ends weigh 1/8
// each and the controls 3/8 each, so y is 3/8 * 30 + 3/8 * 30 = 22.5.
TEST(Numbers, BezierRunsFromStartToEndThroughTheControls) {
    float x = 0, y = 0;
    EXPECT_EQ(ccBezier(0, 0, 30, 0, 10, 30, 20, 30, 0.0f, x, y), 0);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    ccBezier(0, 0, 30, 0, 10, 30, 20, 30, 1.0f, x, y);
    EXPECT_FLOAT_EQ(x, 30.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    ccBezier(0, 0, 30, 0, 10, 30, 20, 30, 0.5f, x, y);
    EXPECT_FLOAT_EQ(x, 15.0f);
    EXPECT_FLOAT_EQ(y, 22.5f);
}

// The distance from the centre to the nearest point of the segment must be less than the radius. A
// segment of no length is treated as a point: (1, 1) is 1.41 from the centre and inside radius 2,
// (3, 3) is 4.24 away and outside.
TEST(Numbers, CircleLineIntersectExcludesTouching) {
    EXPECT_EQ(ccCircleLineIntersect2(-10, 0, 10, 0, 0, 3, 5), 1);
    EXPECT_EQ(ccCircleLineIntersect2(-10, 0, 10, 0, 0, 5, 5), 0); // the segment passes at exactly r
    EXPECT_EQ(ccCircleLineIntersect2(0, 0, 0, 5, 0, 10, 5), 0);   // ends exactly at r
    EXPECT_EQ(ccCircleLineIntersect2(0, 0, 0, 6, 0, 10, 5), 1);
    EXPECT_EQ(ccCircleLineIntersect2(1, 1, 1, 1, 0, 0, 2), 1); // a point-sized segment
    EXPECT_EQ(ccCircleLineIntersect2(3, 3, 3, 3, 0, 0, 2), 0);
}

// The tick length is passed in as a function from milliseconds to units: 2000 / 5 = 400. A part
// unit is dropped, so 3000 / 7 = 428.57 gives 428.
TEST(Numbers, SecondsToGameUnitsUsesTheGamesTickLength) {
    const auto fiveMsTicks = [](const float milliseconds) { return milliseconds / 5.0f; };
    EXPECT_EQ(ccSecondsToGameUnits(2, fiveMsTicks), 400);
    EXPECT_EQ(ccSecondsToGameUnits(3, [](const float ms) { return ms / 7.0f; }), 428);
}

// The flag 1 sorts upwards and 0 downwards, in the caller's own array.
TEST(Numbers, SortIntArrayBothWays) {
    std::vector<int> values{3, -1, 7, 0};
    ccSortIntArray(values, 1);
    EXPECT_EQ(values, (std::vector<int>{-1, 0, 3, 7}));
    ccSortIntArray(values, 0);
    EXPECT_EQ(values, (std::vector<int>{7, 3, 0, -1}));
}

// Only the direction of the argument matters, not its length or sign. Along (10, 0) the x part
// stays and y turns round; along (0, -2) it is y that stays.
TEST(Vector, ReboundKeepsTheAlongPartAndTurnsTheAcrossPart) {
    TVector v(3, 4);
    v.Rebound(TVector(10, 0));
    EXPECT_DOUBLE_EQ(v.x, 3.0);
    EXPECT_DOUBLE_EQ(v.y, -4.0);
    TVector w(3, 4);
    w.Rebound(TVector(0, -2));
    EXPECT_DOUBLE_EQ(w.x, -3.0);
    EXPECT_DOUBLE_EQ(w.y, 4.0);
}

// With y pointing down, a quarter turn takes (1, 0) to (0, 1).
TEST(Vector, RotateTurnsClockwiseOnTheScreen) {
    TVector v(1, 0);
    v.Rotate(90);
    EXPECT_NEAR(v.x, 0.0, 1e-12);
    EXPECT_NEAR(v.y, 1.0, 1e-12);
}

// The class method takes the first vector from the second, 5 - 1 = 4, while the helper takes the
// second from the first, 1 - 5 = -4. Swapping one for the other flips the direction.
TEST(Vector, SubtractionOrdersDiffer) {
    const TVector a(1, 2), b(5, 7);
    const auto fromClass = TVector::CreateFromVectorsSubtracted(a, b);
    const auto fromHelper = ccVectorSubtract(a, b);
    EXPECT_DOUBLE_EQ(fromClass->x, 4.0);
    EXPECT_DOUBLE_EQ(fromClass->y, 5.0);
    EXPECT_DOUBLE_EQ(fromHelper->x, -4.0);
    EXPECT_DOUBLE_EQ(fromHelper->y, -5.0);
}

// The points give (3, 4), with length 5 and slope 4 / 3, and the normal is (-y, x). Reversing the
// copy must not touch v, which is why v->x is read again afterwards.
TEST(Vector, ArithmeticAndConstruction) {
    const auto v = TVector::CreateFromPoints(1, 1, 4, 5);
    EXPECT_DOUBLE_EQ(v->CalcLength(), 5.0);
    EXPECT_DOUBLE_EQ(v->CalcSlope(), 4.0 / 3.0);
    EXPECT_DOUBLE_EQ(v->DotProduct(TVector(1, 1)), 7.0);
    const auto normal = v->CalcNormal();
    EXPECT_DOUBLE_EQ(normal->x, -4.0);
    EXPECT_DOUBLE_EQ(normal->y, 3.0);
    const auto sum = ccVectorAdd(*v, TVector(1, 1));
    EXPECT_DOUBLE_EQ(sum->x, 4.0);
    const auto scaled = ccVectorMultiply(*v, 2.0f);
    EXPECT_DOUBLE_EQ(scaled->y, 8.0);
    const auto copy = v->CreateCopy();
    copy->Reverse();
    EXPECT_DOUBLE_EQ(copy->x, -3.0);
    EXPECT_DOUBLE_EQ(v->x, 3.0);
    copy->Normalise();
    EXPECT_DOUBLE_EQ(copy->CalcLength(), 1.0);
}

// A zero vector has length 0, and dividing by it would turn both parts into NaN.
TEST(Vector, NormaliseLeavesAZeroVectorZero) {
    TVector v;
    v.Normalise();
    EXPECT_EQ(v.x, 0.0);
    EXPECT_EQ(v.y, 0.0);
}

// The vector is an offset from the given start, so the line ends at 10 + 3 and 20 - 2. The
// last-pixel flag is passed through to the drawer unchanged.
TEST(Vector, DrawHandsTheLineToTheDrawer) {
    std::vector<double> line;
    int lastPixel = -1;
    TVector(3, -2).Draw(10, 20, 1, [&](double x1, double y1, double x2, double y2, int last) {
        line = {x1, y1, x2, y2};
        lastPixel = last;
    });
    EXPECT_EQ(line, (std::vector<double>{10, 20, 13, 18}));
    EXPECT_EQ(lastPixel, 1);
}

TEST(Point, SetStoresBoth) {
    TPoint p;
    EXPECT_EQ(p.Set(3, -4), 0);
    EXPECT_EQ(p.X, 3);
    EXPECT_EQ(p.Y, -4);
}

} // namespace
