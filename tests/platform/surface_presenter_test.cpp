/*
 * Checks how changed boxes of the 800 x 600 logical screen are mapped to window pixels when the
 * picture is scaled and centred between bars.
 */
#include "platform/surface_presenter.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(WindowParts, ChangedBoxesAreSentWhereTheLetterboxShowsThemAndNoFurther) {
    const struct {
        const char* what;
        int width, height;
        PixelBox logical;
        std::vector<PixelBox> window;
    } cases[] = {
        {"a window of the logical size", 800, 600, {10, 20, 30, 40}, {{10, 20, 30, 40}}},
        // 1366 x 768: scale 1.28, the picture from column 171 to 1195.
        {"the top-left corner, beside the bar", 1366, 768, {0, 0, 10, 10}, {{171, 0, 185, 14}}},
        {"the bottom-right corner, beside the bar",
         1366,
         768,
         {790, 590, 800, 600},
         {{1181, 754, 1195, 768}}},
        // 1280 x 1024: scale 1.6, the picture from row 32 to 992.
        {"the whole screen", 1280, 1024, {0, 0, 800, 600}, {{0, 32, 1280, 992}}},
        {"a box in the middle", 1280, 1024, {100, 100, 110, 120}, {{159, 191, 177, 225}}},
    };
    // For the middle box, a scale of 1.6 turns columns 100 to 110 into 160 to 176, and the result
    // is one pixel wider on either side: 159 to 177. At the picture's edge that margin is cut off,
    // so the bars are not touched.
    for (const auto& c : cases)
        EXPECT_EQ(WindowParts({c.logical}, c.width, c.height), c.window) << c.what;
}

} // namespace
} // namespace platform
