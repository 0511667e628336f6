/*
 * Exercises the two sources that input can come from: the key and character tables in
 * inputState(), filled by ccPutKeyDown, ccPutKeyUp and ccPutChar, and the platform's polled input,
 * filled by FeedPolled. ccEnablePolledInput and ccDisablePolledInput switch most readers between
 * them, so many tests depend on which mode is on when an event is fed or read. The fixture swaps
 * in a fresh input state around each test. The waiting helpers are driven without a real user by a
 * ccWaitIdle hook that feeds an event after a set number of looks.
 */
#include "common/input.hpp"

#include "common/game_host.hpp"
#include "common/vl_mouse.hpp"
#include "platform/polled_input.hpp"
#include "support/fake_game_host.hpp"
#include "support/fresh_state.hpp"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

using platform::Event;
using platform::EventKind;

namespace {

// Every test starts from the input state of a fresh game with the platform's polled input off, and leaves
// both so.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { platform::DisablePolledInput(); }
    // Runs while freshInput_ still exists, since members are destroyed after TearDown. The host is
    // cleared so that the next test starts without one.
    void TearDown() override {
        ccDisablePolledInput();
        SetGameHost(nullptr);
    }
    // Presses without releasing, so the key stays down and its press count grows with each round.
    static void Press(const int key, const int times = 1) {
        for (int i = 0; i < times; ++i) {
            ccPutKeyDown(key);
        }
    }
    static void FeedPolled(const EventKind kind, const int data, const int x = 0, const int y = 0) {
        platform::FeedPolledInput(Event{kind, data, x, y});
    }

private:
    // Built before SetUp and destroyed after TearDown, so it brackets everything a test does to
    // the input state.
    const FreshState<TInputState> freshInput_{inputState()};
};

} // namespace

// The table counts presses. KeyPressed looks for a count of exactly 1 and so misses a count of 3,
// while KeyHit answers 1 for any count and clears it. Whether the key is held is kept apart from
// that count.
TEST_F(InputTest, KeyHitTakesAllPressesAtOnceAndKeyDownFollowsTheKey) {
    Press(65, 3);
    EXPECT_EQ(KeyPressed(), -1); // pressed three times, not once
    EXPECT_EQ(KeyDown(65), 1);
    EXPECT_EQ(KeyHit(65), 1);
    EXPECT_EQ(KeyHit(65), 0);
    EXPECT_EQ(KeyDown(65), 1);
    ccPutKeyUp(65);
    EXPECT_EQ(KeyDown(65), 0);
}

TEST_F(InputTest, AReleaseKeepsThePressForItsReader) {
    Press(32);
    ccPutKeyUp(32);
    EXPECT_EQ(KeyDown(32), 0);
    EXPECT_EQ(KeyHit(32), 1);
}

// Key 13 pressed twice is skipped in favour of 40 pressed once. Key 0 is a valid answer, which is
// why "none" is -1 and AnyKeyPressed is compared with expected >= 0. The counts are checked
// afterwards because neither reader may use them up.
TEST_F(InputTest, KeyPressedFindsTheLowestKeyPressedExactlyOnceAndTakesNothing) {
    const struct {
        std::map<int, int> presses;
        int expected;
    } cases[] = {
        {{}, -1},      {{{40, 1}, {13, 1}}, 13}, {{{13, 2}, {40, 1}}, 40},
        {{{0, 1}}, 0}, {{{255, 1}}, 255},        {{{65, 2}}, -1},
    };
    for (const auto& c : cases) {
        FlushKeys();
        for (const auto& [key, times] : c.presses) {
            Press(key, times);
        }
        EXPECT_EQ(KeyPressed(), c.expected);
        EXPECT_EQ(AnyKeyPressed(), c.expected >= 0 ? 1 : 0);
        for (const auto& [key, times] : c.presses) {
            EXPECT_EQ(inputState().Keys[key], times) << key;
        }
    }
}

// These codes must be ignored, not folded into the table: 256 cut to eight bits would be key 0.
// The final KeyPressed looks for a press that ended up on a valid key.
TEST_F(InputTest, KeyCodesOutsideTheTablesAreNeverPressed) {
    for (const int key : {-1, -256, 256, 1000}) {
        Press(key);
        ccPutKeyUp(key);
        FlushKey(key);
        EXPECT_EQ(KeyHit(key), 0) << key;
        EXPECT_EQ(KeyDown(key), 0) << key;
    }
    EXPECT_EQ(KeyPressed(), -1);
}

