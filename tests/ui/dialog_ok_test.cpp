/*
 * Checks the dialogs with a single OK button: where they place themselves, their caption and their
 * button, and which input closes them. A dialog comes either ready and open from a factory
 * function or closed from TDialogOK::Create. Manage is then called once per tick and returns 0
 * until the dialog closes, when it returns 1 a single time. The game's Escape flag and the key and
 * mouse records are shared with whatever lies below the dialog, so the tests also check what is
 * left in them after closing.
 */
#include "ui/dialog_ok.hpp"

#include "common/shadow.hpp"
#include "dialog_fixture.hpp"
#include "gfx/color.hpp"
#include "platform/key_table.hpp"
#include "ui/button.hpp"
#include "ui/dialog_factories.hpp"
#include "ui/dialog_yes_no.hpp"
#include "ui/label.hpp"
#include "ui/menu.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

namespace key = platform::key;

class DialogOK : public ReadyDialogFixture {};

// On "inputlong" (400 x 150 at 200, 225) the OK button (80 x 40) stands at (360, 315).
TEST_F(DialogOK, TheErrorDialogSitsOnItsPictureInTheGamesStyle) {
    clockNow = 7000;
    const auto dialog = vlErrorDialog("Name taken");
    EXPECT_GT(game->schedulerResets, 0); // building it is not caught up as logic ticks
    EXPECT_EQ(dialog->Active, 1);
    // The fixture starts with this flag at 0; an open dialog raises it so that Escape is left to
    // the dialog.
    EXPECT_EQ(game->IgnoreEscapeKey, 1);
    // Centred on the 800 x 600 screen: (800 - 400) / 2 = 200 and (600 - 150) / 2 = 225. The
    // caption sits in the middle, 20 below the top edge.
    EXPECT_EQ(dialog->x, 200);
    EXPECT_EQ(dialog->y, 225);
    EXPECT_EQ(dialog->w, 400);
    EXPECT_EQ(dialog->h, 150);
    EXPECT_EQ(dialog->Caption->X, 400.0f);
    EXPECT_EQ(dialog->Caption->Y, 245.0f);
    EXPECT_EQ(dialog->Caption->Color->R, 255);
    EXPECT_EQ(dialog->Caption->Color->G, 0);
    ASSERT_NE(dialog->Caption->Shadow, nullptr);
    EXPECT_FLOAT_EQ(dialog->Caption->Shadow->Alpha, 0.6f);
    EXPECT_EQ(dialog->DrawHighlight, 0);
    ASSERT_NE(dialog->Shadow, nullptr);
    EXPECT_EQ(dialog->Shadow->X, 3.0f);
    EXPECT_FLOAT_EQ(dialog->Shadow->Alpha, 0.4f);
    const auto ok = dialog->Menu->FindButton("ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->OKButton, 1);
    // Centred in the dialog, 200 + (400 - 80) / 2 = 360, and 20 above its bottom edge, 225 + 150 -
    // 40 - 20 = 315.
    EXPECT_EQ(ok->x, 360.0f);
    EXPECT_EQ(ok->y, 315.0f);
    EXPECT_EQ(ok->Shadow, 1);
}

TEST_F(DialogOK, TheOtherPictureDialogsDifferInPictureAndColour) {
    const auto shortOne = vlMakeDialogOK("Saved");
    EXPECT_EQ(shortOne->w, 300);
    // Green at 255 tells these captions from the error dialog's, where it is 0.
    EXPECT_EQ(shortOne->Caption->Color->G, 255);
    shortOne->Close(1);
    const auto longOne = vlMakeLongDialogOK("Saved");
    EXPECT_EQ(longOne->w, 400);
    EXPECT_EQ(longOne->Caption->Color->G, 255);
}

TEST_F(DialogOK, AMissingDialogPictureIsFatal) {
    // The bank was filled by the fixture with "inputlong"; its key is the upper-case form, which
    // the message shows too.
    images()->Remove("INPUTLONG");
    EXPECT_EQ(FatalMessage([] { vlErrorDialog("x"); }), "Image 'INPUTLONG' was Not found in the ImageBank");
}

TEST_F(DialogOK, AWithoutPictureDialogGrowsAroundCaptionAndButton) {
    const auto dialog = TDialogOK::Create(CaptionOfWidth(100), nullptr, 0, 0, 0);
    BlockCaption(*dialog);
    // Caption 100 x 12, button 80 x 40.
    EXPECT_EQ(dialog->w, 140);
    EXPECT_EQ(dialog->h, 142); // 12 + 50 + 2 x 20 + 40
    // The grown dialog is centred again: (800 - 140) / 2 = 330 and (600 - 142) / 2 = 229.
    EXPECT_EQ(dialog->x, 330);
    EXPECT_EQ(dialog->y, 229);
    EXPECT_EQ(dialog->Caption->X, 400.0f);
    EXPECT_EQ(dialog->Caption->Y, 249.0f);
    EXPECT_EQ(dialog->Menu->First()->x, 360.0f);
    EXPECT_EQ(dialog->Menu->First()->y, 311.0f); // 229 + 142 - 40 - 20
    EXPECT_EQ(dialog->Active, 0);
}

TEST_F(DialogOK, AnExplicitMenuPlaceIsTakenAsItIs) {
    const auto dialog = TDialogOK::Create("", nullptr, 0, 0, 0);
    // Zero counts as a real place and not as "unset". Setting the fields moves nothing until
    // MenuPosition is called.
    dialog->MenuOX = 0;
    dialog->MenuOY = 500;
    dialog->MenuPosition();
    EXPECT_EQ(dialog->Menu->First()->x, 0.0f);
    EXPECT_EQ(dialog->Menu->First()->y, 500.0f);
}

TEST_F(DialogOK, ThePictureLessFactoryFixesCaptionAndButtonHeights) {
    const auto dialog = MakeDialogOK("Oops");
    EXPECT_EQ(dialog->Active, 1);
    EXPECT_EQ(dialog->Background, nullptr);
    EXPECT_EQ(dialog->Caption->Y, 350.0f);
    EXPECT_EQ(dialog->Caption->Color->R, 55);
    EXPECT_EQ(dialog->Caption->Shadow, nullptr);
    EXPECT_EQ(dialog->MenuOY, 400);
    EXPECT_EQ(dialog->Menu->First()->y, 400.0f);
    EXPECT_EQ(dialog->Menu->First()->x, float(dialog->MenuOX));
    // Only the height is fixed; across, the 80 wide button is still centred in the dialog.
    EXPECT_EQ(dialog->MenuOX, dialog->x + (dialog->w - 80) / 2);
    EXPECT_EQ(ErrorDialog("Oops")->Menu->First()->y, 400.0f);
}

TEST_F(DialogOK, KeysAndClicksThatCloseIt) {
    struct Case {
        const char* name;
        int key;      // 0: none
        int clickX;   // -1: no click
        int anywhere; // ClickAnywhereCloses
        int result;
    };
    // The clicks land at y 335, inside the button's 315 to 354. An x of 400 hits the button, while
    // 100 lies left of the whole dialog.
    const Case cases[] = {
        {"Escape", key::Escape, -1, 0, 1},
        {"Enter", key::Return, -1, 0, 1},
        {"Space", key::Space, -1, 0, 1},
        {"a click on the button", 0, 400, 0, 1},
        {"another key", 'A', -1, 0, 0},
        {"a click beside the button", 0, 100, 0, 0},
        {"a click anywhere, when that closes it", 0, 100, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dialog = vlErrorDialog("Name taken");
        dialog->ClickAnywhereCloses = c.anywhere;
        // Keeps the pointer off the button, so the key cases cannot profit from a hover.
        Point(10, 10);
        NextTick();
        if (c.key != 0) {
            Key(c.key);
        }
        if (c.clickX >= 0) {
            Point(c.clickX, 335);
            Press(1);
        }
        EXPECT_EQ(dialog->Manage(), c.result);
        if (c.result != 0) {
            // The input that closed the dialog must not reach its owner in the same tick, and the
            // result is reported just once: the next Manage gives 0.
            EXPECT_TRUE(InputDrained());
            EXPECT_EQ(game->IgnoreEscapeKey, 0);
            EXPECT_EQ(dialog->Manage(), 0);
        } else {
            EXPECT_EQ(dialog->Active, 1);
            dialog->Kill();
        }
        // The key 'A' is not consumed by the dialog, so it would otherwise carry over into the
        // next case.
        FlushKeys();
        Point(10, 10);
    }
}

TEST_F(DialogOK, EscapeClicksTheButtonAsTheProgram) {
    MakeChannelPool();
    const auto dialog = vlErrorDialog("Name taken");
    game->played.clear();
    Key(key::Escape);
    EXPECT_EQ(dialog->Manage(), 1);
    // No mouse-over sound comes with it, unlike a click by a pointer that has just entered the
    // button.
    EXPECT_EQ(game->Names(), (std::vector<std::string>{"BUTTONCLICK"}));
}

TEST_F(DialogOK, WithAClosingTransitionTheResultComesOnceAtItsEnd) {
    const auto dialog = vlErrorDialog("Name taken");
    // 50 ms of closing are 10 ticks of 5 ms. The key starts it, ticks 1 to 9 still return 0
    // whatever is pressed, and the tenth returns 1.
    dialog->SetTransitions(0, 50, 0.0f, 1, 0, 0);
    Key(key::Return);
    EXPECT_EQ(dialog->Manage(), 0);
    EXPECT_EQ(dialog->Transitioning, 2);
    for (int tick = 1; tick < 10; ++tick) {
        Key(key::Return);
        EXPECT_EQ(dialog->Manage(), 0);
    }
    EXPECT_EQ(dialog->Manage(), 1);
    EXPECT_EQ(dialog->Manage(), 0);
}

// The player dialog's pattern: while its error message is open only the message is run.
TEST_F(DialogOK, AnErrorOverAQuestionTakesEscapeAndEnterAlone) {
    struct Case {
        const char* name;
        int key;
        int reenable; // the message's ReenableEscapeKey
    };
    const Case cases[] = {
        {"Escape", key::Escape, 1},
        {"Enter", key::Return, 1},
        {"Escape, the message not re-enabling", key::Escape, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->IgnoreEscapeKey = 0;
        const auto question = vlMakeDialogYesNo("Delete Ann?");
        std::shared_ptr<TDialogOK> message = vlErrorDialog("Ann is playing");
        message->ReenableEscapeKey = c.reenable;
        // Plays the owner: while the message exists the question is not managed, not even in the
        // tick that closes the message, so one key cannot answer both.
        const auto tick = [&] {
            if (message) {
                if (message->Manage() != 0) {
                    message = nullptr;
                }
                return 0;
            }
            return question->Manage();
        };
        Key(c.key);
        EXPECT_EQ(tick(), 0);
        EXPECT_EQ(message, nullptr);
        EXPECT_EQ(question->Active, 1);
        // The question is still open and needs the flag, so closing the message leaves it raised
        // whichever value ReenableEscapeKey had.
        EXPECT_EQ(game->IgnoreEscapeKey, 1);
        EXPECT_EQ(tick(), 0); // the key that closed the message is gone
        Key(key::Escape);
        // Now Escape reaches the question, which answers -1 and lowers the flag.
        EXPECT_EQ(tick(), -1);
        EXPECT_EQ(game->IgnoreEscapeKey, 0);
    }
}

} // namespace
