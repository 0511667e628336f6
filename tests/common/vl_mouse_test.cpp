/*
 * Drives a mouse tracker tick by tick and checks the hold counts, double clicks and drags it
 * derives. Each Step moves a fake clock, writes the buttons and cursor into the fake host's mouse
 * record and runs one update; the readers then answer for that tick. The tracker shares the clock,
 * that record and the key tables with the fixture, so a test that replaces the tracker must also
 * copy the clock into its `_milliCounter` before stepping.
 */
#include "common/vl_mouse.hpp"

#include "common/input.hpp"
#include "common/millisecond_clock.hpp"
#include "support/fresh_state.hpp"
#include "support/host_fixture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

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
    // -1 means that no drag start is held; the release at the end of the drag test brings it back.
    EXPECT_EQ(tracker.DragStartX, -1);
    EXPECT_EQ(tracker.IsDragging, 0);
}

// Sets the counters by hand and runs no update, so the readers must hand back the fields as they
// stand.
TEST(ClickTracker, ReadersGiveTheCounts) {
    VLMouse tracker;
    tracker.MBL = 3;
    tracker.MBR = 1;
    tracker.MBLDC = 1;
    EXPECT_EQ(tracker.LeftClick(), 3);
    EXPECT_EQ(tracker.RightClick(), 1);
    EXPECT_EQ(tracker.DoubleClick(), 1);
}

namespace {

// The tracker reading the game's mouse record on a fake clock; `Step` holds the buttons for one update.
class ClickUpdates : public HostFixture {
protected:
    ClickUpdates() {
        WireGameClock([this] { return now; });
        // Starts the stored count at the fake time, so the first Step measures only its own
        // milliseconds.
        tracker._milliCounter = int(now);
    }
    // The wired clock reads `now` through `this`, so it has to go before the fixture does.
    ~ClickUpdates() override { WireGameClock(nullptr); }

    void Step(const int left, const int right, const std::uint32_t ms = 5, const int x = 100,
              const int y = 100) {
        // Time moves before the update, so the update sees this Step's gap together with its
        // buttons.
        now += ms;
        gameHost->Mouse->b1 = left;
        gameHost->Mouse->b2 = right;
        gameHost->Mouse->x = x;
        gameHost->Mouse->y = y;
        tracker.UpdateMouseClicks();
    }

