/*
 * Checks how one SDL event becomes none, one or several game events, by filling SDL_Event values
 * by hand and passing them to TranslateSdlEvent, so no window or event queue is needed. The call's
 * second argument says whether mouse positions are confined to the logical screen. The builders
 * start from a zeroed event and set only the fields a test needs. Mouse positions also depend on
 * the global window link, which a fixture sets and puts back.
 */
#include "platform/event_translation.hpp"
#include "platform/key_table.hpp"
#include "platform/window_link.hpp"

#include <SDL2/SDL_events.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using platform::Event;
using platform::EventKind;
using platform::TranslateSdlEvent;

namespace {

// SDL_Event is a union whose members all begin with the type, so both type assignments reach the
// same storage. A repeat other than 0 marks a held key's system repeat. The modifiers stay zero
// unless the caller sets them.
SDL_Event Key(const Uint32 type, const SDL_Scancode scancode, const int repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.keysym.scancode = scancode;
    e.key.repeat = Uint8(repeat);
    return e;
}

SDL_Event Text(const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // SDL's text field is an array of fixed size, so longer text is cut. strncpy then writes no
    // terminator; the last byte, left zero from the start, serves as one.
    std::strncpy(e.text.text, text.c_str(), sizeof e.text.text - 1);
    return e;
}

SDL_Event Window(const Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event Button(const Uint32 type, const Uint8 button, const int x = 0, const int y = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(const int x, const int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Wheel(const int y, const Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = direction;
    return e;
}

std::vector<int> Characters(const std::vector<Event>& events) {
    std::vector<int> out;
    for (const Event& event : events) {
        // A wrong kind is reported without stopping, so the caller still gets the characters to
        // compare.
        EXPECT_EQ(event.kind, EventKind::KeyChar);
        out.push_back(event.data);
    }
    return out;
}

void ExpectSingle(const std::vector<Event>& events, const EventKind kind, const int data) {
    // A failed assertion leaves only this helper, which keeps events[0] from being read out of an
    // empty vector; the calling test goes on.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, kind);
    EXPECT_EQ(events[0].data, data);
}

// Sets a letterboxed window link for one test and puts the plain one back afterwards.
class LetterboxedWindow : public ::testing::Test {
protected:
    // Bars of 160 and 30 pixels and a scale of 2: a window point becomes (x - 160) / 2 and (y -
    // 30) / 2 on the logical screen.
    void SetUp() override { platform::SetWindowLink({nullptr, 160.0f, 30.0f, 2.0f}); }
    void TearDown() override { platform::SetWindowLink({}); }
};

} // namespace

TEST(EventTranslation, KeysGiveDownUpAndRepeatWithTheGameCode) {
    ExpectSingle(TranslateSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_Q), false), EventKind::KeyDown, 81);
    ExpectSingle(TranslateSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_Q, 1), false), EventKind::KeyRepeat, 81);
    ExpectSingle(TranslateSdlEvent(Key(SDL_KEYUP, SDL_SCANCODE_Q), false), EventKind::KeyUp, 81);
    ExpectSingle(TranslateSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_F1), false), EventKind::KeyDown, 112);
    // A key without a game code gives no event at all, rather than one with code 0.
    EXPECT_TRUE(TranslateSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_MUTE), false).empty());
}

