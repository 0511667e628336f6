/*
 * Tests a one-line text field on its own, fed through the input queues. Init and Reset make it
 * active and block the global keys; each Manage then takes at most one character and returns 0
 * while typing goes on, 1 when Return is accepted or -1 when Escape aborts. The blocked flag is a
 * single value shared between fields, so a field must release it when it ends and leave it alone
 * afterwards. Time is counted in Manage calls of 5 ms, which pace the Backspace repeat and the
 * cursor. The drawing tests read the recorded text calls in order.
 */
#include "ui/text_input.hpp"

#include "common/host_input.hpp"
#include "common/shadow.hpp"
#include "common/text_drawing.hpp"
#include "gfx/color.hpp"
#include "gfx/game_sound.hpp"
#include "platform/fake_font.hpp"
#include "platform/key_table.hpp"
#include "platform/text.hpp"
#include "widget_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using platform::DrawCall;
using platform::DrawOp;
using platform::test::FakeFont;
namespace key = platform::key;

constexpr int kEAcute = 0xE9;    // é, two bytes
constexpr int kEuro = 0x20AC;    // €, three bytes
constexpr int kSmiley = 0x1F600; // four bytes

// A field at (100, 50) in the fake image font (8 pixels a character), freshly initialised, with the global
// keys free and the text look put back afterwards.
class TextInput : public WidgetFixture {
protected:
    TextInput() {
        // Init sets the flag to 1 right after this, so a test that later finds 0 knows that the
        // field released it.
        HostInput()->GlobalKeysBlocked() = 0;
        field.Init(font, "", 100, 50, nullptr);
    }

    // Each character typed in a tick of its own.
    void Type(const std::vector<int>& characters) {
        // The results of Manage are dropped, so a test that needs one queues its last character
        // itself.
        for (const int c : characters) {
            ccPutChar(c);
            field.Manage();
        }
    }
    static int Blocked() { return HostInput()->GlobalKeysBlocked(); }
    // The sound needs no more than a name, because the tests compare the names of the sounds
    // played.
    void UseTypingSound() {
        MakeChannelPool();
        field.TypingSound = std::make_shared<TGameSound>();
        field.TypingSound->name = "TYPE";
    }
    // Keeps the text calls in drawing order, so that an index stands for the text, the cursor or
    // the dots whatever else was recorded.
    std::vector<DrawCall> Texts() const {
        std::vector<DrawCall> texts;
        for (const DrawCall& call : Calls()) {
            if (call.op == DrawOp::Text) {
                texts.push_back(call);
            }
        }
        return texts;
    }

    const std::shared_ptr<FakeFont> font = std::make_shared<FakeFont>();
    TTextInput field;
};

// Rows give their values in the order of these fields, so a row that sets a late one must spell
// out those before it, as the digits row does with 10, 1 and "".
struct TypingCase {
    // Also used as the test's name, so it must be unique and free of spaces and punctuation.
    const char* name;
    std::string start;
    std::vector<int> typed;
    std::string text;
    int maxLength = 10;
    // A 1 lets characters above 126 through; 0 and 2 both keep them out.
    int allowExtended = 1;
    std::string banned = "";
    int numbersOnly = 0;
    int uppercaseFirst = 0;
};

