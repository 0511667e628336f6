/*
 * Drives a name prompt tick by tick: characters, keys and clicks go into the input queues, Manage
 * runs once per tick, and the tests read back its result, the field's text and the global flags. A
 * started prompt holds two shared flags, BlockKeys and IgnoreEscapeKey, and gives them back when
 * it closes or is killed. On OK the name is upper-cased before ErrorCheckFunc sees it, and
 * OKClickedFunc may hang a further dialog or screen inside the prompt. Type drops what Manage
 * returns, so a prompt ended by a typed \r is checked through CloseResult.
 */
#include "ui/text_input_dialog.hpp"

#include "common/shadow.hpp"
#include "dialog_fixture.hpp"
#include "gfx/color.hpp"
#include "platform/key_table.hpp"
#include "ui/button.hpp"
#include "ui/dialog_factories.hpp"
#include "ui/dialog_ok.hpp"
#include "ui/label.hpp"
#include "ui/menu.hpp"
#include "ui/text_input.hpp"
#include "unused/ui/name_prompts.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace key = platform::key;

// The name prompts on "input" (300 x 120 at 250, 240): "OK" alone stands at (360, 300); with "Cancel" the
// two stand at (295, 300) and (425, 300), each 80 x 40.
class TextInputDialog : public ReadyDialogFixture {
protected:
    // BlockKeys starts at 0, so a later 1 comes from the prompt under test. The Cancel pictures
    // are needed by prompts opened with that button.
    TextInputDialog() {
        WritePicture("cancel", 80, 40);
        WritePicture("cancelmo", 80, 40);
        game->BlockKeys = 0;
    }

    // The save-game prompt, started: an empty name is refused and the first letter upper-cased on OK.
    static std::shared_ptr<TDialogTextInput> OpenPrompt(const int withCancel) {
        // withCancel decides about the Cancel button and, with it, whether Escape can close the
        // prompt.
        auto dialog = vlEnterSaveGameNamePrompt(withCancel, "Name?");
        dialog->Start();
        return dialog;
    }
    // Each character typed in a tick of its own.
    static void Type(TDialogTextInput& dialog, const std::string& text) {
        // The field takes one character a tick, so characters queued together would still be
        // waiting when the caller goes on.
        for (const char c : text) {
            ccPutChar(c);
            dialog.Manage();
        }
    }
    // A press of the left button at (px, 320), the middle height of the buttons.
    static void Click(const int px) {
        // The buttons span y 300 to 340. Point comes first so that the press happens at the new
        // place.
        Point(px, 320);
        Press(1);
    }
};

