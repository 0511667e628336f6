#include "platform/display.hpp"

#include <gtest/gtest.h>

namespace {

using platform::FitLogicalScreen;

TEST(FitLogicalScreen, ScalesWholeAndCentresWithBarsOnTheLongSides) {
    const struct {
        int width, height;
        float x, y, scale;
    } cases[] = {
        {800, 600, 0, 0, 1},        // the window itself
        {1920, 1080, 240, 0, 1.8f}, // wide: bars left and right
        {1280, 1024, 0, 32, 1.6f},  // tall: bars above and below
        {400, 300, 0, 0, 0.5f},
    };
    for (const auto& c : cases) {
        const auto box = FitLogicalScreen(c.width, c.height);
        EXPECT_FLOAT_EQ(box.x, c.x) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.y, c.y) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.width << "x" << c.height;
    }
}

TEST(FitLogicalScreen, AnEmptyAreaGivesTheIdentity) {
    const auto box = FitLogicalScreen(0, 600);
    EXPECT_EQ(box.scale, 1.0f);
    EXPECT_EQ(box.x, 0.0f);
}

} // namespace

namespace {

TEST(FitWindow, KeepsThePictureWhereItFitsAndScalesItDownWholeWhereNot) {
    const struct {
        int roomWidth, roomHeight;
        int width, height;
    } cases[] = {
        {1280, 1024, 800, 600}, // room to spare
        {800, 600, 800, 600},   // exactly the room
        {640, 480, 640, 480},   // a small screen: scaled by 0.8
        {640, 400, 533, 400},   // the height decides
        {700, 600, 700, 525},   // the width decides
        {0, 0, 800, 600},       // a room not known
    };
    for (const auto& c : cases) {
        const platform::WindowSize size = platform::FitWindow(800, 600, c.roomWidth, c.roomHeight);
        EXPECT_EQ(size.width, c.width) << c.roomWidth << "x" << c.roomHeight;
        EXPECT_EQ(size.height, c.height) << c.roomWidth << "x" << c.roomHeight;
    }
}

} // namespace
