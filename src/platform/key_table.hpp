#pragma once

namespace platform {

// The game's virtual-key codes (the common Windows numbering) for the keys it can name.
namespace key {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Delete = 46;
constexpr int N = 'N';
constexpr int P = 'P';
constexpr int Q = 'Q';
constexpr int Y = 'Y';
constexpr int LeftSuper = 91;
constexpr int RightSuper = 92;
constexpr int F1 = 112;
constexpr int F5 = F1 + 4;
constexpr int F12 = 123;
constexpr int LeftShift = 160;
constexpr int RightShift = 161;
constexpr int LeftControl = 162;
constexpr int RightControl = 163;
constexpr int LeftAlt = 164;
constexpr int RightAlt = 165;
constexpr int Equals = 187;
constexpr int Minus = 189;
} // namespace key

// The key code of an SDL scancode, or -1 for a key the game has no code for. Scancodes name physical
// keys, so a letter's code follows its place on the keyboard, not the layout.
int VirtualKeyFromScancode(int scancode);

} // namespace platform
