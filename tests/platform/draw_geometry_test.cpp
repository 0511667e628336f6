/*
 * Checks the geometry of drawing on plain numbers: images and sub-rectangles become four textured
 * corners, and polygons become triangles with a coverage at each corner. Origin, scale and
 * rotation come from a DrawState handed to the call. The quad tests compare single corners, while
 * feathered polygons are judged by sampling the interpolated coverage at points, so those checks
 * do not depend on how a shape is cut into triangles.
 */
#include "platform/draw_geometry.hpp"

#include "platform/image.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace platform;

// The parameter w is the expected v texture coordinate, as v already names the vertex.
void ExpectCorner(const Vertex& v, float x, float y, float u, float w, const char* what) {
    EXPECT_NEAR(v.x, x, 1e-4) << what;
    EXPECT_NEAR(v.y, y, 1e-4) << what;
    EXPECT_NEAR(v.u, u, 1e-6) << what;
    EXPECT_NEAR(v.v, w, 1e-6) << what;
}

std::shared_ptr<Image> Picture(int width, int height) {
    return Image::Create(Pixmap(width, height, Argb(255, 1, 2, 3)), 1, 0);
}

TEST(DrawGeometry, PlacesAFrameWithItsHandleAtThePointPlusTheOrigin) {
    const auto image = Picture(20, 10);
    image->SetHandle(5, 2);
    DrawState state;
    state.originX = 100;
    state.originY = 50;
    const Quad q = ImageQuad(*image, 10, 20, state);
    // A corner is the point plus the origin minus the handle: 10 + 100 - 5 = 105 and 20 + 50 - 2 =
    // 68. Adding the 20 by 10 size gives the opposite corner, 125 and 78.
    ExpectCorner(q[0], 105, 68, 0, 0, "top-left");
    ExpectCorner(q[2], 125, 78, 1, 1, "bottom-right");
}

TEST(DrawGeometry, ScalesAndTurnsClockwiseAboutTheHandle) {
    const auto image = Picture(20, 10);
    image->MidHandle(true);
    DrawState state;
    state.scaleX = 2;
    state.rotation = 90;
    const Quad q = ImageQuad(*image, 100, 100, state);
    // Scaled, the top-left corner is (-20, -5) from the handle; a quarter turn clockwise takes it to (5,
    // -20).
    ExpectCorner(q[0], 105, 80, 0, 0, "top-left");
    // The scaled top-right corner is (20, -5) from the handle; the turn takes (x, y) to (-y, x),
    // here (5, 20).
    ExpectCorner(q[1], 105, 120, 1, 0, "top-right");
}

TEST(DrawGeometry, SubRectangleUsesTheFramesTextureCoordinates) {
    const auto image = Picture(64, 32);
    const auto q = ImageRectQuad(*image, 10, 10, Rect{16, 8, 32, 16}, Point{}, DrawState{});
    ASSERT_TRUE(q);
    // The rectangle starts at 16/64 and 8/32 of the frame and ends at 48/64 and 24/32, while on
    // the screen it keeps its own 32 by 16 pixels.
    ExpectCorner((*q)[0], 10, 10, 0.25f, 0.25f, "top-left");
    ExpectCorner((*q)[2], 42, 26, 0.75f, 0.75f, "bottom-right");
}

TEST(DrawGeometry, SubRectangleIgnoresTheImageHandleAndHonoursItsOwn) {
    const auto image = Picture(64, 32);
    image->MidHandle(true);
    // The centred image handle (32, 16) would put the corner at 68, 84; the handle passed here
    // puts it at 95, 90.
    const auto q = ImageRectQuad(*image, 100, 100, Rect{0, 0, 10, 20}, Point{5, 10}, DrawState{});
    ASSERT_TRUE(q);
    ExpectCorner((*q)[0], 95, 90, 0, 0, "top-left");
}

