/*
 * Checks the helpers that build check, radio and stand-alone buttons, from picture and sound files
 * written for each test. A button's state is read from the names of its pictures: "on" marks the
 * chosen state and "mo" the one under the pointer. Reloading swaps the pictures of an existing
 * button, and the tests check that its name and sounds stay in place.
 */
#include "ui/button_helpers.hpp"

#include "resources/game_image.hpp"
#include "resources/sound_bank.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"
#include "widget_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Check and radio pictures in the menu folder, and a menu with the sounds "buttonMO" and "buttonclick".
class CheckButtons : public WidgetFixture {
protected:
    CheckButtons() {
        for (const char* name : {"check", "checkmo", "checkon", "checkonmo", "easy", "easymo", "easyon",
                                 "easyonmo", "hard", "hardmo", "hardon", "hardonmo"}) {
            WritePicture(name, 30, 30);
        }
        // Makes checkon wider than check, 32 against 30, so a reload from one to the other shows
        // whether the button is measured again.
        WritePicture("checkon", 32, 30);
        WriteSound("buttonmo");
        WriteSound("buttonclick");
        menu = TMenu::Create("buttonMO", "buttonclick", 0.0f, 100.0f, 10);
    }

    static std::string Pictures(const TButton& button) {
        return button.image->name + "/" + button.ImageMouseOver->name;
    }

    std::shared_ptr<TMenu> menu;
};

TEST_F(CheckButtons, ACheckButtonShowsItsStateAndKeepsItsNameThroughAReload) {
    vlAddCheckButtonV2(*menu, 1, "fullscreen");
    const auto button = menu->FindButton("fullscreen");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Pictures(*button), "CHECKON/CHECKONMO");

    // One pixel inside the button's corner, so the first Manage counts as the pointer entering and
    // plays the sound once.
    Point(int(button->x) + 1, int(button->y) + 1);
    menu->Manage(0.0f, 0.0f);
    vlReloadCheckButtonV2(*menu, *button, 0);
    EXPECT_EQ(Pictures(*button), "CHECK/CHECKMO");
    EXPECT_EQ(button->name, "FULLSCREEN");
    EXPECT_EQ(button->w, 30); // measured again
    EXPECT_EQ(button->SoundClick, menu->SoundClick);
    // Cleared by the reload although the pointer has not moved, which is why the next Manage plays
    // the sound a second time.
    EXPECT_EQ(button->MouseOver, 0);
    menu->Manage(0.0f, 0.0f); // the pointer stays: a new entry with its sound
    EXPECT_EQ(game->Names(), (std::vector<std::string>{"BUTTONMO", "BUTTONMO"}));
}

TEST_F(CheckButtons, NamedCheckButtonsUseTheirNameForThePictures) {
    vlAddCheckButton(*menu, 0, "easy");
    const auto button = menu->FindButton("EASY");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Pictures(*button), "EASY/EASYMO");
    vlReloadCheckButton(*menu, *button, 1);
    EXPECT_EQ(Pictures(*button), "EASYON/EASYONMO");
    EXPECT_EQ(button->name, "EASY");
}

TEST_F(CheckButtons, RadioButtonsCompareExactlyWhenAddedAndUpperCasedWhenReloaded) {
    vlAddRadioButton(*menu, "easy", "easy", 1);
    // "Hard" does not equal "hard" here, so the button starts unchosen; the reload below compares
    // in upper case and chooses it.
    vlAddRadioButton(*menu, "hard", "Hard", 1);
    EXPECT_EQ(Pictures(*menu->FindButton("easy")), "EASYON/EASYONMO");
    EXPECT_EQ(Pictures(*menu->FindButton("hard")), "HARD/HARDMO");
    vlReloadRadioButtons(*menu, "Hard", 0);
    EXPECT_EQ(Pictures(*menu->FindButton("easy")), "EASY/EASYMO");
    // After this reload with 0 the chosen button has the plain mouse-over picture, where adding
    // with 1 gave easy the "on" one.
    EXPECT_EQ(Pictures(*menu->FindButton("hard")), "HARDON/HARDMO");
    EXPECT_EQ(menu->FindButton("hard")->SoundMouseOver, menu->SoundMouseOver);
}

TEST_F(CheckButtons, AStandAloneButtonIsCentredWithTheBanksSounds) {
    // The sound bank is global, so it is set aside here and put back at the end. The checks
    // between are EXPECTs, which go on after a failure; an ASSERT would return before the bank is
    // back.
    std::unique_ptr<TSoundBank> saved = std::move(sounds());
    sounds() = std::make_unique<TSoundBank>();
    sounds()->SetPath(game->SoundPath);
    sounds()->Load("buttonMO", 1.0f, 1.0f, "", 0);
    sounds()->Load("buttonclick", 1.0f, 1.0f, "", 0);
    const auto button = vlMakeButton("checkon", "checkonMO", 0, 0, 1);
    // The picture is 32 wide, so centring on 400 puts its left edge at 400 - 16 = 384.
    EXPECT_EQ(button->x, 384.0f);
    EXPECT_EQ(button->y, 400.0f);
    EXPECT_EQ(button->SoundMouseOver, sounds()->Find("BUTTONMO"));
    EXPECT_EQ(button->SoundClick, sounds()->Find("buttonclick"));
    sounds() = std::move(saved);
}

} // namespace