// SDL gives each key event the modifiers held as it happened; a press carries Command (Control or Super)
// and Alt on, so the quit and full-screen chords are judged in the order the keys went down.
TEST(EventTranslation, APressCarriesWhetherCommandOrAltWasHeldAsItWentDown) {
    // Shift and Num Lock set neither flag, and a release carries neither even while the modifier
    // is held.
    const struct {
        Uint32 type;
        Uint16 mod;
        bool withCommand;
        bool withAlt;
    } cases[] = {
        {SDL_KEYDOWN, KMOD_NONE, false, false}, {SDL_KEYDOWN, KMOD_LCTRL, true, false},
        {SDL_KEYDOWN, KMOD_RCTRL, true, false}, {SDL_KEYDOWN, KMOD_LGUI, true, false},
        {SDL_KEYDOWN, KMOD_RGUI, true, false},  {SDL_KEYDOWN, KMOD_LSHIFT | KMOD_LALT, false, true},
        {SDL_KEYDOWN, KMOD_RALT, false, true},  {SDL_KEYDOWN, KMOD_LCTRL | KMOD_NUM, true, false},
        {SDL_KEYUP, KMOD_LCTRL, false, false},  {SDL_KEYUP, KMOD_LALT, false, false},
    };
    for (const auto& c : cases) {
        SDL_Event key = Key(c.type, SDL_SCANCODE_RETURN);
        key.key.keysym.mod = c.mod;
        const std::vector<Event> events = TranslateSdlEvent(key, false);
        // Return also types a character, so more than one event may come; the flags are read from
        // the first, the key event.
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0].withCommand, c.withCommand) << "type " << c.type << ", mod " << c.mod;
        EXPECT_EQ(events[0].withAlt, c.withAlt) << "type " << c.type << ", mod " << c.mod;
    }
    SDL_Event repeat = Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, 1);
    repeat.key.keysym.mod = KMOD_LCTRL | KMOD_LALT;
    EXPECT_FALSE(TranslateSdlEvent(repeat, false)[0].withCommand) << "a held key is no new press";
    EXPECT_FALSE(TranslateSdlEvent(repeat, false)[0].withAlt) << "a held key is no new press";
}

TEST(EventTranslation, EditingKeysAlsoTypeTheirCharacterOncePerPress) {
    // The characters are the ASCII control codes for backspace, carriage return and escape. Typed
    // text drops control characters, so the press is their only source, and the KeyDown has to
    // come before the KeyChar.
    const struct {
        SDL_Scancode scancode;
        int character;
    } cases[] = {{SDL_SCANCODE_BACKSPACE, 8},
                 {SDL_SCANCODE_RETURN, 13},
                 {SDL_SCANCODE_KP_ENTER, 13},
                 {SDL_SCANCODE_ESCAPE, 27}};
    for (const auto& c : cases) {
        const auto events = TranslateSdlEvent(Key(SDL_KEYDOWN, c.scancode), false);
        ASSERT_EQ(events.size(), 2u) << c.character;
        EXPECT_EQ(events[0].kind, EventKind::KeyDown);
        EXPECT_EQ(events[1].kind, EventKind::KeyChar);
        EXPECT_EQ(events[1].data, c.character);
        // A held key's system repeats type nothing more.
        const auto repeats = TranslateSdlEvent(Key(SDL_KEYDOWN, c.scancode, 1), false);
        ASSERT_EQ(repeats.size(), 1u) << c.character;
        EXPECT_EQ(repeats[0].kind, EventKind::KeyRepeat);
        EXPECT_EQ(TranslateSdlEvent(Key(SDL_KEYUP, c.scancode), false).size(), 1u) << c.character;
    }
}

TEST(EventTranslation, TypedTextBecomesCodePoints) {
    // The text is UTF-8: E2 82 AC carries the bits 0010, 000010 and 101100, together 0x20AC. A
    // malformed sequence gives nothing and reading goes on after it, so the x behind the overlong
    // form still arrives. The literal before b is split because b would be read as another
    // hexadecimal digit of the escape.
    const struct {
        std::string text;
        std::vector<int> characters;
    } cases[] = {
        {"a", {'a'}},
        {"\xC3\xA9", {0xE9}}, // é
        {"a\xE2\x82\xAC"
         "b",
         {'a', 0x20AC, 'b'}},            // a€b
        {"\xF0\x9F\x98\x80", {0x1F600}}, // an emoji
        {"\xC3", {}},                    // cut short
        {"\xC0\xAF"
         "x",
         {'x'}},                  // overlong "/"
        {"\xED\xA0\x80", {}},     // a surrogate
        {"\xF4\x90\x80\x80", {}}, // beyond U+10FFFF
        {"\x7F\x08 ", {' '}},     // control characters come from the keys only
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Characters(TranslateSdlEvent(Text(c.text), false)), c.characters) << c.text;
    }
}