// Three characters of 2, 3 and 4 bytes fill a limit of 3 although they take 9 bytes. The digits
// row goes 1, 12, 1, 13: the letter and Escape are dropped while Backspace still works. Code 8 is
// Backspace, so the last row empties "Bob" before x arrives as a new first character. 0xD800 is
// half of a surrogate pair and 0x110000 lies just past the last Unicode code point, so neither is
// a character.
const TypingCase kTypingCases[] = {
    {"CharactersAppendInTheirOrder", "", {'B', 'o', 'b', ' ', '.', '\''}, "Bob .'"},
    {"TheEleventhCharacterIsIgnored", "", std::vector<int>(11, 'x'), std::string(10, 'x')},
    {"BackspaceDeletesTheLastCharacter", "abc", {key::Backspace}, "ab"},
    {"BackspaceOnAnEmptyFieldLeavesItEmpty", "", {key::Backspace, key::Backspace}, ""},
    {"BackspaceFreesRoomUnderTheLimit", "abc", {key::Backspace, 'x', 'y'}, "abx", 3},
    {"BackspaceRemovesAWholeTwoByteCharacter", "n\xC3\xA9", {key::Backspace}, "n"},
    {"BackspaceRemovesAWholeFourByteCharacter", "a\xF0\x9F\x98\x80", {key::Backspace}, "a"},
    {"UnicodeCharactersAreStoredAsUtf8",
     "",
     {kEAcute, kEuro, kSmiley},
     "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
    {"TheLimitCountsCharactersNotBytes",
     "",
     {kEAcute, kEuro, kSmiley, 'x'},
     "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
     3},
    {"CharactersAbove126NeedAllowExtendedChars", "", {kEAcute, 'a'}, "a", 10, 0},
    {"AllowExtendedCharsMustBeExactlyOne", "", {kEAcute, 'a'}, "a", 10, 2},
    {"ControlCodesNeverReachTheText", "", {key::Tab, 0x7F, 0x85, 'a'}, "a"},
    {"CodesThatAreNoCharactersAreRefused", "", {0xD800, 0x110000, -5, 'a'}, "a"},
    {"ABannedCharacterIsDropped", "", {'A', '/', 'B'}, "AB", 10, 1, TTextInput::FileNameUnsafeChars},
    {"ABannedUnicodeCharacterIsDropped", "", {kEuro, 'x'}, "x", 10, 1, "\xE2\x82\xAC"},
    {"DigitsOnlyDropsLettersAndEscape",
     "",
     {'1', 'a', key::Escape, '2', key::Backspace, '3'},
     "13",
     10,
     1,
     "",
     1},
    {"TheFirstCharacterTypedIsUpperCased", "", {'b', 'o', 'b'}, "Bob", 10, 1, "", 0, 1},
    {"DeletingBackToEmptyUpperCasesAgain", "Bob", {8, 8, 8, 'x'}, "X", 10, 1, "", 0, 1},
};

// The test library calls this to show a row by its name in messages. It has to stay in the
// namespace of TypingCase to be found.
void PrintTo(const TypingCase& c, std::ostream* out) {
    *out << c.name;
}

// Joins the field fixture with the table, so each row runs on a fresh field.
class TextInputTyping : public TextInput, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TextInputTyping, GivesTheText) {
    const TypingCase& c = GetParam();
    // The fixture has initialised the field empty, so it is started again with the row's own text.
    field.Init(font, c.start, 100, 50, nullptr);
    field.MaxLength = c.maxLength;
    field.AllowExtendedChars = c.allowExtended;
    field.BannedChars = c.banned;
    field.NumbersOnly = c.numbersOnly;
    field.UppercaseFirstCharAsTyped = c.uppercaseFirst;
    Type(c.typed);
    EXPECT_EQ(field.Text, c.text);
    // CurrentChar is one past the last character, counted in code points: 1 for an empty text, 4
    // for the three characters that take 9 bytes.
    EXPECT_EQ(field.CurrentChar, int(platform::CodePointCount(c.text)) + 1);
    // No row may end the field, which also shows that Escape in the digits row did not abort.
    EXPECT_EQ(field.Active, 1);
}

