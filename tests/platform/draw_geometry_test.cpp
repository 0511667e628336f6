#include "platform/draw_geometry.hpp"

#include "platform/image.hpp"

#include <gtest/gtest.h>

namespace {

using namespace platform;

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
    ExpectCorner(q[1], 105, 120, 1, 0, "top-right");
}

TEST(DrawGeometry, SubRectangleUsesTheFramesTextureCoordinates) {
    const auto image = Picture(64, 32);
    const auto q = ImageRectQuad(*image, 10, 10, Rect{16, 8, 32, 16}, Point{}, DrawState{});
    ASSERT_TRUE(q);
    ExpectCorner((*q)[0], 10, 10, 0.25f, 0.25f, "top-left");
    ExpectCorner((*q)[2], 42, 26, 0.75f, 0.75f, "bottom-right");
}

TEST(DrawGeometry, SubRectangleIgnoresTheImageHandleAndHonoursItsOwn) {
    const auto image = Picture(64, 32);
    image->MidHandle(true);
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
    ExpectCorner((*q)[2], 16, 8, 0.125f, 1, "bottom-right");
    EXPECT_FALSE(ImageRectQuad(*image, 0, 0, Rect{64, 0, 8, 8}, Point{}, DrawState{}));
}

} // namespace
