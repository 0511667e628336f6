#include "ui/dialog_yes_no.hpp"

#include "dialog_fixture.hpp"
#include "platform/key_table.hpp"
#include "ui/button.hpp"
#include "ui/dialog_factories.hpp"
#include "ui/menu.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace key = platform::key;

// On "inputlong" (400 x 150 at 200, 225) "Yes" stands at (295, 315) and "No" 50 pixels to its right at
// (425, 315), each 80 x 40.
class DialogYesNo : public ReadyDialogFixture {};

TEST_F(DialogYesNo, TheQuestionSitsOnItsPictureWithItsButtonsApart) {
    const auto dialog = vlMakeDialogYesNo("Quit?");
    EXPECT_EQ(dialog->Active, 1);
    EXPECT_EQ(dialog->w, 400);
    EXPECT_EQ(dialog->ButtonGap, 50);
    EXPECT_EQ(dialog->Caption->Color->B, 255);
    const auto yes = dialog->Menu->FindButton("yes");
    const auto no = dialog->Menu->FindButton("NO");
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(yes->x, 295.0f);
    EXPECT_EQ(no->x, 425.0f);
    EXPECT_EQ(yes->y, 315.0f);
    EXPECT_EQ(yes->OKButton, 1);
    EXPECT_EQ(no->OKButton, 0);
}

TEST_F(DialogYesNo, KeysAndClicksAnswerIt) {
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
        {"a click on No", {}, 460, -1},
        {"a click on Yes", {}, 330, 1},
        {"Escape and Y in one tick", {key::Escape, key::Y}, -1, -1},
        {"Y and a click on No in one tick", {key::Y}, 460, 1},
        {"another key", {'A'}, -1, 0},
        {"a click between the buttons", {}, 400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dialog = vlMakeDialogYesNo("Quit?");
        int yesRuns = 0;
        int noRuns = 0;
        dialog->YesFunc = [&] { return ++yesRuns; };
        dialog->NoFunc = [&] { return ++noRuns; };
        for (const int k : c.keys) {
            Key(k);
        }
        if (c.clickX >= 0) {
            Point(c.clickX, 335);
            Press(1);
        }
        EXPECT_EQ(dialog->Manage(), c.answer);
        EXPECT_EQ(yesRuns, c.answer == 1 ? 1 : 0);
        EXPECT_EQ(noRuns, c.answer == -1 ? 1 : 0);
        if (c.answer != 0) {
            EXPECT_TRUE(InputDrained());
            EXPECT_EQ(game->IgnoreEscapeKey, 0);
            EXPECT_EQ(dialog->Manage(), 0);
        } else {
            dialog->Kill();
        }
        FlushKeys();
        Point(10, 10);
    }
}

TEST_F(DialogYesNo, TheKeyThatAskedDoesNotAnswer) {
    Key(key::Y);
    const auto dialog = vlMakeDialogYesNo("Restart?");
    EXPECT_EQ(dialog->Manage(), 0);
}

TEST_F(DialogYesNo, AMenuMadeLaterIsPlacedThen) {
    const auto dialog = TDialogYesNo::Create("Sure?", Picture(400, 150), 0, 0, 0, 0, 20);
    EXPECT_EQ(dialog->Menu, nullptr);
    EXPECT_EQ(dialog->ButtonGap, 20);
    dialog->MenuCreate(dialog->ButtonGap);
    EXPECT_EQ(dialog->Menu->FindButton("No")->x - dialog->Menu->FindButton("Yes")->x, 100.0f);
    EXPECT_EQ(dialog->Menu->FindButton("Yes")->y, 315.0f);
}

} // namespace
