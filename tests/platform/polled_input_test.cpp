/*
 * Checks input that is fed events and asked about later: which keys and buttons are down, how
 * often they were pressed, and which characters were typed. The fixture switches it on, and the
 * tests feed events directly. Reading a hit count clears only that count, while a flush also
 * forgets what is held down.
 */
#include "platform/polled_input.hpp"

#include <gtest/gtest.h>

using platform::Event;
using platform::EventKind;
using platform::PolledInput;

namespace {

class PolledInputTest : public ::testing::Test {
protected:
    void SetUp() override { input.Enable(); }
    void Feed(const EventKind kind, const int data = 0, const int x = 0, const int y = 0) {
        input.Feed({kind, data, x, y});
    }
    PolledInput input;
};

} // namespace

TEST_F(PolledInputTest, KeyHitCountsPressesAndReadingClearsThem) {
    Feed(EventKind::KeyDown, 65);
    // A repeat is not a new press, so only the two KeyDown events count.
    Feed(EventKind::KeyRepeat, 65);
    Feed(EventKind::KeyUp, 65);
    Feed(EventKind::KeyDown, 65);
    EXPECT_TRUE(input.KeyDown(65));
    EXPECT_EQ(input.KeyHit(65), 2);
    EXPECT_EQ(input.KeyHit(65), 0);
    EXPECT_TRUE(input.KeyDown(65));
    Feed(EventKind::KeyUp, 65);
    EXPECT_FALSE(input.KeyDown(65));
}

TEST_F(PolledInputTest, KeyCodesOutsideTheTableAreNeverPressed) {
    for (const int key : {-1, 256, 100000}) {
        // Codes run from 0 to 255, so 256 is the first one outside and its press must leave no
        // trace.
        Feed(EventKind::KeyDown, key);
        EXPECT_EQ(input.KeyHit(key), 0);
        EXPECT_FALSE(input.KeyDown(key));
    }
}

TEST_F(PolledInputTest, TypedCharactersComeBackInOrderUpTo256) {
    // A full queue drops the newest characters: 1000 to 1255 come back and 1256 to 1299 are lost,
    // after which GetChar answers 0.
    for (int i = 0; i < 300; ++i) {
        Feed(EventKind::KeyChar, 1000 + i);
    }
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(input.GetChar(), 1000 + i);
    }
    EXPECT_EQ(input.GetChar(), 0);
}

TEST_F(PolledInputTest, ButtonsCountHitsAndKeepPosition) {
    Feed(EventKind::MouseMove, 0, 10, 20);
    Feed(EventKind::MouseDown, 1, 11, 21);
    Feed(EventKind::MouseUp, 1, 12, 22);
    Feed(EventKind::MouseDown, 3, 13, 23);
    EXPECT_EQ(input.MouseHit(1), 1);
    EXPECT_EQ(input.MouseHit(1), 0);
    EXPECT_FALSE(input.MouseDown(1));
    EXPECT_TRUE(input.MouseDown(3));
    EXPECT_EQ(input.MouseHit(2), 0);
    EXPECT_EQ(input.MouseHit(0), 0);
    EXPECT_EQ(input.MouseHit(4), 0);
    // Button events move the pointer as well, so the last press at (13, 23) replaces the earlier
    // move.
    EXPECT_EQ(input.MouseX(), 13);
    EXPECT_EQ(input.MouseY(), 23);
}

TEST_F(PolledInputTest, FlushesForgetKeysCharactersAndButtons) {
    Feed(EventKind::KeyDown, 13);
    Feed(EventKind::KeyChar, 'x');
    Feed(EventKind::MouseDown, 2);
    input.FlushKeys();
    EXPECT_EQ(input.KeyHit(13), 0);
    EXPECT_FALSE(input.KeyDown(13));
    EXPECT_EQ(input.GetChar(), 0);
    // FlushKeys empties the typed characters too but leaves the buttons to FlushMouse.
    EXPECT_TRUE(input.MouseDown(2));
    input.FlushMouse();
    EXPECT_EQ(input.MouseHit(2), 0);
    EXPECT_FALSE(input.MouseDown(2));
}

TEST_F(PolledInputTest, SwitchedOffItStaysClearedAndSecondSwitchOnKeepsState) {
    Feed(EventKind::KeyDown, 32);
    // Enabling twice must not clear anything, or a key still held would be forgotten.
    input.Enable();
    EXPECT_TRUE(input.KeyDown(32));
    input.Disable();
    Feed(EventKind::KeyDown, 40);
    Feed(EventKind::MouseDown, 1);
    EXPECT_FALSE(input.KeyDown(32));
    EXPECT_EQ(input.KeyHit(40), 0);
    EXPECT_EQ(input.MouseHit(1), 0);
    input.Enable();
    // The press of 32 was never read, so 0 shows that switching off and on discards old counts.
    EXPECT_EQ(input.KeyHit(32), 0);
}
