/*
 * Translates SDL scancodes into the game's key codes through one array indexed by scancode. The
 * array is filled from contiguous runs of keys and a list of single pairs, then kept until the
 * program ends. A lookup checks the range and reads one entry.
 */
#include "platform/key_table.hpp"

#include <SDL2/SDL_scancode.h>

#include <array>

namespace platform {

namespace {

struct KeyPair {
    SDL_Scancode scancode;
    int code;
};

// Letters and digits are filled in as ranges; these are the other keys with an obvious code.
constexpr KeyPair kNamedKeys[] = {
    {SDL_SCANCODE_BACKSPACE, key::Backspace},
    {SDL_SCANCODE_TAB, key::Tab},
    {SDL_SCANCODE_RETURN, key::Return},
    {SDL_SCANCODE_KP_ENTER, key::Return},
    {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, key::Escape},
    {SDL_SCANCODE_SPACE, key::Space},
    {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, key::Left},
    {SDL_SCANCODE_UP, key::Up},
    {SDL_SCANCODE_RIGHT, key::Right},
    {SDL_SCANCODE_DOWN, key::Down},
    {SDL_SCANCODE_PRINTSCREEN, 44},
    {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, key::Delete},
    {SDL_SCANCODE_LGUI, key::LeftSuper},
    {SDL_SCANCODE_RGUI, key::RightSuper},
    {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144},
    {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_LSHIFT, key::LeftShift},
    {SDL_SCANCODE_RSHIFT, key::RightShift},
    {SDL_SCANCODE_LCTRL, key::LeftControl},
    {SDL_SCANCODE_RCTRL, key::RightControl},
    {SDL_SCANCODE_LALT, key::LeftAlt},
    {SDL_SCANCODE_RALT, key::RightAlt},
    {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_EQUALS, key::Equals},
    {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, key::Minus},
    {SDL_SCANCODE_PERIOD, 190},
    {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192},
    {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_NONUSBACKSLASH, 226},
};

using KeyTable = std::array<int, SDL_NUM_SCANCODES>;

KeyTable BuildKeyTable() {
    KeyTable table;
    // A local std::array of int starts with indeterminate values, so this fill is what gives keys
    // set nowhere below their -1.
    table.fill(-1);
    for (int i = 0; i < 26; ++i) {
        table[SDL_SCANCODE_A + i] = 'A' + i;
    }
    // SDL orders the digit row 1..9, 0; the keypad 1..9, 0 likewise.
    for (int i = 0; i < 9; ++i) {
        table[SDL_SCANCODE_1 + i] = '1' + i;
        // Keypad digits have codes of their own: keypad 1 gives 97 and keypad 9 gives 105, while
        // the row's 1 gives 49.
        table[SDL_SCANCODE_KP_1 + i] = 97 + i;
    }
    // Zero follows 9 among the scancodes but precedes 1 among the codes, so it cannot join the
    // loop.
    table[SDL_SCANCODE_0] = '0';
    table[SDL_SCANCODE_KP_0] = 96;
    for (int i = 0; i < 12; ++i) {
        table[SDL_SCANCODE_F1 + i] = key::F1 + i;
        // F13 does not follow F12 among the scancodes, so it needs a run of its own; the codes do
        // carry on, from 124 up to 135 for F24.
        table[SDL_SCANCODE_F13 + i] = key::F12 + 1 + i;
    }
    for (const KeyPair& pair : kNamedKeys) {
        table[pair.scancode] = pair.code;
    }
    return table;
}

} // namespace

int VirtualKeyFromScancode(const int scancode) {
    // Built on the first call, and only once even if several threads make that call together.
    static const KeyTable table = BuildKeyTable();
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) {
        return -1;
    }
    return table[scancode];
}

} // namespace platform
