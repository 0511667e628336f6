/*
 * Puts a yes/no question with Continue and NewGame as its answers. Manage, run once a tick, gives
 * 1 for yes, -1 for no and 0 while the question is open; keys and clicks lead to the same results.
 * Input that the answer did not need stays readable for the owner of the dialog.
 */
#include "unused/ui/dialog_yes_no_modified.hpp"

#include "platform/key_table.hpp"
#include "ui/button.hpp"
#include "ui/dialog_fixture.hpp"
#include "ui/menu.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

namespace key = platform::key;

// On a 400 x 150 picture at (200, 225): "Continue" at (307, 315) and "NewGame" 25 pixels to its right at
// (412, 315), each 80 x 40.
class DialogYesNoModified : public ReadyDialogFixture {
protected:
    std::shared_ptr<TDialogYesNoModified> Started() {
        auto dialog = TDialogYesNoModified::Create("Go on?", Picture(400, 150), 0, 0, 0, 1);
        dialog->Start();
        return dialog;
    }
};

TEST_F(DialogYesNoModified, ItsButtonsStand25PixelsApartAtTheBottom) {
    const auto dialog = Started();
    const auto yes = dialog->Menu->FindButton("continue");
    const auto no = dialog->Menu->FindButton("NEWGAME");
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    // The pair is 80 + 25 + 80 = 185 wide, and (800 - 185) / 2 = 307.5 is cut to 307; the second
    // button follows at 307 + 80 + 25 = 412.
    EXPECT_EQ(yes->x, 307.0f);
    EXPECT_EQ(no->x, 412.0f);
    EXPECT_EQ(yes->y, 315.0f);
    EXPECT_EQ(yes->OKButton, 1);
}

TEST_F(DialogYesNoModified, KeysAndClicksAnswerIt) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        int clickX; // -1: no click
        int answer;
    };
    const Case cases[] = {
        {"Escape", {key::Escape}, -1, -1},
        {"N", {key::N}, -1, -1},
        {"Y", {key::Y}, -1, 1},
        {"Enter", {key::Return}, -1, 1},
        {"Space", {key::Space}, -1, 1},
        {"a click on NewGame", {}, 440, -1},
        {"a click on Continue", {}, 340, 1},
        {"Escape and Y in one tick", {key::Escape, key::Y}, -1, -1},
        {"another key", {'A'}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dialog = Started();
        for (const int k : c.keys) {
            Key(k);
        }
        if (c.clickX >= 0) {
            // Halfway down the buttons, which reach from 315 to 355.
            Point(c.clickX, 335);
            Press(1);
        }
        EXPECT_EQ(dialog->Manage(), c.answer);
        // An unanswered dialog is still open, so it is closed by hand before IgnoreEscapeKey is
        // checked.
        if (c.answer == 0) {
            dialog->Kill();
        }
        EXPECT_EQ(game->IgnoreEscapeKey, 0);
        // Keys that were not read would otherwise still be waiting for the next case's dialog.
        FlushKeys();
        Point(10, 10);
    }
}

TEST_F(DialogYesNoModified, AnsweringLeavesUnreadInputToTheOwner) {
    const auto dialog = Started();
    Key(key::Y);
    Key('B');
    Point(10, 10);
    Press(2);
    EXPECT_EQ(dialog->Manage(), 1);
    EXPECT_EQ(KeyHit('B'), 1);
    EXPECT_EQ(game->Mouse->GetMh(0), 1);
}

} // namespace