INSTANTIATE_TEST_SUITE_P(TextInput, TextInputTyping, ::testing::ValuesIn(kTypingCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TextInput, InitBlocksTheGlobalKeysAndDropsWhatWasTypedBefore) {
    // Both are pending when Init runs again. If the character survived, the Manage below would
    // make the text "Ala".
    ccPutChar('a');
    ccPutKeyDown(key::P);
    field.Init(font, "Al", 10, 20, nullptr);
    EXPECT_EQ(Blocked(), 1);
    EXPECT_EQ(field.CurrentChar, 3);
    EXPECT_EQ(field.CursorFlashSpeed, 50);
    EXPECT_EQ(KeyDown(key::P), 0);
    field.Manage();
    EXPECT_EQ(field.Text, "Al");
}

// Characters not yet taken stay queued in order, so several typed within one tick are not lost.
TEST_F(TextInput, TakesOneCharacterATick) {
    for (const int c : {'a', 'b', 'c'}) {
        ccPutChar(c);
    }
    field.Manage();
    EXPECT_EQ(field.Text, "a");
    field.Manage();
    field.Manage();
    EXPECT_EQ(field.Text, "abc");
}

TEST_F(TextInput, TheForwardDeleteKeyLeavesTheText) {
    Type({'a', 'b'});
    // The key comes without a character, which shows that the field does not act on the Delete
    // key.
    ccPutKeyDown(key::Delete);
    field.Manage();
    EXPECT_EQ(field.Text, "ab");
}

TEST_F(TextInput, AHeldBackspaceRepeatsAfterTheFirstDelayThenAtTheRepeatPace) {
    field.Init(font, "abcdef", 100, 50, nullptr);
    // The key-down marks Backspace as held, and the character makes the first deletion. A press
    // counted through both would remove two characters here.
    ccPutKeyDown(key::Backspace);
    ccPutChar(key::Backspace);
    field.Manage();
    EXPECT_EQ(field.Text, "abcde");
    // These 79 ticks delete nothing; the 80th, at 80 x 5 = 400 ms, does. After that 20 ticks, or
    // 100 ms, bring the next deletion.
    for (int tick = 1; tick < 80; ++tick) { // 400 ms
        field.Manage();
    }
    EXPECT_EQ(field.Text, "abcde");
    field.Manage();
    EXPECT_EQ(field.Text, "abcd");
    for (int tick = 0; tick < 20; ++tick) { // 100 ms
        field.Manage();
    }
    EXPECT_EQ(field.Text, "abc");
    ccPutKeyUp(key::Backspace);
    // 200 ticks are ten repeat periods, so a repeat that outlived the release would show.
    for (int tick = 0; tick < 200; ++tick) {
        field.Manage();
    }
    EXPECT_EQ(field.Text, "abc");
}

TEST_F(TextInput, TypingPlaysTheTypingSoundButRefusedKeysStaySilent) {
    UseTypingSound();
    field.MaxLength = 1;
    // With room for one character, the first Backspace and the b are refused. The a and the last
    // Backspace change the text, hence two sounds.
    Type({key::Backspace, 'a', 'b', key::Backspace});
    EXPECT_EQ(game->Names(), (std::vector<std::string>{"TYPE", "TYPE"}));
}

TEST_F(TextInput, ReturnAcceptsTheTextAndFreesTheGlobalKeys) {
    UseTypingSound();
    Type({'a'});
    ccPutChar(key::Return);
    // Waits behind the Return and must be dropped, so that it does not reach whatever reads input
    // next.
    ccPutChar('b');
    EXPECT_EQ(field.Manage(), 1);
    EXPECT_EQ(field.Text, "a");
    EXPECT_EQ(field.Active, 0);
    EXPECT_EQ(field.Done, 1);
    EXPECT_EQ(Blocked(), 0);
    EXPECT_EQ(GetChar(), 0);
    // One sound for the a and one for Return.
    EXPECT_EQ(game->Names().size(), 2u);
    // A finished field gives 0, so the acceptance is reported once.
    EXPECT_EQ(field.Manage(), 0);
}

TEST_F(TextInput, ReturnOnAnEmptyOrBlankTextWithoutAllowNullIsRefusedAndDropsPendingInput) {
    // Init leaves AllowNull as it is, so setting it once covers both starting texts.
    field.AllowNull = 0;
    for (const std::string start : {"", "  "}) {
        field.Init(font, start, 100, 50, nullptr);
        ccPutChar(key::Return);
        // The refusal discards this x, the Return key and the mouse press as well. Left pending,
        // they could be acted on by a later read.
        ccPutChar('x');
        ccPutKeyDown(key::Return);
        Point(10, 10);
        Press(1);
        EXPECT_EQ(field.Manage(), 0) << '"' << start << '"';
        EXPECT_EQ(field.Active, 1);
        EXPECT_EQ(Blocked(), 1);
        EXPECT_EQ(GetChar(), 0);
        EXPECT_EQ(KeyHit(key::Return), 0);
        EXPECT_EQ(game->Mouse->GetMh(1), 0);
    }
    // The field still holds the two blanks of the last round, and they are now accepted untrimmed.
    field.AllowNull = 1;
    ccPutChar(key::Return);
    EXPECT_EQ(field.Manage(), 1);
    EXPECT_EQ(field.Text, "  ");
}

TEST_F(TextInput, EscapeAbortsKeepingOrClearingTheText) {
    Type({'a', 'b'});
    ccPutChar(key::Escape);
    EXPECT_EQ(field.Manage(), -1);
    EXPECT_EQ(field.Text, "ab");
    EXPECT_EQ(Blocked(), 0);

    // The abort left the field inactive, so it needs a Reset before it takes input again. Reset
    // keeps "ab", which gives ClearTextOnEscape something to clear.
    field.Reset();
    field.ClearTextOnEscape = 1;
    ccPutChar(key::Escape);
    EXPECT_EQ(field.Manage(), -1);
    EXPECT_EQ(field.Text, "");
    EXPECT_EQ(field.CurrentChar, 1);

    field.Reset();
    field.AllowEscToAbort = 0;
    ccPutChar(key::Escape);
    EXPECT_EQ(field.Manage(), 0);
    EXPECT_EQ(field.Active, 1);
}

TEST_F(TextInput, ResetReactivatesTheSameText) {
    Type({'a', key::Return});
    // The Return has finished the field. Reset takes the global keys again and typing goes on at
    // the end of the old text.
    field.Reset();
    EXPECT_EQ(field.Active, 1);
    EXPECT_EQ(field.Done, 0);
    EXPECT_EQ(Blocked(), 1);
    Type({'b'});
    EXPECT_EQ(field.Text, "ab");
}

TEST_F(TextInput, KillingAnActiveFieldFreesTheGlobalKeysButAFinishedFieldLeavesThemAlone) {
    field.Kill();
    EXPECT_EQ(field.Active, 0);
    EXPECT_EQ(Blocked(), 0);

    // The flag records no owner. This field gave it up in Finish and the other one has set it
    // again since, so a Kill that cleared it regardless would free the keys while the other field
    // is still typing.
    TTextInput finished;
    finished.Init(font, "", 0, 0, nullptr);
    finished.Finish();
    field.Reset(); // another field types now
    finished.Kill();
    EXPECT_EQ(Blocked(), 1);
}

TEST_F(TextInput, ThePixelLimitMeasuresTheTextWithTheNewCharacterInTheFieldsFont) {
    field.MaxPixelWidth = 24; // three characters
    // With no current image font, the width has to come from the field's own font: 24 / 8 = 3
    // characters fit, and the d would make it 32.
    platform::SetImageFont(nullptr);
    Type({'a', 'b', 'c', 'd'});
    EXPECT_EQ(field.Text, "abc");
    // GetWidth measures the field's text with the argument added: "abcx" is 4 x 8 = 32.
    EXPECT_EQ(field.GetWidth("x"), 32);
}

TEST_F(TextInput, TheCursorBlinksEvery250Milliseconds) {
    // Stopping after 49 ticks, with the cursor still on, pins the switch to the 50th: 50 x 5 = 250
    // ms.
    for (int tick = 0; tick < 49; ++tick) {
        field.Manage();
    }
    EXPECT_EQ(field.CursorOn, 1);
    field.Manage();
    EXPECT_EQ(field.CursorOn, 0);
    for (int tick = 0; tick < 50; ++tick) {
        field.Manage();
    }
    EXPECT_EQ(field.CursorOn, 1);
}

TEST_F(TextInput, MakeCharsFileNameSafeBansTheFifteenCharacters) {
    field.MakeCharsFileNameSafe();
    // The save-game prompt's banned characters plus the comma, plus, equals and percent signs.
    EXPECT_EQ(field.BannedChars, "\"|*\\/:;~?<>,+=%");
}

TEST_F(TextInput, DrawsTextCursorAndDotsInTheirColoursWithTheSlideOffset) {
    field.Init(font, "abc", 100, 50, nullptr);
    // Without a shadow each piece is a single text call, so indexes 0, 1 and 2 are the text, the
    // cursor and the dots.
    field.TextShadow = nullptr;
    field.DrawDots = 1;
    field.CursorYOffset = 2;
    field.OffsetX = 5.0f;
    field.Draw();
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "abc");
    // OffsetX moves the whole row: 100 + 5 = 105. The cursor follows three characters of 8 at 129,
    // and the dots start one character later at 137. CursorYOffset lowers the cursor to 50 + 2 =
    // 52.
    EXPECT_EQ(texts[0].x, 105.0f);
    EXPECT_EQ(texts[0].state.color, (platform::Rgb{255, 255, 255}));
    EXPECT_EQ(texts[1].text, "_");
    EXPECT_EQ(texts[1].x, 129.0f);
    EXPECT_EQ(texts[1].y, 52.0f);
    EXPECT_EQ(texts[1].state.color, (platform::Rgb{0, 255, 255}));
    EXPECT_EQ(texts[2].text, "......");
    EXPECT_EQ(texts[2].x, 137.0f);
    EXPECT_EQ(texts[2].state.color, (platform::Rgb{150, 150, 150}));
    // The grey dots were drawn last, so white here shows that Draw sets the colour back.
    EXPECT_EQ(platform::GetColor(), (platform::Rgb{255, 255, 255}));
}