// One call takes one key, the lowest first: 13, then 27, then nothing is left.
TEST_F(InputTest, AnyKeyPressedTakesOnlyTheLowestHit) {
    Press(27);
    Press(13);
    EXPECT_EQ(ccAnyKeyPressed(), 1);
    EXPECT_EQ(inputState().Keys[13], 0);
    EXPECT_EQ(inputState().Keys[27], 1);
    EXPECT_EQ(ccAnyKeyPressed(), 1);
    EXPECT_EQ(ccAnyKeyPressed(), 0);
}

// FlushKey clears both the count and the held state of a single key. FlushKeys does so for the
// rest and also sets the two ring counters back to 0, which drops the unread 'a'.
TEST_F(InputTest, FlushesForgetKeysAndCharacters) {
    Press(65);
    Press(66);
    ccPutChar('a');
    FlushKey(65);
    EXPECT_EQ(KeyHit(65), 0);
    EXPECT_EQ(KeyDown(65), 0);
    EXPECT_EQ(KeyDown(66), 1);

    FlushKeys();
    EXPECT_EQ(KeyHit(66), 0);
    EXPECT_EQ(KeyDown(66), 0);
    EXPECT_EQ(inputState().charGet, 0);
    EXPECT_EQ(inputState().charPut, 0);
    EXPECT_EQ(GetChar(), 0);
}

// When the ring is full, new characters are dropped and the oldest kept: of 300 put, 1000 to 1255
// come back and the last 44 are gone.
TEST_F(InputTest, TheCharacterRingKeeps256UnreadCharactersInOrder) {
    for (int i = 0; i < 300; ++i) {
        ccPutChar(1000 + i);
    }
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(GetChar(), 1000 + i);
    }
    EXPECT_EQ(GetChar(), 0);
}

TEST_F(InputTest, TheCharacterRingWrapsRoundAndCountsOnlyUnreadCharacters) {
    for (int i = 0; i < 200; ++i) {
        ccPutChar(i + 1);
        ASSERT_EQ(GetChar(), i + 1);
    }
    for (int i = 0; i < 300; ++i) {
        ccPutChar(5000 + i);
    }
    // The counter is not brought back to the ring size: 200 earlier characters plus the 256
    // accepted make 456, and the 44 refused ones do not count.
    EXPECT_EQ(inputState().charPut, 456);
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(GetChar(), 5000 + i);
    }
    EXPECT_EQ(GetChar(), 0);
}

TEST_F(InputTest, ControlAndShiftReadEitherKey) {
    const struct {
        std::vector<int> held;
        int control;
        int shift;
    } cases[] = {
        {{}, 0, 0}, {{162}, 1, 0}, {{163}, 1, 0}, {{160}, 0, 1}, {{161, 163}, 1, 1}, {{164, 91}, 0, 0},
    };
    for (const auto& c : cases) {
        // Keys pressed for the previous case are still held, so they are flushed before the next
        // one.
        FlushKeys();
        for (const int key : c.held) {
            Press(key);
        }
        EXPECT_EQ(ccControlDown(), c.control);
        EXPECT_EQ(ccShiftDown(), c.shift);
    }
}

// Events of both sources are waiting at once, which shows which one each reader uses. KeyPressed
// still finds 65 in the table during polled mode, and the press and 't' stored before the switch
// can be read after switching back.
TEST_F(InputTest, PolledModeRedirectsTheReadersButNotKeyPressed) {
    Press(65);
    ccPutChar('t');
    ccEnablePolledInput();
    EXPECT_EQ(inputState().ccPolledInputState, 1);
    FeedPolled(EventKind::KeyDown, 66);
    FeedPolled(EventKind::KeyDown, 66);
    FeedPolled(EventKind::KeyChar, 'p');

    EXPECT_EQ(KeyHit(65), 0);
    EXPECT_EQ(KeyDown(66), 1);
    EXPECT_EQ(KeyHit(66), 2);
    EXPECT_EQ(GetChar(), 'p');
    EXPECT_EQ(KeyPressed(), 65);
    FlushKeys();
    EXPECT_EQ(inputState().Keys[65], 1); // the polled state was flushed, not the tables

    ccDisablePolledInput();
    EXPECT_EQ(inputState().ccPolledInputState, 0);
    EXPECT_EQ(KeyHit(65), 1);
    EXPECT_EQ(GetChar(), 't');
}

