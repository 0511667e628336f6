/*
 * Checks the translation of SDL scancodes, which stand for key positions, into the game's key
 * codes from 1 to 255, with -1 for keys that have none. Known pairs are compared first, then
 * inputs that must be dropped, and last SDL's whole range is swept.
 */
#include "platform/key_table.hpp"

#include <SDL2/SDL_keyboard.h>

#include <gtest/gtest.h>

using platform::VirtualKeyFromScancode;

TEST(KeyTable, MapsScancodesToTheGameCodes) {
    // Digits cannot be mapped by one offset, because SDL places 0 after 9 while its code 48 comes
    // before 49. Return and keypad Enter share 13, so a code does not always lead back to one key.
    const struct {
        SDL_Scancode scancode;
        int code;
    } cases[] = {
        {SDL_SCANCODE_A, 65},        {SDL_SCANCODE_Q, 81},       {SDL_SCANCODE_Z, 90},
        {SDL_SCANCODE_1, 49},        {SDL_SCANCODE_9, 57},       {SDL_SCANCODE_0, 48},
        {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_TAB, 9},      {SDL_SCANCODE_RETURN, 13},
        {SDL_SCANCODE_KP_ENTER, 13}, {SDL_SCANCODE_ESCAPE, 27},  {SDL_SCANCODE_SPACE, 32},
        {SDL_SCANCODE_DELETE, 46},   {SDL_SCANCODE_LEFT, 37},    {SDL_SCANCODE_UP, 38},
        {SDL_SCANCODE_RIGHT, 39},    {SDL_SCANCODE_DOWN, 40},    {SDL_SCANCODE_F1, 112},
        {SDL_SCANCODE_F5, 116},      {SDL_SCANCODE_F12, 123},    {SDL_SCANCODE_LGUI, 91},
        {SDL_SCANCODE_RGUI, 92},     {SDL_SCANCODE_LSHIFT, 160}, {SDL_SCANCODE_RSHIFT, 161},
        {SDL_SCANCODE_LCTRL, 162},   {SDL_SCANCODE_RCTRL, 163},  {SDL_SCANCODE_LALT, 164},
        {SDL_SCANCODE_RALT, 165},    {SDL_SCANCODE_MINUS, 189},  {SDL_SCANCODE_EQUALS, 187},
        {SDL_SCANCODE_KP_0, 96},     {SDL_SCANCODE_KP_9, 105},   {SDL_SCANCODE_F13, 124},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VirtualKeyFromScancode(c.scancode), c.code) << SDL_GetScancodeName(c.scancode);
    }
}

TEST(KeyTable, KeysWithoutCodeAreDropped) {
    // The last three values lie outside the valid scancodes and must give -1 instead of reaching
    // past a table.
    for (const int scancode : {int(SDL_SCANCODE_UNKNOWN), int(SDL_SCANCODE_MUTE), int(SDL_SCANCODE_KP_EQUALS),
                               int(SDL_SCANCODE_AUDIOPLAY), -1, int(SDL_NUM_SCANCODES), 100000}) {
        EXPECT_EQ(VirtualKeyFromScancode(scancode), -1) << scancode;
    }
}

TEST(KeyTable, EveryCodeFitsTheGameTables) {
    for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
        const int code = VirtualKeyFromScancode(scancode);
        // Code 0 is not allowed either, and 256 would be one past a table of 256 entries.
        EXPECT_TRUE(code == -1 || (code > 0 && code < 256)) << scancode;
    }
}
