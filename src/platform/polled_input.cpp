/*
 * Turns events into state that a blocking loop can ask about: press counters, held flags, a queue
 * of typed characters and the last mouse position. Events change that state only while input is
 * enabled, and the hit and character queries use up what they return. The free functions share one
 * instance and collect waiting system events before they read or flush it.
 */
#include "platform/polled_input.hpp"

namespace platform {

namespace {

bool InRange(const int index, const int count) {
    return index >= 0 && index < count;
}

} // namespace

void PolledInput::Enable() {
    // Enabling twice must not flush, or presses not yet asked about would be lost.
    if (enabled) {
        return;
    }
    FlushKeys();
    FlushMouse();
    enabled = true;
}

void PolledInput::Disable() {
    FlushKeys();
    FlushMouse();
    enabled = false;
}

void PolledInput::Feed(const Event& event) {
    if (!enabled) {
        return;
    }
    switch (event.kind) {
    case EventKind::KeyDown:
        Press(event.data);
        break;
    case EventKind::KeyUp:
        // Only the held flag goes: a key pressed and released between two queries still counts as
        // a hit.
        if (InRange(event.data, kKeyCount)) {
            keysHeld[event.data] = false;
        }
        break;
    case EventKind::KeyChar:
        // Once 256 characters wait, later ones are dropped and the oldest are kept.
        if (chars.size() < kMaxChars) {
            chars.push_back(event.data);
        }
        break;
    case EventKind::MouseDown:
    case EventKind::MouseUp:
        Click(event);
        break;
    case EventKind::MouseMove:
        mouseX = event.x;
        mouseY = event.y;
        break;
    default:
        break;
    }
}

void PolledInput::Press(const int key) {
    if (InRange(key, kKeyCount)) {
        ++keyHits[key];
        keysHeld[key] = true;
    }
}

void PolledInput::Click(const Event& event) {
    // The position is taken before the button is checked, so a click of an unknown button still
    // moves the mouse.
    mouseX = event.x;
    mouseY = event.y;
    // Buttons count from 1 and slots from 0: button 3 uses slot 2, and button 0 gives -1, which is
    // refused.
    const int index = event.data - 1;
    if (!InRange(index, kButtonCount)) {
        return;
    }
    const bool down = event.kind == EventKind::MouseDown;
    buttonsHeld[index] = down;
    buttonHits[index] += down ? 1 : 0;
}

int PolledInput::KeyHit(const int key) {
    if (!InRange(key, kKeyCount)) {
        return 0;
    }
    const int hits = keyHits[key];
    keyHits[key] = 0;
    return hits;
}

bool PolledInput::KeyDown(const int key) const {
    return InRange(key, kKeyCount) && keysHeld[key];
}

int PolledInput::GetChar() {
    if (chars.empty()) {
        return 0;
    }
    const int character = chars.front();
    chars.pop_front();
    return character;
}

void PolledInput::FlushKeys() {
    keyHits.fill(0);
    // A key still held down reads as up until its next KeyDown event.
    keysHeld.fill(false);
    chars.clear();
}

int PolledInput::MouseHit(const int button) {
    if (!InRange(button - 1, kButtonCount)) {
        return 0;
    }
    const int hits = buttonHits[button - 1];
    buttonHits[button - 1] = 0;
    return hits;
}

bool PolledInput::MouseDown(const int button) const {
    return InRange(button - 1, kButtonCount) && buttonsHeld[button - 1];
}

void PolledInput::FlushMouse() {
    // The mouse position is kept; only presses and held buttons are cleared.
    buttonHits.fill(0);
    buttonsHeld.fill(false);
}

namespace {

PolledInput polled;

PolledInput& Collected() {
    CollectSystemEvents();
    return polled;
}

} // namespace

// Events already waiting happened before polled input was asked for: they go to the game's queue only.
void EnablePolledInput() {
    // This has to come before Enable, because Feed drops events while input is off.
    if (!polled.Enabled()) {
        CollectSystemEvents();
    }
    polled.Enable();
}

void DisablePolledInput() {
    polled.Disable();
}
bool PolledInputEnabled() {
    return polled.Enabled();
}
void FeedPolledInput(const Event& event) {
    polled.Feed(event);
}

int PolledKeyHit(const int key) {
    return Collected().KeyHit(key);
}
bool PolledKeyDown(const int key) {
    return Collected().KeyDown(key);
}
int PolledGetChar() {
    return Collected().GetChar();
}
void PolledFlushKeys() {
    Collected().FlushKeys();
}
int PolledMouseHit(const int button) {
    return Collected().MouseHit(button);
}
bool PolledMouseDown(const int button) {
    return Collected().MouseDown(button);
}
int PolledMouseX() {
    return Collected().MouseX();
}
int PolledMouseY() {
    return Collected().MouseY();
}
void PolledFlushMouse() {
    Collected().FlushMouse();
}

} // namespace platform