TEST_F(InputTest, MouseHelpersReadThePolledButtons) {
    FeedPolled(EventKind::MouseDown, 1); // polled input is off: nothing is kept
    EXPECT_EQ(ccMouseHit(), 0);
    EXPECT_EQ(ccMouseDown(), 0);

    ccEnablePolledInput();
    FeedPolled(EventKind::MouseDown, 2);
    FeedPolled(EventKind::MouseDown, 3);
    EXPECT_EQ(ccMouseDown(), 1);
    EXPECT_EQ(ccMouseDownTotal(), 2);
    EXPECT_EQ(ccMouseHit(), 1);     // takes button 2's press
    EXPECT_EQ(ccMouseButtons(), 1); // and this one button 3's
    EXPECT_EQ(ccMouseButtons(), 0);
    FeedPolled(EventKind::MouseUp, 2);
    EXPECT_EQ(ccMouseDownTotal(), 1);
}

TEST_F(InputTest, AnyInputPrefersAKeyAndLeavesTheClick) {
    ccEnablePolledInput();
    FeedPolled(EventKind::KeyDown, 13);
    FeedPolled(EventKind::MouseDown, 1);
    EXPECT_EQ(ccAnyInput(), 1);
    EXPECT_EQ(ccAnyInput(), 1); // the click
    EXPECT_EQ(ccAnyInput(), 0);
}

// The record's fields are set by hand and flushed twice. The flush in polled mode must leave them
// alone, and only the one in table mode clears buttons, hits and totals.
TEST_F(InputTest, FlushMouseClearsTheMouseRecordInTableMode) {
    SetGameHost(nullptr);
    EXPECT_EQ(FlushMouse(), 0); // before the game runs there is nothing to clear

    const HostedFake hosted;
    TMouseRecord& mouse = *hosted.host->Mouse;
    mouse.b1 = 1;
    mouse.h1 = 1;
    // Brings the totals in line with the fields set above, since the checks below read mb as well.
    mouse.CalcButtonTotals();
    ccEnablePolledInput();
    FlushMouse();
    EXPECT_EQ(mouse.mb, 1); // polled mode flushes the platform's buttons only
    ccDisablePolledInput();
    FlushMouse();
    EXPECT_EQ(mouse.b1, 0);
    EXPECT_EQ(mouse.mb, 0);
    EXPECT_EQ(mouse.h1, 0);
    EXPECT_EQ(mouse.mh, 0);
}

// Both edges are outside: for 10 to 20, x = 11 and 19 are in, 10 and 20 are out. Without a game
// host the answer is 0 even for a box around the origin.
TEST_F(InputTest, IsMouseInsideExcludesTheEdges) {
    const HostedFake hosted;
    FakeGameHost* const gameHost = hosted.host.get();
    const struct {
        int x, y, expected;
    } cases[] = {
        {10, 15, 0}, {11, 15, 1}, {19, 19, 1}, {20, 15, 0}, {15, 10, 0}, {15, 20, 0}, {-5, 15, 0},
    };
    for (const auto& c : cases) {
        gameHost->Mouse->x = c.x;
        gameHost->Mouse->y = c.y;
        EXPECT_EQ(IsMouseInside(10, 10, 20, 20), c.expected) << c.x << "," << c.y;
    }
    SetGameHost(nullptr);
    EXPECT_EQ(IsMouseInside(-100, -100, 100, 100), 0);
}

// In contrast to IsMouseInside, 10 and 20 both count as inside here, and this helper reads
// vmouse() instead of the host's mouse.
TEST_F(InputTest, CheckMouseOverPositionIncludesTheEdges) {
    // The fixture does not reset vmouse(), so the test puts it back itself at the end.
    const VLMouse saved = vmouse();
    const struct {
        int x, y, expected;
    } cases[] = {
        {10, 15, 1}, {20, 15, 1}, {21, 15, 0}, {9, 15, 0}, {15, 10, 1}, {15, 20, 1}, {15, 21, 0},
    };
    for (const auto& c : cases) {
        vmouse().x = c.x;
        vmouse().y = c.y;
        EXPECT_EQ(vlCheckMouseOverPosition(10, 10, 20, 20), c.expected) << c.x << "," << c.y;
    }
    vmouse() = saved;
}