TEST(DrawGeometry, SubRectangleIsCutToTheFrame) {
    const auto image = Picture(64, 32);
    const auto q = ImageRectQuad(*image, 0, 0, Rect{-8, 24, 16, 16}, Point{}, DrawState{});
    ASSERT_TRUE(q);
    // Only columns 0..7 and rows 24..31 exist; they keep their place relative to the uncut rectangle.
    ExpectCorner((*q)[0], 8, 0, 0, 0.75f, "top-left");
    // Eight of the 16 rows are missing at the bottom, so y ends at 8. The texture range ends at
    // 8/64 across and 32/32 down.
    ExpectCorner((*q)[2], 16, 8, 0.125f, 1, "bottom-right");
    // Column 64 is already past the last one, 63, so nothing is left after the cut and no quad
    // comes back.
    EXPECT_FALSE(ImageRectQuad(*image, 0, 0, Rect{64, 0, 8, 8}, Point{}, DrawState{}));
}

// The share of the colour that the triangles give the point (x, y): interpolated within the triangle that
// holds it, 0 outside them all.
float CoverageAt(const std::vector<ShadedCorner>& triangles, float x, float y) {
    // Each three corners form one triangle. Overlapping triangles are not summed: the first one
    // that holds the point decides.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const ShadedCorner& a = triangles[i];
        const ShadedCorner& b = triangles[i + 1];
        const ShadedCorner& c = triangles[i + 2];
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        // A triangle without area would make the divisions below divide by zero.
        if (std::abs(area) < 1e-9f)
            continue;
        // The weights are ratios of signed areas, so inside a triangle they are positive for
        // either winding order.
        const float wb = ((x - a.x) * (c.y - a.y) - (c.x - a.x) * (y - a.y)) / area;
        const float wc = ((b.x - a.x) * (y - a.y) - (x - a.x) * (b.y - a.y)) / area;
        const float wa = 1.0f - wb - wc;
        // The small allowance below zero keeps a point on a shared edge from falling between two
        // triangles through rounding.
        if (wa >= -1e-5f && wb >= -1e-5f && wc >= -1e-5f)
            return wa * a.coverage + wb * b.coverage + wc * c.coverage;
    }
    return 0.0f;
}