// Each case opens its own prompt and tests a single tick. The cases share one fixture, so the end
// of the loop has to clear keys, input and pointer for the next one.
TEST_F(TextInputDialog, KeysAndClicksGiveItsResult) {
    constexpr int kNoClick = -1;
    struct Case {
        const char* name;
        int withCancel;
        std::string typed; // before the tick
        // A real key press arrives twice, as a key code and as a character. The two lists are
        // filled separately so that a case can make them differ.
        std::vector<int> keys;
        std::vector<int> characters;
        int clickX;
        int result;
        std::string text;
    };
    // With 'x' queued ahead of '\x1B', the field takes the x in this tick and the Escape key
    // itself has to cancel, which gives "bobx" and -1. The clicks at 330 and 460 hit OK (295 to
    // 375) and Cancel (425 to 505) of the two-button layout; 400 hits the lone OK (360 to 440).
    const Case cases[] = {
        {"Enter accepts the name with its first letter upper-cased",
         0,
         "bob",
         {key::Return},
         {'\r'},
         kNoClick,
         1,
         "Bob"},
        {"Enter on an empty name does nothing", 0, "", {key::Return}, {'\r'}, kNoClick, 0, ""},
        {"Enter on blanks only does nothing", 0, "  ", {key::Return}, {'\r'}, kNoClick, 0, "  "},
        {"Escape without Cancel does nothing", 0, "bob", {key::Escape}, {'\x1B'}, kNoClick, 0, "bob"},
        {"Escape typed into the field cancels", 1, "bob", {key::Escape}, {'\x1B'}, kNoClick, -1, "bob"},
        {"the Escape key cancels while the field takes another character",
         1,
         "bob",
         {key::Escape},
         {'x', '\x1B'},
         kNoClick,
         -1,
         "bobx"},
        {"Space types a space and does not click OK", 0, "a", {key::Space}, {' '}, kNoClick, 0, "a "},
        {"a click on OK accepts", 1, "alice", {}, {}, 330, 1, "Alice"},
        {"a click on OK with an empty name does nothing", 0, "", {}, {}, 400, 0, ""},
        {"a click on Cancel cancels", 1, "al", {}, {}, 460, -1, "al"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dialog = OpenPrompt(c.withCancel);
        Type(*dialog, c.typed);
        for (const int k : c.keys) {
            ccPutKeyDown(k);
        }
        for (const int character : c.characters) {
            ccPutChar(character);
        }
        if (c.clickX != kNoClick) {
            Click(c.clickX);
        }
        EXPECT_EQ(dialog->Manage(), c.result);
        EXPECT_EQ(dialog->TextInput->Text, c.text);
        // A closing result leaves nothing behind: the unread '\x1B' of the 'x' case is drained
        // too, both global flags are 0, and a further Manage returns 0, so the result is reported
        // once.
        if (c.result != 0) {
            EXPECT_EQ(dialog->Active, 0);
            EXPECT_TRUE(InputDrained());
            EXPECT_EQ(game->IgnoreEscapeKey, 0);
            EXPECT_EQ(game->BlockKeys, 0);
            EXPECT_EQ(dialog->Manage(), 0);
        } else {
            // A refused OK or an ignored key keeps the prompt open with the keys still blocked.
            // Kill gives them back before the next case opens its prompt.
            EXPECT_EQ(dialog->Active, 1);
            EXPECT_EQ(dialog->TextInput->Active, 1);
            EXPECT_EQ(game->BlockKeys, 1);
            dialog->Kill();
        }
        // Drops unread input and takes the pointer off the buttons, so a case without a click does
        // not begin with one hovered.
        FlushKeys();
        Point(10, 10);
    }
}

// The queued x occupies the field for this tick, so the cancel comes from the dialog's handling of
// the Escape key and not from an Escape character. The single expected name also shows that typing
// x is silent here.
TEST_F(TextInputDialog, CancelByTheEscapeKeyPlaysTheOKButtonsClick) {
    MakeChannelPool();
    const auto dialog = OpenPrompt(1);
    Type(*dialog, "b");
    // Forgets sounds recorded while the prompt was opened and the b typed.
    game->played.clear();
    ccPutChar('x');
    ccPutKeyDown(key::Escape);
    EXPECT_EQ(dialog->Manage(), -1);
    EXPECT_EQ(game->Names(), (std::vector<std::string>{"BUTTONCLICK"}));
}

TEST_F(TextInputDialog, WithoutUppercaseFirstCharTheNameStaysAsTyped) {
    const auto dialog = OpenPrompt(0);
    dialog->UppercaseFirstChar = 0;
    // The closing tick is the one for \r, inside Type, so its result has to be read from
    // CloseResult.
    Type(*dialog, "alice\r");
    EXPECT_EQ(dialog->CloseResult, 1);
    EXPECT_EQ(dialog->TextInput->Text, "alice");
}

// Follows a refusal to its end: the check sees "Bob", already upper-cased, the error dialog takes
// over the input, Return dismisses it, and "by" is added to the kept text to give "Bobby", which
// passes.
TEST_F(TextInputDialog, ARefusedNameShowsTheErrorDialogAndTypingGoesOnWithTheSameTextAfterIt) {
    const auto dialog = OpenPrompt(0);
    std::vector<std::string> checked;
    // The check gets the text and may fill in the message; -1 refuses and 1 accepts. Recording the
    // texts shows how often it ran.
    dialog->ErrorCheckFunc = [&](const std::string& text, std::string& message) {
        checked.push_back(text);
        if (text == "Bob") {
            message = "Name taken";
            return -1;
        }
        return 1;
    };
    dialog->ErrorDialogFunc = vlErrorDialog;
    Type(*dialog, "bob\r");
    ASSERT_NE(dialog->DialogOK, nullptr);
    EXPECT_EQ(dialog->DialogOK->Caption->Text, "Name taken");
    // The prompt underneath still needs Escape ignored, so the error dialog must not turn it back
    // on when it closes.
    EXPECT_EQ(dialog->DialogOK->ReenableEscapeKey, 0);
    EXPECT_EQ(dialog->TextInput->Text, "Bob");
    EXPECT_EQ(dialog->TextInput->Active, 0);
    EXPECT_EQ(game->BlockKeys, 1);

    // The field is inactive under the error dialog, so this x is lost and does not turn up in the
    // text later.
    Type(*dialog, "x");
    EXPECT_EQ(dialog->TextInput->Text, "Bob");
    ccPutKeyDown(key::Return);
    // Closing the error dialog gives 0 and does not submit the name again; the two entries in
    // checked confirm that.
    EXPECT_EQ(dialog->Manage(), 0);
    EXPECT_EQ(dialog->DialogOK, nullptr);
    EXPECT_EQ(dialog->TextInput->Active, 1);
    EXPECT_EQ(dialog->TextInput->CursorOn, 1);
    EXPECT_EQ(game->IgnoreEscapeKey, 1);

    Type(*dialog, "by\r");
    EXPECT_EQ(dialog->CloseResult, 1);
    EXPECT_EQ(dialog->TextInput->Text, "Bobby");
    EXPECT_EQ(checked, (std::vector<std::string>{"Bob", "Bobby"}));
    EXPECT_EQ(game->IgnoreEscapeKey, 0);
    EXPECT_EQ(game->BlockKeys, 0);
}

TEST_F(TextInputDialog, ARefusalWithoutAnErrorDialogFunctionFailsLoudly) {
    const auto dialog = OpenPrompt(0);
    dialog->ErrorCheckFunc = [](const std::string&, std::string&) { return -1; };
    Type(*dialog, "a");
    // Queued by hand so that the throwing Manage is the one inside EXPECT_THROW and not the one in
    // Type.
    ccPutChar('\r');
    EXPECT_THROW(dialog->Manage(), std::logic_error);
}

// No result has closed this prompt, so Kill itself has to undo what Start took. Flags left at 1
// would keep the global keys and Escape blocked after the prompt is gone.
TEST_F(TextInputDialog, KillingAnOpenPromptGivesBackTheGlobalKeysAndEscape) {
    const auto dialog = OpenPrompt(1);
    Type(*dialog, "ab");
    dialog->Kill();
    EXPECT_EQ(game->BlockKeys, 0);
    EXPECT_EQ(game->IgnoreEscapeKey, 0);
    EXPECT_EQ(dialog->TextInput->Active, 0);
}

TEST_F(TextInputDialog, AFollowUpDialogOrScreenRunsInsideThePromptUntilItEnds) {
    const auto dialog = OpenPrompt(0);
    // Hanging a dialog on the prompt and returning 0 keeps the prompt active after OK; its Manage
    // then runs the inner dialog until that ends.
    dialog->OKClickedFunc = [](TDialogTextInput& prompt) {
        prompt.OKClickedDialog = vlMakeDialogOK("Saved");
        return 0;
    };
    Type(*dialog, "ann\r");
    EXPECT_EQ(dialog->Active, 1);
    ASSERT_NE(dialog->OKClickedDialog, nullptr);
    // This Return goes to the inner dialog. The tick that closes it also yields the prompt's own
    // result, 1, and clears the pointer.
    ccPutKeyDown(key::Return);
    EXPECT_EQ(dialog->Manage(), 1);
    EXPECT_EQ(dialog->OKClickedDialog, nullptr);
    EXPECT_EQ(dialog->TextInput->Text, "Ann");

    const auto second = OpenPrompt(0);
    int logicRuns = 0;
    int kills = 0;
    second->OKClickedFunc = [&](TDialogTextInput& prompt) {
        // The first callback gives 0 on its first run and 1 on its second, which ends the screen.
        // The tick that takes the \r does not run it, so the two Manage calls below are runs 1 and
        // 2. The last callback counts how often the screen is killed.
        prompt.OKClickedScreen = std::make_unique<TOKClickedScreen>(TOKClickedScreen{
            [&] { return ++logicRuns == 2 ? 1 : 0; }, [] { return 0; }, [&] { return ++kills; }});
        return 0;
    };
    Type(*second, "bo\r");
    EXPECT_EQ(second->Manage(), 0);
    EXPECT_EQ(second->Manage(), 1);
    EXPECT_EQ(kills, 1);
}

// Without a picture, a dialog 300 wide in the block font (lines 12 high) with "OK" (40 high) is
// 12 + 12 + 2 x 30 + 2 x 20 + 40 = 164 high at (250, 218).
TEST_F(TextInputDialog, TheTextLineSitsGapBelowTheCaptionInItsBoxOrWhereItIsPut) {
    const auto dialog = TDialogTextInput::Create("Name?", "Ann", 10, nullptr, 300, 0, 0, 0);
    dialog->MenuCreate(0, 50);
    dialog->SetupCaption(nullptr, TColor::Create(255, 255, 255, 1.0f), nullptr, blockFont);
    dialog->SetupText(nullptr, TColor::Create(255, 255, 0, 1.0f), nullptr, 1, blockFont);
    // SetupText builds the field without blocking the keys. That waits for Start, so a prompt can
    // be prepared before it is shown.
    EXPECT_EQ(game->BlockKeys, 0);
    dialog->Start();
    EXPECT_EQ(game->BlockKeys, 1);
    EXPECT_EQ(dialog->h, 164);
    // On a screen 600 high, (600 - 164) / 2 = 218. The caption lies 20 lower at 238, and the text
    // one caption line and the gap below that: 238 + 12 + 30 = 280.
    EXPECT_EQ(dialog->y, 218);
    EXPECT_EQ(dialog->Caption->Y, 238.0f);
    EXPECT_EQ(dialog->Text->X, 270.0f);
    EXPECT_EQ(dialog->Text->Y, 280.0f);
    const TTextInput& field = *dialog->TextInput;
    EXPECT_EQ(field.X, 270);
    EXPECT_EQ(field.Y, 280);
    EXPECT_EQ(field.Text, "Ann");
    EXPECT_EQ(field.TextCol->B, 0);
    EXPECT_EQ(field.TextShadow, nullptr);
    EXPECT_EQ(field.DrawDots, 1);

    recorder->Clear();
    dialog->Draw();
    // The box is picked out by its black colour. It reaches 10 pixels left of the text and 5 above
    // and below it: 270 - 10 = 260, 280 - 5 = 275, 12 + 2 x 5 = 22 high and 300 - 2 x 10 = 280
    // wide.
    std::vector<platform::DrawCall> boxes;
    for (const auto& call : Calls()) {
        if (call.op == platform::DrawOp::Rect && call.state.color == platform::Rgb{0, 0, 0}) {
            boxes.push_back(call);
        }
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x, 260.0f);
    EXPECT_EQ(boxes[0].y, 275.0f);
    EXPECT_EQ(boxes[0].width, 280.0f);
    EXPECT_EQ(boxes[0].height, 22.0f);

    // TextOX and TextOY replace the computed place with screen positions, and TextYOffset is added
    // on top: 120 + 3 = 123. CalcAll has to run before the field moves.
    dialog->TextOX = 100;
    dialog->TextOY = 120;
    dialog->TextYOffset = 3;
    dialog->CalcAll();
    EXPECT_EQ(field.X, 100);
    EXPECT_EQ(field.Y, 123);
}

TEST_F(TextInputDialog, TheHighscorePromptIsBuiltOnTheLongPictureAndAllowsAnEmptyName) {
    clockNow = 5000;
    const auto dialog = vlEnterHighscoreNamePrompt(0, 1200, "You scored ");
    EXPECT_GT(game->schedulerResets, 0);
    // Building the prompt does not start it: the keys are still free, although its field is
    // already active.
    EXPECT_EQ(dialog->Active, 0);
    EXPECT_EQ(game->BlockKeys, 0);
    // The caption is the given text, the score and an exclamation mark, so the caller supplies the
    // space before the number.
    EXPECT_EQ(dialog->Caption->Text, "You scored 1200!");
    EXPECT_EQ(dialog->w, 400);
    EXPECT_EQ(dialog->AllowNull, 1);
    EXPECT_EQ(dialog->BoxBorderH, 80);
    EXPECT_EQ(dialog->Gap, 11);
    EXPECT_EQ(dialog->DrawHighlight, 0);
    EXPECT_EQ(dialog->UppercaseFirstChar, 1);
    ASSERT_NE(dialog->Shadow, nullptr);
    EXPECT_EQ(dialog->Shadow->X, 3.0f);
    EXPECT_FLOAT_EQ(dialog->Shadow->Alpha, 0.4f);
    EXPECT_EQ(dialog->Caption->Color->B, 255);
    ASSERT_NE(dialog->Caption->Shadow, nullptr);
    EXPECT_FLOAT_EQ(dialog->Caption->Shadow->Alpha, 0.6f);
    EXPECT_EQ(dialog->Menu->Count(), 1u);
    const auto ok = dialog->Menu->FindButton("OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->OKButton, 1);
    // Space has to reach the name as a character, so it does not work the OK button.
    EXPECT_EQ(ok->OKButtonUseSpace, 0);
    const TTextInput& field = *dialog->TextInput;
    EXPECT_EQ(field.Active, 1);
    EXPECT_EQ(field.MaxLength, 13);
    // Both the dialog and its field carry the permission for an empty name, and the lone \r below
    // closes the prompt with one.
    EXPECT_EQ(field.AllowNull, 1);
    EXPECT_EQ(field.AllowEscToAbort, 0);
    EXPECT_EQ(field.AllowExtendedChars, 1);
    EXPECT_EQ(field.BannedChars, "");
    EXPECT_EQ(field.DrawDots, 0);
    EXPECT_EQ(field.DotCol->G, 255);
    EXPECT_EQ(field.TextCol->R, 255);
    ASSERT_NE(field.TextShadow, nullptr);
    EXPECT_FLOAT_EQ(field.TextShadow->Alpha, 0.6f);

    dialog->Start();
    EXPECT_EQ(game->BlockKeys, 1);
    EXPECT_EQ(game->IgnoreEscapeKey, 1);
    Type(*dialog, "\r");
    EXPECT_EQ(dialog->CloseResult, 1);
    EXPECT_EQ(dialog->TextInput->Text, "");
}

TEST_F(TextInputDialog, TheSaveGamePromptRefusesAnEmptyNameAndFileNameCharacters) {
    const auto dialog = vlEnterSaveGameNamePrompt(1, "Save as");
    EXPECT_EQ(dialog->Caption->Text, "Save as");
    EXPECT_EQ(dialog->w, 300);
    EXPECT_EQ(dialog->AllowNull, 0);
    EXPECT_EQ(dialog->BoxBorderH, 40);
    ASSERT_NE(dialog->Menu->FindButton("Cancel"), nullptr);
    const TTextInput& field = *dialog->TextInput;
    EXPECT_EQ(field.MaxLength, 14);
    EXPECT_EQ(field.AllowNull, 0);
    // Escape may abort here because the prompt was opened with Cancel; the highscore prompt above,
    // opened without it, has 0.
    EXPECT_EQ(field.AllowEscToAbort, 1);
    // The list leaves out the comma, plus, equals and percent signs, so the name typed below loses
    // just its slash.
    EXPECT_EQ(field.BannedChars, "\"|*\\/:;~?<>");
    dialog->Start();
    Type(*dialog, "a/b,c+d=e%");
    EXPECT_EQ(field.Text, "ab,c+d=e%");
}

} // namespace