TEST(EventTranslation, FocusAndQuitBecomeApplicationEvents) {
    ExpectSingle(TranslateSdlEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST), false), EventKind::AppSuspend, 0);
    ExpectSingle(TranslateSdlEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED), false), EventKind::AppResume, 0);
    // Closing the window and SDL_QUIT give the same event. SDL sends both when the last window is
    // closed, so one close can bring AppTerminate twice.
    ExpectSingle(TranslateSdlEvent(Window(SDL_WINDOWEVENT_CLOSE), false), EventKind::AppTerminate, 0);
    EXPECT_TRUE(TranslateSdlEvent(Window(SDL_WINDOWEVENT_MOVED), false).empty());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ExpectSingle(TranslateSdlEvent(quit, false), EventKind::AppTerminate, 0);
}

// SDL numbers the middle button 2 and the right one 3, so these two change places. The extra
// buttons map to 0, and for those no event is made.
TEST(EventTranslation, MouseButtonsAreNumberedLeftRightMiddle) {
    EXPECT_EQ(platform::GameMouseButton(SDL_BUTTON_LEFT), 1);
    EXPECT_EQ(platform::GameMouseButton(SDL_BUTTON_RIGHT), 2);
    EXPECT_EQ(platform::GameMouseButton(SDL_BUTTON_MIDDLE), 3);
    EXPECT_EQ(platform::GameMouseButton(SDL_BUTTON_X1), 0);
    ExpectSingle(TranslateSdlEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), false),
                 EventKind::MouseDown, 2);
    ExpectSingle(TranslateSdlEvent(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE), false), EventKind::MouseUp,
                 3);
    EXPECT_TRUE(TranslateSdlEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X2), false).empty());
}

TEST(EventTranslation, WheelGivesStepsAwayFromThePlayerAsPositive) {
    ExpectSingle(TranslateSdlEvent(Wheel(2), false), EventKind::MouseWheel, 2);
    ExpectSingle(TranslateSdlEvent(Wheel(-1), false), EventKind::MouseWheel, -1);
    // In the flipped direction SDL reports y with the opposite sign, so the step is negated back.
    ExpectSingle(TranslateSdlEvent(Wheel(1, SDL_MOUSEWHEEL_FLIPPED), false), EventKind::MouseWheel, -1);
    // A wheel event without vertical movement, such as a purely sideways scroll, gives nothing.
    EXPECT_TRUE(TranslateSdlEvent(Wheel(0), false).empty());
}

TEST_F(LetterboxedWindow, MousePositionsLandOnTheLogicalScreen) {
    // The last pixel inside the picture, 1759, gives (1759 - 160) / 2 = 799.5, cut to 799. Over
    // the bars the result leaves the screen: 100 gives -30, which stays as it is unless confined,
    // when it becomes 0. Likewise 1900 gives 870, confined to 799.
    const struct {
        int windowX, windowY;
        bool confine;
        int x, y;
    } cases[] = {
        {160, 30, false, 0, 0},       {161, 31, false, 0, 0},     {1759, 1229, false, 799, 599},
        {960, 630, false, 400, 300},  {100, 10, false, -30, -10}, {100, 10, true, 0, 0},
        {1900, 1300, true, 799, 599},
    };
    for (const auto& c : cases) {
        const auto events = TranslateSdlEvent(Motion(c.windowX, c.windowY), c.confine);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, EventKind::MouseMove);
        EXPECT_EQ(events[0].x, c.x) << c.windowX;
        EXPECT_EQ(events[0].y, c.y) << c.windowY;
    }
    // A click carries its own position, mapped like a movement, so it does not rely on an earlier
    // MouseMove.
    const auto click = TranslateSdlEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 960, 630), false);
    ASSERT_EQ(click.size(), 1u);
    EXPECT_EQ(click[0].x, 400);
    EXPECT_EQ(click[0].y, 300);
}