    std::uint32_t now = 50000;
    VLMouse tracker;

private:
    // The tracker reads the key tables.
    const FreshState<TInputState> freshInput_{inputState()};
};

TEST_F(ClickUpdates, HeldButtonsCountTicksAndDropToZeroOnRelease) {
    std::vector<int> left;
    for (const int held : {1, 1, 1, 0}) {
        Step(held, 0);
        left.push_back(tracker.LeftClick());
    }
    EXPECT_EQ(left, (std::vector<int>{1, 2, 3, 0}));
    Step(1, 1);
    EXPECT_EQ(tracker.LeftClick(), 1);
    EXPECT_EQ(tracker.RightClick(), 1);
}

TEST_F(ClickUpdates, SecondPressNearAndSoonIsADoubleClick) {
    struct Case {
        const char* name;
        int releasedTicks; // of 5 ms each
        std::uint32_t stallMs;
        int dx;
        int doubleClick;
    };
    const Case cases[] = {
        {"300 ms, 10 px", 60, 0, 10, 1},
        {"300 ms, 30 px", 60, 0, 30, 0},
        {"600 ms", 120, 0, 0, 0},
        {"a stall over a second does not count", 20, 1500, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last case ended with the button held; on the old tracker the next press would only
        // prolong that hold.
        tracker = VLMouse();
        tracker._milliCounter = int(now);
        Step(1, 0);
        EXPECT_EQ(tracker.DoubleClick(), 0);
        for (int tick = 0; tick < c.releasedTicks; ++tick) {
            Step(0, 0);
        }
        // The stall falls in the same update as the second press: 20 released ticks use up 100 ms,
        // then a gap of 1505 ms arrives. Counted, it would empty the 500 ms window; the press is
        // still a double click.
        Step(1, 0, 5 + c.stallMs, 100 + c.dx);
        EXPECT_EQ(tracker.LeftClick(), 1);
        EXPECT_EQ(tracker.DoubleClick(), c.doubleClick);
        // A double click shows for one tick only, even while the button stays down.
        Step(1, 0);
        EXPECT_EQ(tracker.DoubleClick(), 0);
    }
}

TEST_F(ClickUpdates, LeftPressWithControlCountsAsRight) {
    ccPutKeyDown(162);
    Step(1, 0);
    Step(1, 0);
    EXPECT_EQ(tracker.RightClick(), 2);
    EXPECT_EQ(tracker.LeftClick(), 0);
    // The left button is still held here, so its hold starts again at 1 on the left side.
    ccPutKeyUp(162);
    Step(1, 0);
    EXPECT_EQ(tracker.RightClick(), 0);
    EXPECT_EQ(tracker.LeftClick(), 1);
}

// Presses come 10 ms apart, well inside 500 ms. The second closes the window, so the third only
// opens a new one and the fourth is the next double click.
TEST_F(ClickUpdates, ADoubleClickClosesItsWindowSoAQuickThirdPressStartsAfresh) {
    Step(1, 0);
    Step(0, 0);
    Step(1, 0);
    EXPECT_EQ(tracker.DoubleClick(), 1);
    Step(0, 0);
    Step(1, 0);
    EXPECT_EQ(tracker.DoubleClick(), 0);
    Step(0, 0);
    Step(1, 0);
    EXPECT_EQ(tracker.DoubleClick(), 1);
}

TEST_F(ClickUpdates, TheWindowRunsOnAcrossTheWrapOfTheClock) {
    struct Case {
        const char* name;
        std::uint32_t before;
    };
    for (const Case c : {Case{"32-bit wrap", 0xFFFFFFF0u}, Case{"sign of the stored count", 0x7FFFFFF0u}}) {
        SCOPED_TRACE(c.name);
        tracker = VLMouse();
        now = c.before;
        tracker._milliCounter = int(now);
        Step(1, 0);
        // The stored count goes from 0xFFFFFFF5 to 489, or from 0x7FFFFFF5 to a negative int. The
        // gap must still come out as 500, or the window would stay open and the next press would
        // pair up.
        Step(0, 0, 500); // across the wrap: a gap like any other, which closes the window
        EXPECT_LE(tracker.DoubleClickCounter, 0.0f);
        Step(1, 0);
        EXPECT_EQ(tracker.DoubleClick(), 0);
    }
}

TEST_F(ClickUpdates, AControlKeyGoingDownEndsALeftDrag) {
    Step(1, 0, 5, 100, 100);
    tracker.Drag();
    Step(1, 0, 5, 120, 100);
    EXPECT_EQ(tracker.Drag(), 1);
    ccPutKeyDown(163);
    Step(1, 0, 5, 120, 100);
    EXPECT_EQ(tracker.Drag(), 0);
    EXPECT_EQ(tracker.LeftClick(), 0);
    EXPECT_EQ(tracker.RightClick(), 1);
}

TEST_F(ClickUpdates, DragNeedsMoreThanFourPixelsAndLastsUntilTheRelease) {
    Step(1, 0, 5, 100, 100);
    EXPECT_EQ(tracker.Drag(), 0);
    Step(1, 0, 5, 103, 101);
    EXPECT_EQ(tracker.Drag(), 0);
    // The two distances are added: 3 + 1 = 4 is not enough, 3 + 2 = 5 is, though the straight line
    // is under 4.
    Step(1, 0, 5, 103, 102);
    EXPECT_EQ(tracker.Drag(), 1);
    Step(1, 0, 5, 100, 100);
    EXPECT_EQ(tracker.Drag(), 1);
    Step(0, 0);
    EXPECT_EQ(tracker.Drag(), 0);
    EXPECT_EQ(tracker.DragStartX, -1);
}

} // namespace