TEST(DrawGeometry, AHardPolygonIsAFanOfItsPlacedCorners) {
    DrawState state;
    state.originX = 100;
    const std::vector<ShadedCorner> fan =
        PolyTriangles(Placement(10, 0, state), {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0.0f);
    // Four corners give two triangles. Index 4 is the second corner of the second triangle, the
    // square's (10, 10), placed at 10 + 100 + 10 = 120.
    ASSERT_EQ(fan.size(), 6u);
    EXPECT_EQ(fan[0].x, 110.0f);
    EXPECT_EQ(fan[4].x, 120.0f);
    EXPECT_EQ(fan[4].y, 10.0f);
    for (const ShadedCorner& corner : fan)
        EXPECT_EQ(corner.coverage, 1.0f);
}

TEST(DrawGeometry, AFeatheredEdgeFadesFromHalfAFeatherInsideToHalfAFeatherOutside) {
    // The same square in both winding orders: which side is outside has to follow from the shape,
    // not from the order of its corners.
    const std::vector<Point> clockwise{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Point> anticlockwise{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    // With a feather of 1, coverage is 0.5 plus the distance inside the nearest edge, kept within
    // 0 and 1. At y 0.25 that gives 0.75, at y -0.25 it gives 0.25, and (3, 9.9) lies 0.1 inside
    // the far edge, hence 0.6.
    const struct {
        float x;
        float y;
        float coverage;
    } cases[] = {
        {5, 5, 1.0f},       {5, 0.5f, 1.0f},  {5, 0.25f, 0.75f},  {5, 0, 0.5f},
        {5, -0.25f, 0.25f}, {5, -0.6f, 0.0f}, {10.25f, 5, 0.25f}, {3, 9.9f, 0.6f},
    };
    for (const auto& corners : {clockwise, anticlockwise}) {
        const std::vector<ShadedCorner> shape = PolyTriangles(Placement(0, 0, DrawState{}), corners, 1.0f);
        for (const auto& c : cases)
            EXPECT_NEAR(CoverageAt(shape, c.x, c.y), c.coverage, 1e-4) << c.x << ", " << c.y;
    }
}

TEST(DrawGeometry, TheSightsLongSidesAreHalfCoveredAlongTheirWholeLength) {
    // A near-upright aim: the base 20 wide across the cannon, the tip 450 above.
    const std::vector<Point> sight{{390, 500}, {400, 50}, {410, 500}};
    const std::vector<ShadedCorner> shape = PolyTriangles(Placement(0, 0, DrawState{}), sight, 1.0f);
    for (float y = 100; y < 500; y += 37.5f) {
        // Half the width at this height, growing evenly from 0 at the tip to 10 at the base; at y
        // 275 it is 5. At the first sample it is about 1.1, so the centre line is already more
        // than half a feather inside both sides.
        const float half = 10.0f * (y - 50.0f) / 450.0f;
        EXPECT_NEAR(CoverageAt(shape, 400.0f - half, y), 0.5f, 0.02f) << y;
        EXPECT_NEAR(CoverageAt(shape, 400.0f + half, y), 0.5f, 0.02f) << y;
        EXPECT_NEAR(CoverageAt(shape, 400.0f, y), 1.0f, 1e-4) << y;
        EXPECT_EQ(CoverageAt(shape, 400.0f + half + 1.0f, y), 0.0f) << y;
    }
}

TEST(DrawGeometry, AFeatheredShapeWithoutAreaGivesNothingAndRepeatedCornersCountOnce) {
    const Placement placement(0, 0, DrawState{});
    EXPECT_TRUE(PolyTriangles(placement, {{0, 0}, {5, 5}, {10, 10}}, 1.0f).empty());
    EXPECT_TRUE(PolyTriangles(placement, {{3, 3}, {3, 3}, {3, 3}}, 1.0f).empty());
    const std::vector<ShadedCorner> once = PolyTriangles(placement, {{0, 0}, {10, 0}, {0, 10}}, 1.0f);
    // Here a corner is repeated next to itself and the first one again at the end. Both repeats
    // would add edges of no length, which have no outward direction, so the triangle count must
    // not grow.
    const std::vector<ShadedCorner> twice =
        PolyTriangles(placement, {{0, 0}, {10, 0}, {10, 0}, {0, 10}, {0, 0}}, 1.0f);
    ASSERT_EQ(once.size(), twice.size());
    for (float x = -1; x < 11; x += 0.7f)
        EXPECT_NEAR(CoverageAt(once, x, 2.0f), CoverageAt(twice, x, 2.0f), 1e-5) << x;
}

TEST(DrawGeometry, AShapeThinnerThanTheFeatherFadesOutFromItsCentre) {
    // 0.6 pixels high: no body half a pixel inside every edge fits.
    const std::vector<ShadedCorner> sliver =
        PolyTriangles(Placement(0, 0, DrawState{}), {{0, 0}, {20, 0}, {20, 0.6f}, {0, 0.6f}}, 1.0f);
    ASSERT_FALSE(sliver.empty());
    for (const ShadedCorner& corner : sliver) {
        EXPECT_GE(corner.coverage, 0.0f);
        EXPECT_LE(corner.coverage, 1.0f);
    }
    // The nearest edges are only 0.3 away, where the usual ramp would give 0.8, yet the centre has
    // to reach full coverage.
    EXPECT_NEAR(CoverageAt(sliver, 10.0f, 0.3f), 1.0f, 1e-4);
    EXPECT_EQ(CoverageAt(sliver, 10.0f, 2.0f), 0.0f);
}

} // namespace
