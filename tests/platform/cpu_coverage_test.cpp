/*
 * Checks the masks CoverageMask makes of triangles in two ways: pixel by pixel against pixman's
 * own rasteriser, and by adding up the covered pixels and comparing the sum with the area geometry
 * gives. One table of shapes feeds both checks, each shape with the box its mask is cut to. A
 * second test makes a mask, then a larger one, then the first again, and wants the two small ones
 * alike to the byte.
 */
#include "platform/cpu_coverage.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace platform {
namespace {

pixman_triangle_t Triangle(double ax, double ay, double bx, double by, double cx, double cy) {
    const auto at = [](double x, double y) {
        // Pixman's points are 16.16 fixed point, so the quarters and halves used in these tests
        // are held exactly.
        return pixman_point_fixed_t{pixman_double_to_fixed(x), pixman_double_to_fixed(y)};
    };
    return {at(ax, ay), at(bx, by), at(cx, cy)};
}

int Byte(pixman_image_t* mask, int x, int y) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pixman_image_get_data(mask));
    // The stride counts bytes and may be wider than the mask, so a row is found through it and not
    // through the width.
    return bytes[y * pixman_image_get_stride(mask) + x];
}

// The compositing library's own eight-bit rasteriser, which samples each pixel on a grid.
PixmanImage Sampled(const std::vector<pixman_triangle_t>& triangles, const PixelBox& box) {
    PixmanImage mask(pixman_image_create_bits(PIXMAN_a8, box.Width(), box.Height(), nullptr, 0));
    // The offsets bring the box's top-left corner to the mask's pixel 0, 0: with a box from 50, 30
    // the point 390, 560 lands at 340, 530.
    pixman_add_triangles(mask.get(), -box.left, -box.top, int(triangles.size()), triangles.data());
    return mask;
}

TEST(CpuCoverage, EachPixelTakesTheShareTheTrianglesCoverOfIt) {
    const struct {
        std::string name;
        std::vector<pixman_triangle_t> triangles;
        PixelBox box;
        double area; // covered within the box, in pixels
    } cases[] = {
        {"the aiming sight aslant, whole",
         {Triangle(390, 560, 61.5, 40.25, 410, 560)},
         {50, 30, 420, 570},
         5197.5},
        {"a band of it, cut on every side",
         {Triangle(390, 560, 61.5, 40.25, 410, 560)},
         {240, 288, 300, 320},
         -1},
        {"walked the other way round", {Triangle(10.5, 3.25, 2.75, 30.5, 28, 20)}, {0, 0, 32, 32}, 303.34375},
        {"a fan of two sharing an edge",
         {Triangle(2, 2, 30, 2.5, 29.5, 29), Triangle(2, 2, 29.5, 29, 3, 30)},
         {0, 0, 32, 32},
         742.625},
        {"overlapping, full where both are",
         {Triangle(0, 0, 20, 0, 0, 20), Triangle(0, 0, 20, 20, 0, 20)},
         {0, 0, 24, 24},
         300},
        {"beyond the box on both sides", {Triangle(-40, 0.5, 60, 7.5, -40, 15.5)}, {0, 0, 16, 16}, -1},
        {"no area", {Triangle(1, 1, 9, 9, 17, 17)}, {0, 0, 20, 20}, 0},
        {"far off the box", {Triangle(100, 100, 120, 100, 110, 130)}, {0, 0, 20, 20}, 0},
    };
    for (const auto& c : cases) {
        const PixmanImage mask = CoverageMask(c.triangles, c.box);
        const PixmanImage sampled = Sampled(c.triangles, c.box);
        double covered = 0.0;
        int worst = 0;
        for (int y = 0; y < c.box.Height(); ++y) {
            for (int x = 0; x < c.box.Width(); ++x) {
                covered += Byte(mask.get(), x, y) / 255.0;
                worst = std::max(worst, std::abs(Byte(mask.get(), x, y) - Byte(sampled.get(), x, y)));
            }
        }
        // The sampling grid sees an edge pixel's share to within a sixteenth or so.
        EXPECT_LE(worst, 20) << c.name;
        // A negative area marks a shape whose sum is not checked, only its pixels.
        if (c.area >= 0.0) {
            // The overlapping pair has 200 pixels each and shares 100, so 300 is expected within
            // 2; counting the shared part twice would give 400.
            EXPECT_NEAR(covered, c.area, 0.005 * c.area + 0.5) << c.name;
        }
    }
}

// Masks are made one after another every frame: nothing of one is left in the next.
TEST(CpuCoverage, AMaskComesOutAlikeWhateverWasMadeBeforeIt) {
    const std::vector<pixman_triangle_t> small{Triangle(10.5, 3.25, 2.75, 30.5, 28, 20)};
    const std::vector<pixman_triangle_t> large{Triangle(-40, 0.5, 260, 37.5, -40, 95.5),
                                               Triangle(0, 0, 200, 90, 0, 90)};
    const PixelBox box{0, 0, 32, 32};
    const PixmanImage first = CoverageMask(small, box);
    // Larger than the other two masks and crossed by triangles that run past its sides, so that
    // anything it left behind could show in the next.
    const PixmanImage between = CoverageMask(large, {0, 0, 240, 96});
    const PixmanImage again = CoverageMask(small, box);
    for (int y = 0; y < box.Height(); ++y)
        for (int x = 0; x < box.Width(); ++x)
            ASSERT_EQ(Byte(first.get(), x, y), Byte(again.get(), x, y)) << x << "," << y;
}

} // namespace
} // namespace platform
