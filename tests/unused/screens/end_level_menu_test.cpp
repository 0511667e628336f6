/*
 * Tests the menu offered after a level, with the choices next, restart and back. Init places the
 * buttons and the picture, Logic turns a click into Selected, and Draw paints the menu. Logic and
 * Draw take the same three on/off flags but use them differently: off in Logic ignores the click
 * in that tick, while off in Draw removes the button until the end of the test.
 */
#include "unused/screens/end_level_menu.hpp"

#include "platform/image.hpp"
#include "resources/image_bank.hpp"
#include "shell/game_folders.hpp"
#include "shell/game_instance.hpp"
#include "shell/shell_game_in.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"
#include "ui/widget_fixture.hpp"

#include <gtest/gtest.h>

namespace {

constexpr int ON = 1;
constexpr int OFF = 0;

// The three buttons (80 x 40 each) with their sounds, and the background picture "endlevelback".
class EndLevelMenu : public ShellGameIn<WidgetFixture> {
protected:
    EndLevelMenu() {
        for (const char* name : {"nextpuzzle", "restartpuzzle", "backtomenu"}) {
            WritePicture(name, 80, 40);
            WritePicture(std::string(name) + "mo", 80, 40);
        }
        WritePicture("endlevelback", 300, 200, "data/graphics/");
        WriteSound("buttonmo");
        WriteSound("buttonclick");
        images() = std::make_unique<TImageBank>();
        images()->SetPath(Game->Folders.ImagePath);
    }
    ~EndLevelMenu() override { images() = std::move(savedImages_); }

    // A click on the named button, then the menu's tick with the flags.
    void ClickOn(const std::string& name, const int next, const int restart, const int back) {
        const TButton& button = *menu.Menu->FindButton(name);
        Point(int(button.x) + 2, int(button.y) + 2);
        Press(1);
        // The flags go in the order next, restart, back, whichever button was clicked.
        menu.Logic(next, restart, back);
        Point(0, 0);
    }

    VLEndLevelMenu menu;

private:
    // Takes the global bank away before the constructor body installs its own; the destructor
    // hands it back.
    std::unique_ptr<TImageBank> savedImages_ = std::move(images());
};

TEST_F(EndLevelMenu, SitsCentredOrAtItsCornerWithThePictureThere) {
    // With x at -1 the menu is centred on the 800 x 600 screen. Three buttons 40 high with gaps of
    // 10 make 140, so the top is (600 - 140) / 2 = 230, and a width of 80 puts the left side at
    // 360.
    const struct {
        int x;
        int y;
        float left;
        float top;
        float pictureX;
        float pictureY;
    } cases[] = {{-1, 0, 360.0f, 230.0f, 400.0f, 300.0f}, {100, 200, 100.0f, 200.0f, 100.0f, 200.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        menu.Init(c.x, c.y);
        EXPECT_EQ(menu.Show, 1);
        EXPECT_EQ(menu.Menu->FindButton("nextpuzzle")->x, c.left);
        EXPECT_EQ(menu.Menu->FindButton("nextpuzzle")->y, c.top);
        // Cleared so that the first recorded call is this Draw's own: the background, which lies
        // under the buttons.
        recorder->Clear();
        menu.Draw(ON, ON, ON);
        ASSERT_FALSE(Calls().empty());
        EXPECT_EQ(Calls().front().image, images()->Find("endlevelback")->image.get());
        EXPECT_EQ(Calls().front().x, c.pictureX);
        EXPECT_EQ(Calls().front().y, c.pictureY);
    }
}

TEST_F(EndLevelMenu, ReportsTheClickedChoiceUnlessItsButtonIsSwitchedOff) {
    menu.Logic(ON, ON, ON);
    EXPECT_EQ(menu.Selected, VLEndLevelMenu::SELECTED_NONE) << "nothing before Init";
    menu.Init(-1, 0);
    ClickOn("restartpuzzle", ON, ON, ON);
    EXPECT_EQ(menu.Selected, VLEndLevelMenu::SELECTED_RESTART);
    ClickOn("backtomenu", ON, ON, OFF);
    // The ignored click also wipes the restart chosen before.
    EXPECT_EQ(menu.Selected, VLEndLevelMenu::SELECTED_NONE);
    ClickOn("nextpuzzle", ON, ON, ON);
    EXPECT_EQ(menu.Selected, VLEndLevelMenu::SELECTED_NEXT);
}

TEST_F(EndLevelMenu, AButtonSwitchedOffInDrawLeavesForGoodAndTheRestArePlacedAgain) {
    menu.Init(-1, 0);
    menu.Draw(OFF, ON, ON);
    EXPECT_EQ(menu.Menu->FindButton("nextpuzzle"), nullptr);
    menu.Draw(ON, ON, ON);
    EXPECT_EQ(menu.Menu->FindButton("nextpuzzle"), nullptr);
    EXPECT_EQ(menu.Menu->Count(), 2u);
    // Two buttons and one gap are 40 + 10 + 40 = 90 high, and (600 - 90) / 2 = 255.
    EXPECT_EQ(menu.Menu->FindButton("restartpuzzle")->y, 255.0f) << "the two stand centred on the screen";
}

} // namespace
