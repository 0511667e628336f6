/*
 * Types names into the game's name prompt and checks what it lets in, what it closes with and how
 * it leaves the global key flags. A name passes two gates: refused characters are dropped while
 * typing, and at Return the whole name is trimmed, given a capital first letter and checked
 * against the existing players. Type and Hit run the prompt's Manage once for each character or
 * key. The tests call CreateProfile themselves, to use an accepted name or to set up a clash.
 */
#include "profiles/enter_name_prompt.hpp"

#include "platform/key_table.hpp"
#include "profiles/name_font.hpp"
#include "profiles/player_dialog_fixture.hpp"
#include "profiles/player_files.hpp"
#include "profiles/players.hpp"
#include "profiles/save_data.hpp"
#include "ui/dialog_ok.hpp"
#include "ui/label.hpp"
#include "ui/text_input.hpp"
#include "ui/text_input_dialog.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace key = platform::key;

class NamePrompt : public PlayerDialogFixture {
protected:
    // EnterNamePrompt returns the prompt inactive; Start makes it active.
    static std::shared_ptr<TDialogTextInput> OpenPrompt(const int withCancel) {
        auto prompt = EnterNamePrompt(withCancel);
        prompt->Start();
        return prompt;
    }
};

TEST_F(NamePrompt, IsTheGamesPromptOnItsPictureWithTheNameCheck) {
    const auto prompt = EnterNamePrompt(0);
    EXPECT_EQ(prompt->Active, 0);
    EXPECT_EQ(prompt->Caption->Text, Text("Enter Name"));
    EXPECT_EQ(prompt->w, 400);
    EXPECT_EQ(prompt->h, 200);
    EXPECT_EQ(prompt->Gap, 11);
    EXPECT_EQ(prompt->BoxBorderH, 90);
    EXPECT_EQ(prompt->DrawHighlight, 0);
    EXPECT_EQ(prompt->TextInput->MaxLength, PLAYER_NAME_LIMIT);
    EXPECT_EQ(prompt->TextInput->Text, "");
    EXPECT_EQ(prompt->Menu->FindButton("Cancel"), nullptr);
    EXPECT_NE(EnterNamePrompt(1)->Menu->FindButton("Cancel"), nullptr);
    for (const char refused : PLAYER_NAME_REFUSED) {
        EXPECT_NE(prompt->TextInput->BannedChars.find(refused), std::string::npos) << refused;
    }
}

