/*
 * Checks hit testing by opaque pixels, first on frames placed directly and then through the
 * collision layers. Placing a frame takes rotation and scale from the global drawing state, and
 * the layers are global too, so the fixture resets both around each test. Layers are chosen by bit
 * masks, one to test against and one to write into, and a test returns the objects it met.
 */
#include "platform/collision.hpp"

#include "platform/draw_state.hpp"
#include "platform/image.hpp"

#include <gtest/gtest.h>

namespace {

using namespace platform;

constexpr std::uint32_t kOpaque = Argb(255, 10, 10, 10);

// A 10 x 10 picture, opaque but for a transparent 4 x 4 hole at (3, 3).
std::shared_ptr<Image> Ring() {
    Pixmap picture(10, 10, kOpaque);
    for (int y = 3; y < 7; ++y)
        for (int x = 3; x < 7; ++x)
            picture.WritePixel(x, y, 0);
    return Image::Create(picture, 1, 0);
}

std::shared_ptr<Image> Bar(int width, int height) {
    return Image::Create(Pixmap(width, height, kOpaque), 1, 0);
}

class CollisionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetDrawState();
        ResetCollisions();
    }
    // Runs the same reset again, so that a rotation or scale set here does not leak into other
    // suites.
    void TearDown() override { SetUp(); }

    static bool RectHits(const std::shared_ptr<Image>& image, float x, float y, const Rect& rect) {
        return FrameOverlapsRect(PlaceFrame(image, x, y, 0), rect);
    }
};

TEST_F(CollisionTest, RectangleHitsOnlyOpaquePixelsOfTheFrame) {
    const auto ring = Ring();
    // At (100, 100) the ring covers 100 to 109 both ways and its hole 103 to 106. Column 110 is
    // therefore already outside.
    const struct {
        Rect rect;
        bool hit;
        const char* what;
    } cases[] = {
        {{103, 103, 4, 4}, false, "inside the hole"},
        {{102, 103, 2, 2}, true, "over the ring's edge"},
        {{110, 100, 5, 5}, false, "touching the right edge"},
        {{109, 109, 1, 1}, true, "the last pixel"},
        {{95, 95, 30, 30}, true, "all around"},
        {{100, 100, 0, 10}, false, "empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RectHits(ring, 100, 100, c.rect), c.hit) << c.what;
}

TEST_F(CollisionTest, TheHandleStandsAtTheGivenPoint) {
    const auto ring = Ring();
    ring->MidHandle(true);
    // The handle moves to the middle, (5, 5), so the frame now covers 95 to 104 and the hole 98 to
    // 101.
    EXPECT_TRUE(RectHits(ring, 100, 100, {95, 95, 1, 1}));
    EXPECT_FALSE(RectHits(ring, 100, 100, {94, 95, 1, 1}));
    EXPECT_FALSE(RectHits(ring, 100, 100, {99, 99, 2, 2})) << "the hole is at the centre";
}

TEST_F(CollisionTest, RotationAndScaleAreThoseOfTheDrawingState) {
    const auto bar = Bar(10, 2); // handle top-left
    SetRotation(90);
    // Turned a quarter clockwise the bar hangs down from (100, 100) to the left: x 98..99, y 100..109.
    EXPECT_TRUE(RectHits(bar, 100, 100, {98, 108, 1, 1}));
    EXPECT_FALSE(RectHits(bar, 100, 100, {105, 100, 1, 1}));
    SetRotation(0);
    SetScale(3, 1);
    // Three times as wide, the bar covers x 100 to 129.
    EXPECT_TRUE(RectHits(bar, 100, 100, {125, 101, 1, 1}));
    EXPECT_FALSE(RectHits(bar, 100, 100, {130, 101, 1, 1}));
    SetScale(0, 1);
    EXPECT_FALSE(RectHits(bar, 100, 100, {95, 95, 20, 20})) << "a frame scaled to nothing covers nothing";
}

TEST_F(CollisionTest, FramesOverlapOnlyWhereBothAreOpaque) {
    const auto ring = Ring();
    const auto dot = Bar(2, 2);
    // The dot covers 4 to 5, inside the hole; moved to x = 2 it reaches the opaque column 2.
    EXPECT_FALSE(FramesOverlap(PlaceFrame(ring, 0, 0, 0), PlaceFrame(dot, 4, 4, 0)));
    EXPECT_TRUE(FramesOverlap(PlaceFrame(ring, 0, 0, 0), PlaceFrame(dot, 2, 4, 0)));
    EXPECT_FALSE(FramesOverlap(PlaceFrame(ring, 0, 0, 0), PlaceFrame(dot, 10, 0, 0)));
}

TEST_F(CollisionTest, LayersGiveTheObjectsWrittenIntoTheTestedLayers) {
    const auto dot = Bar(4, 4);
    int first = 0, second = 0, third = 0;
    CollideImage(dot, 0, 0, 0, 0, 1, &first);
    CollideImage(dot, 2, 2, 0, 0, 1, &second);
    CollideImage(dot, 2, 2, 0, 0, 2, &third);
    EXPECT_EQ(CollideRect(3, 3, 1, 1, 1, 0), (std::vector<const void*>{&first, &second}));
    // Mask 3 is 1 + 2, both layers. Objects come back in the order they were written.
    EXPECT_EQ(CollideRect(3, 3, 1, 1, 3, 0), (std::vector<const void*>{&first, &second, &third}));
    EXPECT_TRUE(CollideRect(50, 50, 1, 1, 3, 0).empty());
    ResetCollisions(1);
    EXPECT_EQ(CollideRect(3, 3, 1, 1, 3, 0), (std::vector<const void*>{&third}));
}

TEST_F(CollisionTest, AnImageTestedAgainstALayerIsWrittenAfterTheTest) {
    const auto dot = Bar(4, 4);
    int a = 0;
    EXPECT_TRUE(CollideImage(dot, 0, 0, 0, 1, 1, &a).empty()) << "does not meet itself";
    // A write mask of 0 only tests and leaves the layer as it was.
    EXPECT_EQ(CollideImage(dot, 1, 1, 0, 1, 0), (std::vector<const void*>{&a}));
    // The layer does hold an object at this place, so the empty result is due to the frame number.
    EXPECT_TRUE(CollideImage(dot, 0, 0, 3, 1, 1).empty()) << "no such frame";
}

TEST_F(CollisionTest, ImageAgainstRectangleInOneLayerAsTheHelperLibraryUsesIt) {
    // Reset, write the frame into layer 1, test the rectangle against layer 1.
    const auto ring = Ring();
    ResetCollisions();
    CollideImage(ring, 20.7f, 20.2f, 0, 0, 1);
    // The frame covers x from 20.7 and y from 20.2, its hole x 23.7..27.7 and y 23.2..27.2.
    EXPECT_FALSE(CollideRect(22, 22, 1, 1, 1, 0).empty());
    EXPECT_TRUE(CollideRect(24, 24, 2, 2, 1, 0).empty());
    // This pixel shares only a sliver of 0.3 by 0.8 with the frame, which does not count as a hit.
    EXPECT_TRUE(CollideRect(20, 20, 1, 1, 1, 0).empty());
}

} // namespace
