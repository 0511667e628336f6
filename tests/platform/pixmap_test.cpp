/*
 * Checks that a pixmap returns written pixels unchanged, ignores writes and reads 0 outside its
 * bounds, and treats a negative size as empty.
 */
#include "platform/pixmap.hpp"

#include <gtest/gtest.h>

using platform::Argb;
using platform::Pixmap;

TEST(Pixmap, ReadsBackWhatWasWrittenAndIgnoresOutside) {
    Pixmap p(3, 2, Argb(255, 1, 2, 3));
    p.WritePixel(2, 1, Argb(10, 20, 30, 40));
    p.WritePixel(3, 0, Argb(1, 1, 1, 1));
    p.WritePixel(-1, 0, Argb(1, 1, 1, 1));
    EXPECT_EQ(p.ReadPixel(2, 1), Argb(10, 20, 30, 40));
    EXPECT_EQ(p.ReadPixel(0, 0), Argb(255, 1, 2, 3));
    EXPECT_EQ(p.ReadPixel(3, 0), 0u);
    EXPECT_EQ(p.ReadPixel(0, 2), 0u);
}

TEST(Pixmap, NegativeSizeIsEmpty) {
    Pixmap p(-4, 5);
    EXPECT_TRUE(p.Empty());
    // The width is reported as 0, not as the negative number given.
    EXPECT_EQ(p.Width(), 0);
}
