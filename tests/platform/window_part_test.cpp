/*
 * Checks how WindowPart turns a box of the 800 x 600 logical picture into the window box that
 * covers it, using the scale and bars that FitLogicalScreen gives. A table pins exact boxes for
 * chosen window sizes. A sweep over more sizes then holds the result to two bounds: it stays
 * inside the window and it covers the scaled box. Logical rows run down from the top and window
 * rows up from the bottom, so the sweep flips rows before it compares.
 */
#include "platform/window_part.hpp"

#include "platform/display.hpp"

#include "support/pixel_box_print.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

using namespace platform;

constexpr PixelBox kSmall{100, 100, 110, 110};
constexpr PixelBox kTopLeft{0, 0, 10, 10};
constexpr PixelBox kBottomRight{790, 590, 800, 600};
constexpr PixelBox kWholeScreen{0, 0, 800, 600};

// Window boxes are given with rows counted from the window's bottom. Each holds the logical box's pixels
// scaled, one logical pixel of the filter's reach around them and one window pixel of rounding.
TEST(WindowPart, PlacesALogicalBoxInTheLetterboxedWindowRoundedOutwardAndClipped) {
    // At 1024 x 768 the scale is 1.28. kSmall widened by one logical pixel spans 99 to 111, scaled
    // 126.72 to 142.08, rounded outward 126 to 143, and one window pixel more gives 125 to 144.
    // Its rows are the same from the top, so from the bottom they are 768 - 144 = 624 to 768 - 125
    // = 643.
    const struct {
        int width, height;
        float barX, barY; // the letterbox's offsets
        PixelBox logical;
        PixelBox window;
    } cases[] = {
        {800, 600, 0, 0, kSmall, {98, 488, 112, 502}},
        {800, 600, 0, 0, kTopLeft, {0, 588, 12, 600}},
        {800, 600, 0, 0, kWholeScreen, {0, 0, 800, 600}},
        {1024, 768, 0, 0, kSmall, {125, 624, 144, 643}},
        {1024, 768, 0, 0, kBottomRight, {1008, 0, 1024, 16}},
        {1024, 768, 0, 0, kWholeScreen, {0, 0, 1024, 768}},
        // Bars above and below.
        {1280, 1024, 0, 32, kSmall, {157, 813, 179, 835}},
        {1280, 1024, 0, 32, kTopLeft, {0, 973, 19, 995}},
        {1280, 1024, 0, 32, kWholeScreen, {0, 29, 1280, 995}},
        // Bars left and right.
        {1664, 720, 352, 0, kSmall, {469, 585, 487, 603}},
        {1664, 720, 352, 0, kBottomRight, {1297, 0, 1315, 15}},
        {1664, 720, 352, 0, kWholeScreen, {349, 0, 1315, 720}},
        // A window taller than wide: scaled down.
        {600, 1000, 0, 275, kSmall, {73, 640, 85, 652}},
        {600, 1000, 0, 275, kWholeScreen, {0, 273, 600, 727}},
        // Beyond the logical screen, or nothing.
        {800, 600, 0, 0, {900, 0, 910, 10}, {}},
        {1664, 720, 352, 0, {100, 100, 100, 110}, {}},
        {0, 0, 0, 0, kSmall, {}},
    };
    for (const auto& c : cases) {
        const Letterbox box = FitLogicalScreen(c.width, c.height);
        EXPECT_FLOAT_EQ(box.x, c.barX) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(box.y, c.barY) << c.width << " x " << c.height;
        EXPECT_EQ(WindowPart(c.logical, c.width, c.height), c.window) << c.width << " x " << c.height;
    }
}

TEST(WindowPart, NeverLeavesTheWindowAndAlwaysHoldsTheScaledBox) {
    const std::pair<int, int> sizes[] = {{800, 600},   {1024, 768}, {1280, 1024}, {1664, 720},
                                         {600, 1000},  {1366, 768}, {1023, 767},  {801, 601},
                                         {3840, 2160}, {320, 200},  {1, 1}};
    for (const auto& [width, height] : sizes) {
        const Letterbox box = FitLogicalScreen(width, height);
        // The 53 x 41 boxes start outside the picture and run past its far edges. The last row of
        // them starts at 618, below the 600 logical rows, so nothing of it is on the picture.
        for (int left = -20; left < 820; left += 37)
            for (int top = -20; top < 620; top += 29) {
                const PixelBox logical{left, top, left + 53, top + 41};
                const PixelBox part = WindowPart(logical, width, height);
                // Clipping to the window must change nothing. This is checked before the skip
                // below, so it holds for boxes off the picture too.
                ASSERT_EQ(part.Within({0, 0, width, height}), part) << width << " x " << height;
                // The logical box's pixels on the window, in rows counted from the top.
                const PixelBox onScreen = logical.Within({0, 0, 800, 600});
                if (onScreen.Empty())
                    continue;
                // The flip swaps the edges: the part's bottom, its larger row, becomes the upper
                // one. In 800 x 600, rows 488 to 502 become 98 to 112.
                const int topRow = height - part.bottom;
                const int bottomRow = height - part.top;
                const auto where = [&] {
                    return ::testing::Message() << width << " x " << height << " at " << left << ", " << top;
                };
                ASSERT_LE(float(part.left), std::max(box.x + float(onScreen.left) * box.scale, 0.0f))
                    << where();
                ASSERT_GE(float(part.right),
                          std::min(box.x + float(onScreen.right) * box.scale, float(width)))
                    << where();
                ASSERT_LE(float(topRow), std::max(box.y + float(onScreen.top) * box.scale, 0.0f)) << where();
                ASSERT_GE(float(bottomRow),
                          std::min(box.y + float(onScreen.bottom) * box.scale, float(height)))
                    << where();
            }
    }
}

} // namespace
