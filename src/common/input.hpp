#pragma once

#include <array>
#include <functional>

// Keyboard and mouse readers of the whole game. Normally they read the tables that the shell's event pump
// fills at the start of every logic tick; in polled mode, around blocking loops that run no pump, they ask
// the platform's polled input instead. Key codes 0..255 are the game's virtual keys; other codes are
// never pressed. Mouse buttons are 1 left, 2 right, 3 middle.

inline constexpr int ccKeyCount = 256;
inline constexpr int ccCharQueueSize = 256;

// Everything the readers below keep between calls, in one place so that it can be put back to the
// start of a fresh game at once.
struct TInputState {
    TInputState();
    // Every member back to the value it had when the game started.
    void Reset();

    // Key-down events per key since its hits were last taken.
    std::array<int, ccKeyCount> Keys{};
    // 1 while the key is held.
    std::array<int, ccKeyCount> KeyStates{};
    // Ring of typed characters: unread ones lie from slot charGet AND 255 up to slot charPut AND 255. Both
    // counters only grow until FlushKeys sets them back to 0.
    std::array<int, ccCharQueueSize> charQueue{};
    int charGet = 0;
    int charPut = 0;
    // 1 in polled mode, 0 while the readers use the tables.
    int ccPolledInputState = 0;
    // Whether ccMouseShowHide last showed (1) or hid (0) the system pointer.
    int MouseVisible = 0;
    // Run between two looks at the input by the waiting helpers; it lets the processor rest a millisecond.
    std::function<void()> ccWaitIdle;
};

TInputState& inputState();

// What the event pump writes: one key-down, key-up or character event. A character arriving while the
// ring holds 256 unread ones is dropped.
int ccPutKeyDown(int key);
int ccPutKeyUp(int key);
int ccPutChar(int character);

// Whether the key was pressed since its hits were last taken; one call takes all of them.
int KeyHit(int key);
int KeyDown(int key);
// The oldest typed character, 0 when none.
int GetChar();
// The lowest key pressed exactly once since its counter was cleared, -1 when none; takes nothing. A key
// pressed twice before anyone took it is not reported.
int KeyPressed();
int AnyKeyPressed();
int FlushKeys();
int FlushKey(int key);
// Releases the mouse record's buttons and forgets its presses.
int FlushMouse();

int ccEnablePolledInput();
// Back to the tables; everything that happened meanwhile is dropped, so it never reaches the game.
int ccDisablePolledInput();

// Takes the hit of the lowest key that has one; the others keep theirs.
int ccAnyKeyPressed();
int ccAnyInput();
int ccControlDown();
int ccShiftDown();

// The platform's polled mouse buttons, in both modes (all 0 while polled input is off).
int ccMouseHit();       // takes the hit of the first of buttons 1, 2, 3 that has one
int ccMouseButtons();   // takes the hits of all three and counts them
int ccMouseDown();      // whether any button is held
int ccMouseDownTotal(); // how many are held

// Strictly inside the rectangle, for the mouse record's position.
int IsMouseInside(int left, int top, int right, int bottom);
// Inside the rectangle or on its edge, for the click tracker's position.
int vlCheckMouseOverPosition(int x1, int y1, int x2, int y2);

// Takes one event out of the platform's queue and drops it. It would show the system pointer when the
// pointer leaves the game and hide it when it comes back, but the platform reports neither.
int ccMouseShowHide();

// 1 while a quit request (the window closed, a quit signal) waits for the game's event pump: the blocking
// loops end early on it and leave it for the game to take.
int ccQuitRequested();

// Block until a key or a button is pressed; called in table mode, they wait in polled mode and then
// return to the tables.
int ccWaitForKeyOrMouse();
// -1 when a key or button is pressed within ms milliseconds, 0 when the time runs out.
int ccWaitForTime(float ms);
