/*
 * Answers questions about keys, typed characters and mouse buttons from one of two sources, chosen
 * by ccPolledInputState. In table mode the ccPut functions fill the shared TInputState and the key
 * readers take from it; in polled mode KeyHit, KeyDown, GetChar and the two general flushes go to
 * the platform. KeyPressed and FlushKey use the tables in both modes, and the ccMouse button
 * helpers ask the platform in both. The waiting helpers switch to polled mode for their own
 * duration and restore table mode on leaving.
 */
#include "common/input.hpp"

#include "common/host_input.hpp"
#include "common/mouse_record.hpp"
#include "common/vl_mouse.hpp"
#include "platform/clock.hpp"
#include "platform/events.hpp"
#include "platform/key_table.hpp"
#include "platform/polled_input.hpp"

#include <cstdint>

TInputState::TInputState() : ccWaitIdle([] { platform::Delay(1); }) {}

void TInputState::Reset() {
    *this = TInputState();
}

namespace {

constexpr int kButtons[] = {1, 2, 3};

bool IsKey(const int key) {
    return key >= 0 && key < ccKeyCount;
}

bool PolledMode() {
    return inputState().ccPolledInputState != 0;
}

// The slot of a ring counter.
int Slot(const int counter) {
    // The mask works as a remainder because the queue size is a power of two: counter 255 gives
    // slot 255, 256 gives slot 0 and 257 slot 1. Another size would need a real remainder.
    return counter & (ccCharQueueSize - 1);
}

TMouseRecord* MouseRecord() {
    THostInput* const host = HostInput();
    return host ? host->MouseRecord() : nullptr;
}

// The waiting helpers get no input in table mode, where nothing runs the pump: they wait in polled mode.
class PolledWhileWaiting {
public:
    PolledWhileWaiting() : switched(!PolledMode()) {
        // Switching happens just when the caller was in table mode, and the destructor undoes just
        // that. A caller already in polled mode stays in it after the wait.
        if (switched) {
            ccEnablePolledInput();
        }
    }
    ~PolledWhileWaiting() {
        if (switched) {
            ccDisablePolledInput();
        }
    }
    PolledWhileWaiting(const PolledWhileWaiting&) = delete;
    PolledWhileWaiting& operator=(const PolledWhileWaiting&) = delete;

private:
    const bool switched;
};

// Milliseconds since `start`, right across the clock's wrap.
std::int32_t MillisecsSince(const std::int32_t start) {
    // Unsigned subtraction wraps in a defined way where signed subtraction would overflow. From
    // 2147483640 to the wrapped reading -2147483646 it gives 10.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(platform::Millisecs()) -
                                     static_cast<std::uint32_t>(start));
}

} // namespace

int ccPutKeyDown(const int key) {
    if (IsKey(key)) {
        inputState().KeyStates[key] = 1;
        ++inputState().Keys[key];
    }
    return 0;
}

int ccPutKeyUp(const int key) {
    if (IsKey(key)) {
        inputState().KeyStates[key] = 0;
    }
    return 0;
}

int ccPutChar(const int character) {
    // The difference of the counters is the number of unread characters. At 256 the next slot is
    // that of the oldest unread one, which a write would replace.
    if (inputState().charPut - inputState().charGet < ccCharQueueSize) {
        inputState().charQueue[Slot(inputState().charPut)] = character;
        ++inputState().charPut;
    }
    return 0;
}

int KeyHit(const int key) {
    if (PolledMode()) {
        return platform::PolledKeyHit(key);
    }
    if (!IsKey(key) || inputState().Keys[key] == 0) {
        return 0;
    }
    // The counter goes to zero rather than down by one, so three presses since the last call give
    // a single hit.
    inputState().Keys[key] = 0;
    return 1;
}

int KeyDown(const int key) {
    if (PolledMode()) {
        return platform::PolledKeyDown(key) ? 1 : 0;
    }
    return IsKey(key) ? inputState().KeyStates[key] : 0;
}

int GetChar() {
    if (PolledMode()) {
        return platform::PolledGetChar();
    }
    if (inputState().charGet == inputState().charPut) {
        return 0;
    }
    const int character = inputState().charQueue[Slot(inputState().charGet)];
    ++inputState().charGet;
    return character;
}

int KeyPressed() {
    for (int key = 0; key < ccKeyCount; ++key) {
        if (inputState().Keys[key] == 1) {
            return key;
        }
    }
    return -1;
}

int AnyKeyPressed() {
    return KeyPressed() >= 0 ? 1 : 0;
}