TEST_F(NamePrompt, TypingKeepsToTheNameRule) {
    struct Case {
        const char* name;
        std::u32string typed;
        std::string text;
    };
    // The expected text is UTF-8, where the accented letter takes two bytes. Its literal is split
    // before the last e because a hex escape takes in every hex digit that follows, and would
    // swallow the e.
    const Case cases[] = {
        {"refused characters are ignored as typed", U"a/b:c\\d\"e|*;~?<>,+=%", "abcde"},
        {"typing stops after the tenth character", U"abcdefghijkl", "abcdefghij"},
        {"a letter above code 126 is accepted", U"Ren\u00E9e",
         "Ren\xC3\xA9"
         "e"},
        {"spaces are kept", U" al ", " al "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto prompt = OpenPrompt(0);
        Type(*prompt, c.typed);
        EXPECT_EQ(prompt->TextInput->Text, c.text);
        prompt->Kill();
    }
}

TEST_F(NamePrompt, CharactersTheFontsCannotDrawAreIgnoredAsTyped) {
    // Declared before the prompt so that it is destroyed after it, and the fonts stay in place as
    // long as the prompt lives.
    const profiles::test::NameFont font;
    const auto prompt = OpenPrompt(0);
    Type(*prompt, U"Ren\u00E9\U0001F600\u00EB\u00A0\u20AC!");
    EXPECT_EQ(prompt->TextInput->Text, "Ren\xC3\xA9\xE2\x82\xAC!");
    prompt->Kill();
}

TEST_F(NamePrompt, AcceptedNameIsUpperCasedAndCreatedAsTheCurrentPlayer) {
    const auto prompt = OpenPrompt(0);
    Type(*prompt, U"blue\r");
    EXPECT_EQ(prompt->CloseResult, 1);
    EXPECT_EQ(prompt->TextInput->Text, "Blue");
    EXPECT_EQ(game->IgnoreEscapeKey, 0);
    EXPECT_EQ(game->BlockKeys, 0);

    CreateProfile(prompt->TextInput->Text);
    EXPECT_EQ(Profiles(), std::vector<std::string>{"Blue.dat"});
    EXPECT_EQ(currentProfile->Name, "Blue");
    EXPECT_EQ(currentProfile->savedata->levelSaveData.size(), 3u);
    EXPECT_EQ(game->LastSettingsSave().first, "Blue");
}

// Spaces at the ends would make a second row that reads exactly like another player's.
TEST_F(NamePrompt, SpacesAtTheEndsAreDroppedBeforeTheNameIsCheckedAndUpperCased) {
    // Ten characters are typed, exactly the limit. The two inner spaces stay, and the capital
    // falls on the a because the leading spaces are gone by then.
    const auto prompt = OpenPrompt(0);
    Type(*prompt, U"  ann  bo \r");
    EXPECT_EQ(prompt->CloseResult, 1);
    EXPECT_EQ(prompt->TextInput->Text, "Ann  bo");
}

// The raised first letter turns blue into Blue, the existing name itself, whereas BLUE differs
// from it in case alone, so the two get different messages.
TEST_F(NamePrompt, RefusedNamesShowTheirMessageAndKeepThePromptOpen) {
    CreateProfile("Blue");
    const std::vector<std::string> before = Profiles();
    struct Case {
        const char* name;
        std::u32string typed;
        std::string message;
    };
    const Case cases[] = {
        {"the name of an existing player", U"blue\r", Text("Name Error")},
        {"that name with spaces around it", U" blue \r", Text("Name Error")},
        {"that name in other capitals", U"BLUE\r", Text("Name Case Error")},
        {"a name with a leading dot", U".x\r", Text("Name Not Allowed")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto prompt = OpenPrompt(1);
        Type(*prompt, c.typed);
        ASSERT_NE(prompt->DialogOK, nullptr);
        EXPECT_EQ(prompt->DialogOK->Caption->Text, c.message);
        EXPECT_EQ(prompt->Active, 1);
        // This Return closes the message and must not reach the prompt, which would check the same
        // name again and open a new message.
        EXPECT_EQ(Hit(*prompt, key::Return), 0);
        EXPECT_EQ(prompt->DialogOK, nullptr);
        EXPECT_EQ(prompt->Active, 1);
        EXPECT_EQ(game->IgnoreEscapeKey, 1);
        prompt->Kill();
    }
    EXPECT_EQ(Profiles(), before);
    EXPECT_NE(Text("Name Error"), "");
}

// Nothing is left after trimming, so Return neither closes the prompt nor opens a message.
TEST_F(NamePrompt, ABlankNameIsRefusedWithoutAMessage) {
    const auto prompt = OpenPrompt(0);
    Type(*prompt, U"   \r");
    EXPECT_EQ(prompt->Active, 1);
    EXPECT_EQ(prompt->DialogOK, nullptr);
    EXPECT_EQ(prompt->CloseResult, 0);
}

// Without a Cancel button the prompt stays open whether Escape comes as a character or as a key;
// with one it closes with -1.
TEST_F(NamePrompt, EscapeCancelsOnlyAPromptWithCancel) {
    const auto firstPlayer = OpenPrompt(0);
    Type(*firstPlayer, U"al\x1B");
    EXPECT_EQ(Hit(*firstPlayer, key::Escape), 0);
    EXPECT_EQ(firstPlayer->Active, 1);

    const auto another = OpenPrompt(1);
    Type(*another, U"al");
    // Character and key are both put before the one Manage that Hit runs, so they arrive in the
    // same tick.
    ccPutChar(0x1B);
    EXPECT_EQ(Hit(*another, key::Escape), -1);
    EXPECT_EQ(another->Active, 0);
    EXPECT_EQ(Profiles(), std::vector<std::string>{});
}

} // namespace