TEST_F(TextInput, TheDotsKeepTheirPlaceWhileTheCursorIsOff) {
    field.Init(font, "abc", 100, 50, nullptr);
    field.TextShadow = nullptr;
    field.DrawDots = 1;
    field.CursorOn = 0;
    field.Draw();
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, "......");
    // 100 + 3 x 8 + 8 = 132: the cursor's width stays reserved, so the dots do not jump left at
    // each blink.
    EXPECT_EQ(texts[1].x, 132.0f);
}

TEST_F(TextInput, AFullFieldShowsNoCursorAndNoDots) {
    field.Init(font, "abc", 100, 50, nullptr);
    // Three of three characters are used, so there is no free place for a cursor or dots to mark.
    field.MaxLength = 3;
    field.DrawDots = 1;
    field.TextShadow = nullptr;
    field.Draw();
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "abc");
}

TEST_F(TextInput, WithAShadowTextCursorAndDotsEachHaveOne) {
    field.Init(font, "abc", 100, 50, nullptr);
    field.DrawDots = 1;
    field.Draw();
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 6u);
    // The calls come in pairs, first the shadow in black one pixel to the right, then the piece
    // itself over it. Three pieces give the six calls, and a step of 2 visits each pair once.
    for (std::size_t pass = 0; pass < texts.size(); pass += 2) {
        EXPECT_EQ(texts[pass].text, texts[pass + 1].text);
        EXPECT_EQ(texts[pass].x, texts[pass + 1].x + 1.0f);
        EXPECT_EQ(texts[pass].state.color, (platform::Rgb{0, 0, 0}));
    }
}

TEST_F(TextInput, AnInactiveFieldIsDrawnOnlyWhenForced) {
    field.Finish();
    field.Draw();
    EXPECT_TRUE(Texts().empty());
    // Shows the finished field again without making it active.
    field.ForceDraw = 1;
    field.Draw();
    EXPECT_FALSE(Texts().empty());
}

} // namespace