int FlushKeys() {
    if (PolledMode()) {
        platform::PolledFlushKeys();
        return 0;
    }
    inputState().Keys.fill(0);
    // A key still held reads as up after this until another key-down event arrives for it.
    inputState().KeyStates.fill(0);
    inputState().charGet = 0;
    inputState().charPut = 0;
    return 0;
}

int FlushKey(const int key) {
    if (IsKey(key)) {
        inputState().Keys[key] = 0;
        inputState().KeyStates[key] = 0;
    }
    return 0;
}

int FlushMouse() {
    if (PolledMode()) {
        platform::PolledFlushMouse();
        return 0;
    }
    if (TMouseRecord* const mouse = MouseRecord()) {
        mouse->ClearButtons();
    }
    return 0;
}

int ccEnablePolledInput() {
    platform::EnablePolledInput();
    inputState().ccPolledInputState = 1;
    return 0;
}

int ccDisablePolledInput() {
    platform::DisablePolledInput();
    inputState().ccPolledInputState = 0;
    platform::DrainEvents();
    return 0;
}

int ccAnyKeyPressed() {
    for (int key = 0; key < ccKeyCount; ++key) {
        if (KeyHit(key) != 0) {
            return 1;
        }
    }
    return 0;
}

int ccMouseHit() {
    for (const int button : kButtons) {
        if (platform::PolledMouseHit(button) != 0) {
            return 1;
        }
    }
    return 0;
}

int ccMouseButtons() {
    int hits = 0;
    for (const int button : kButtons) {
        // Each button is asked without an early exit, so no hit stays behind for a later call,
        // unlike in ccMouseHit.
        hits += platform::PolledMouseHit(button);
    }
    return hits;
}

int ccMouseDown() {
    for (const int button : kButtons) {
        if (platform::PolledMouseDown(button)) {
            return 1;
        }
    }
    return 0;
}

int ccMouseDownTotal() {
    int held = 0;
    for (const int button : kButtons) {
        held += platform::PolledMouseDown(button) ? 1 : 0;
    }
    return held;
}

int ccAnyInput() {
    // The mouse is not asked once a key has a hit, so a mouse hit made at the same time stays for
    // the next call.
    return ccAnyKeyPressed() != 0 || ccMouseHit() != 0 ? 1 : 0;
}

int ccControlDown() {
    const int left = KeyDown(platform::key::LeftControl);
    return left != 0 ? left : KeyDown(platform::key::RightControl);
}

int ccShiftDown() {
    const int left = KeyDown(platform::key::LeftShift);
    return left != 0 ? left : KeyDown(platform::key::RightShift);
}

int IsMouseInside(const int left, const int top, const int right, const int bottom) {
    const TMouseRecord* const mouse = MouseRecord();
    if (mouse == nullptr) {
        return 0;
    }
    return left < mouse->x && mouse->x < right && top < mouse->y && mouse->y < bottom ? 1 : 0;
}

int vlCheckMouseOverPosition(const int x1, const int y1, const int x2, const int y2) {
    return x1 <= vmouse().x && vmouse().x <= x2 && y1 <= vmouse().y && vmouse().y <= y2 ? 1 : 0;
}

int ccMouseShowHide() {
    platform::Event event;
    platform::PollEvent(event);
    return 0;
}

int ccQuitRequested() {
    return platform::QuitRequestWaiting() ? 1 : 0;
}

int ccWaitForKeyOrMouse() {
    // Must stand before the flushes, so that they clear the polled input that the loop then reads.
    // It also leaves scope after the closing flushes, which keeps the press that ended the wait
    // from being read again.
    const PolledWhileWaiting polled;
    FlushKeys();
    FlushMouse();
    while (ccAnyKeyPressed() == 0 && ccMouseHit() == 0) {
        inputState().ccWaitIdle();
    }
    FlushKeys();
    FlushMouse();
    return 0;
}

int ccWaitForTime(const float ms) {
    if (ms < 0.0f) {
        return 0;
    }
    const PolledWhileWaiting polled;
    const std::int32_t start = platform::Millisecs();
    float elapsed = 0.0f;
    // Elapsed time starts at 0 and the test includes equality, so a wait of 0 ms still looks at
    // the input once.
    while (elapsed <= ms) {
        elapsed = static_cast<float>(MillisecsSince(start));
        // Input is looked at after the time is taken, so a press found in the last pass still
        // gives -1. Nothing is flushed beforehand, unlike in ccWaitForKeyOrMouse.
        if (ccMouseButtons() != 0 || ccAnyKeyPressed() != 0) {
            return -1;
        }
        inputState().ccWaitIdle();
    }
    return 0;
}