TEST_F(InputTest, WaitForTimeReturnsAtOnceWithANegativeTime) {
    ccEnablePolledInput();
    FeedPolled(EventKind::KeyDown, 13);
    EXPECT_EQ(ccWaitForTime(-1.0f), 0);
    EXPECT_EQ(KeyHit(13), 1); // nobody asked for the input
}

// A wait gives -1 when input ends it and 0 when time runs out. The minute is only an upper bound,
// as the event is already there. The last wait can run out only because the first two took the
// click and the key.
TEST_F(InputTest, WaitForTimeEndsOnInputOrWhenTheTimeRunsOut) {
    ccEnablePolledInput();
    FeedPolled(EventKind::MouseDown, 2);
    EXPECT_EQ(ccWaitForTime(60000.0f), -1);
    FeedPolled(EventKind::KeyDown, 13);
    EXPECT_EQ(ccWaitForTime(60000.0f), -1);
    EXPECT_EQ(ccWaitForTime(2.0f), 0);
}

// The wait has to switch polled input on by itself, because an event fed while it is off is not
// kept. The hook runs between looks and supplies the key on its third call; afterwards both mode
// flags must be off again.
TEST_F(InputTest, WaitForTimeInTableModeWaitsOnThePolledInputAndComesBack) {
    int looks = 0;
    inputState().ccWaitIdle = [&looks] {
        if (++looks == 3) {
            FeedPolled(EventKind::KeyDown, 32);
        }
    };
    EXPECT_EQ(ccWaitForTime(60000.0f), -1);
    EXPECT_EQ(looks, 3);
    EXPECT_EQ(inputState().ccPolledInputState, 0);
    EXPECT_FALSE(platform::PolledInputEnabled());
}

TEST_F(InputTest, WaitForKeyOrMouseIgnoresEarlierInputAndFlushesTheOneThatEndsIt) {
    const struct {
        bool polledBefore;
        EventKind kind;
        int data;
    } cases[] = {
        {true, EventKind::KeyDown, 27},
        {true, EventKind::MouseDown, 3},
        {false, EventKind::MouseDown, 1},
    };
    for (const auto& c : cases) {
        if (c.polledBefore) {
            ccEnablePolledInput();
            FeedPolled(EventKind::KeyDown, 65); // before the wait: flushed, so it cannot end it
        }
        int looks = 0;
        inputState().ccWaitIdle = [&looks, &c] {
            // By the fifth look the flush at the start of the wait is over, so this event is the
            // one that ends it.
            if (++looks == 5) {
                FeedPolled(c.kind, c.data);
            }
        };
        EXPECT_EQ(ccWaitForKeyOrMouse(), 0);
        EXPECT_EQ(looks, 5);
        EXPECT_EQ(inputState().ccPolledInputState, c.polledBefore ? 1 : 0);
        // Neither the hit nor the held button may remain, or the input that ended the wait would
        // also trigger whatever reads next.
        if (c.polledBefore) {
            EXPECT_EQ(ccAnyInput(), 0);
            EXPECT_EQ(ccMouseDown(), 0);
        }
        ccDisablePolledInput();
    }
}

// Moves the fields off their starting values first. One character is read and another left unread,
// so that charGet and charPut both differ from 0, and the idle hook is emptied because a fresh
// state has a callable one.
TEST_F(InputTest, ResetPutsEveryTableCounterAndHookBackToTheStartOfAFreshGame) {
    Press(65, 2);
    ccPutKeyUp(66);
    ccPutChar('x');
    GetChar();
    ccPutChar('y');
    inputState().ccPolledInputState = 1;
    inputState().MouseVisible = 1;
    inputState().ccWaitIdle = nullptr;

    inputState().Reset();

    EXPECT_EQ(inputState().Keys, (std::array<int, ccKeyCount>{}));
    EXPECT_EQ(inputState().KeyStates, (std::array<int, ccKeyCount>{}));
    EXPECT_EQ(inputState().charQueue, (std::array<int, ccCharQueueSize>{}));
    EXPECT_EQ(inputState().charGet, 0);
    EXPECT_EQ(inputState().charPut, 0);
    EXPECT_EQ(inputState().ccPolledInputState, 0);
    EXPECT_EQ(inputState().MouseVisible, 0);
    EXPECT_TRUE(inputState().ccWaitIdle); // the waiting helpers rest between looks again
}
