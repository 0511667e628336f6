/*
 * Pins down the starting values of the mouse tracker and shows that its click readers return the
 * counts held in its public fields.
 */
#include "ui/vl_mouse.hpp"

#include <gtest/gtest.h>

TEST(ClickTracker, StartsWithNoClickAndNoDoubleClickWindow) {
    const VLMouse tracker;
    EXPECT_EQ(tracker.LeftClick(), 0);
    EXPECT_EQ(tracker.RightClick(), 0);
    EXPECT_EQ(tracker.DoubleClick(), 0);
    EXPECT_FLOAT_EQ(tracker.DoubleClickTime, 500.0f);
    EXPECT_FLOAT_EQ(tracker.DoubleClickCounter, 0.0f);
    EXPECT_EQ(tracker.DoubleClickX, -1);
    EXPECT_EQ(tracker.DoubleClickSquare, 30);
    EXPECT_EQ(tracker.DraggingPixels, 4);
    EXPECT_EQ(tracker.DragStartX, -1);
    EXPECT_EQ(tracker.IsDragging, 0);
}

TEST(ClickTracker, ReadersGiveTheCounts) {
    VLMouse tracker;
    // Left gets 3 and the others 1, so a LeftClick that read another count would fail.
    tracker.MBL = 3;
    tracker.MBR = 1;
    tracker.MBLDC = 1;
    EXPECT_EQ(tracker.LeftClick(), 3);
    EXPECT_EQ(tracker.RightClick(), 1);
    EXPECT_EQ(tracker.DoubleClick(), 1);
}
