/*
 * Checks how a menu names, places, manages and draws its buttons, using small picture and sound
 * files written by the fixture. Adding a button stacks it under the previous one on a screen of
 * 800 x 600; MakeRow, MakeColumn, SetX and ScaleMenu then rearrange what is there. Manage turns
 * the pointer and button state of the shared game object into recorded names, which Clicked and
 * MouseOver query afterwards. Expected positions are therefore worked out from picture sizes, the
 * gap and the start height.
 */
#include "ui/menu.hpp"

#include "common/errors.hpp"
#include "gfx/game_sound.hpp"
#include "resources/game_image.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "widget_fixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Menu pictures: "ok" 100 x 40, "wide" 100 x 40, "narrow" 60 x 50 and "tall" 101 x 40, each with its "MO"
// picture, and the menu sounds "buttonMO" and "buttonclick".
class Menu : public WidgetFixture {
protected:
    // The files must exist before Create runs, since a sound that can't be loaded throws. The menu
    // starts at height 100 and leaves a gap of 10 between buttons.
    Menu() {
        for (const char* name : {"ok", "wide"}) {
            WritePicture(name, 100, 40);
            WritePicture(std::string(name) + "mo", 100, 40);
        }
        WritePicture("narrow", 60, 50);
        WritePicture("narrowmo", 60, 50);
        WritePicture("tall", 101, 40);
        WritePicture("tallmo", 101, 40);
        WriteSound("buttonmo");
        WriteSound("buttonclick");
        menu = TMenu::Create("buttonMO", "buttonclick", 0.0f, 100.0f, 10);
    }

    // Left edges in the order the buttons were added, so index 0 is the first one.
    std::vector<float> Lefts() const {
        std::vector<float> lefts;
        for (const auto& button : menu->Elements()) {
            lefts.push_back(button->x);
        }
        return lefts;
    }
    std::vector<float> Tops() const {
        std::vector<float> tops;
        for (const auto& button : menu->Elements()) {
            tops.push_back(button->y);
        }
        return tops;
    }

    std::shared_ptr<TMenu> menu;
};

// An empty name falls back to the picture's name, while a given name replaces it: "wide" can't be
// found once the button is called "play". Names are stored in upper case, as "OK" shows.
TEST_F(Menu, ButtonsAreFoundByTheirNameInAnyLetterCase) {
    menu->AddQuick("wide", "play");
    menu->AddQuick("ok", "");
    EXPECT_NE(menu->FindButton("Play"), nullptr);
    EXPECT_EQ(menu->FindButton("wide"), nullptr);
    EXPECT_EQ(menu->FindButton("ok"), menu->Last().get());
    EXPECT_EQ(menu->Last()->name, "OK");
    EXPECT_NE(menu->Last()->ImageMouseOver, nullptr);
}

// SetShadow is a default for buttons added later and leaves existing ones alone; ChangeShadow
// updates the menu and the buttons it already has.
TEST_F(Menu, EveryButtonSharesTheMenusSoundsAndShadow) {
    ASSERT_NE(menu->SoundMouseOver, nullptr);
    EXPECT_EQ(menu->SoundMouseOver->name, "BUTTONMO");
    menu->SetShadow(1, 2.0f, 5.0f, 0.25f);
    const auto button = menu->AddQuick("ok", "");
    EXPECT_EQ(button->SoundMouseOver, menu->SoundMouseOver);
    EXPECT_EQ(button->SoundClick, menu->SoundClick);
    EXPECT_EQ(button->Shadow, 1);
    EXPECT_EQ(button->ShadowY, 5.0f);
    menu->SetShadow(0, 3.0f, 3.0f, 0.5f);
    EXPECT_EQ(button->Shadow, 1);
    menu->ChangeShadow(1, 7.0f, 7.0f, 0.5f);
    EXPECT_EQ(button->ShadowX, 7.0f);
    EXPECT_EQ(menu->ShadowX, 7.0f);
}

TEST_F(Menu, AMissingSoundIsFatal) {
    try {
        TMenu::Create("nothing", "", 0.0f, 0.0f, 0);
        // Reached only when Create doesn't throw.
        ADD_FAILURE() << "no error";
    } catch (const TRunTimeError& error) {
        EXPECT_EQ(std::string(error.what()), "Error loading sample " + game->SoundPath + "nothing.wav");
    }
}

// Each button is centred by its own width: (800 - 100) / 2 = 350, and 349.5 for the 101 wide one
// is cut to 349. Tops advance by 40 + 10, and the height runs from 100 to 240 without the trailing
// gap.
TEST_F(Menu, AddedButtonsStackDownTheCentreOfTheScreen) {
    for (int i = 0; i < 3; ++i) {
        menu->AddQuick(i == 1 ? "tall" : "ok", "b" + std::to_string(i));
    }
    EXPECT_EQ(Tops(), (std::vector<float>{100.0f, 150.0f, 200.0f}));
    EXPECT_EQ(Lefts(), (std::vector<float>{350.0f, 349.0f, 350.0f}));
    EXPECT_EQ(menu->h, 140);
    EXPECT_EQ(menu->NextY, 250);
}

// The first button is centred alone and the second follows it at 350 + 100 + 15 = 465, so the pair
// as a whole is off centre. The next line starts at 100 + 50 + 10 = 160. The given name is a
// prefix to each picture's name.
TEST_F(Menu, APairSitsOnOneLineAndAdvancesByTheTallerButton) {
    menu->AddPair("wide", "narrow", 15, "pair");
    EXPECT_EQ(Lefts(), (std::vector<float>{350.0f, 465.0f}));
    EXPECT_EQ(Tops(), (std::vector<float>{100.0f, 100.0f}));
    EXPECT_EQ(menu->NextY, 160);
    EXPECT_EQ(menu->h, 50);
    EXPECT_NE(menu->FindButton("pairWide"), nullptr);
    EXPECT_NE(menu->FindButton("PAIRNARROW"), nullptr);
}

// Each step is the later button's size plus the gap, and the whole extent is then centred with
// halves cut. Two wide ones span 100 + 15 + 100 = 215, so the row starts at (800 - 215) / 2 = 292.
// A column of two spans 95 and starts at (600 - 95) / 2 = 252.
TEST_F(Menu, RowsAndColumnsSpaceButtonsByTheLaterOnesSize) {
    struct Case {
        const char* name;
        bool row;
        const char* second;
        std::vector<float> lefts;
        std::vector<float> tops;
    };
    const Case cases[] = {
        // The narrow one's left edge 75 to the right of the wide one's: it overlaps it by 25.
        {"row of unequal widths", true, "narrow", {332.0f, 407.0f}, {275.0f, 275.0f}},
        {"row of equal widths", true, "wide", {292.0f, 407.0f}, {280.0f, 280.0f}},
        {"column of equal heights", false, "wide", {350.0f, 350.0f}, {252.0f, 307.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Init drops the previous case's buttons, so only two are measured.
        menu->Init("", "", 0.0f, 0.0f, 0);
        menu->AddQuick("wide", "");
        menu->AddQuick(c.second, "");
        c.row ? menu->MakeRow(15) : menu->MakeColumn(15);
        EXPECT_EQ(Lefts(), c.lefts);
        EXPECT_EQ(Tops(), c.tops);
    }
}

// With no buttons to lower them, the smallest edges keep their starting value of 10000, and the
// sizes come out negative. Check IsEmpty before using these numbers for layout.
TEST_F(Menu, AnEmptyMenuMeasuresFromItsSentinels) {
    menu->CalcCoords();
    EXPECT_EQ(menu->x, 10000.0f);
    EXPECT_EQ(menu->y, 10000.0f);
    EXPECT_EQ(menu->CalcWidth(), -20000);
    EXPECT_EQ(menu->CalcHeight(), -20000);
}

TEST_F(Menu, MovesAndScalesItsButtonsTogether) {
    menu->AddPair("wide", "narrow", 15, "");
    menu->SetX(20.0f);
    menu->SetY(30.0f);
    EXPECT_EQ(Lefts(), (std::vector<float>{20.0f, 135.0f}));
    EXPECT_EQ(Tops(), (std::vector<float>{30.0f, 30.0f}));
    menu->StoreOriginalCoords();
    // Distances from the menu's left edge are scaled, not the edge itself: 20 + 115 x 0.5 = 77.5.
    menu->ScaleMenu(0.5f, 2.0f);
    EXPECT_EQ(Lefts(), (std::vector<float>{20.0f, 77.5f}));
    EXPECT_EQ(menu->Last()->ScaleY, 2.0f);
    // The first button goes to the given x and the second keeps its distance of 57.5.
    menu->SetPairX("wide", "narrow", 0);
    EXPECT_EQ(Lefts(), (std::vector<float>{0.0f, 57.5f}));
    // If either name is unknown, neither button moves.
    menu->SetPairX("wide", "nothing", 300);
    EXPECT_EQ(Lefts(), (std::vector<float>{0.0f, 57.5f}));
}

// Clicked clears the record when it matches, so the second query gives 0 whatever its letter case.
// MouseOver only reads. The hover sound comes before the click sound within one Manage.
TEST_F(Menu, AClickIsReportedOnceAndTheHoverOnEveryQuery) {
    menu->AddQuick("ok", "");
    Point(400, 120);
    Press(1);
    EXPECT_EQ(menu->Manage(0.0f, 0.0f), 1);
    EXPECT_EQ(menu->Clicked("ok"), 1);
    EXPECT_EQ(menu->Clicked("OK"), 0);
    EXPECT_EQ(menu->MouseOver("OK"), 1);
    EXPECT_EQ(menu->MouseOver("ok"), 1);
    EXPECT_EQ(game->Names(), (Names{"BUTTONMO", "BUTTONCLICK"}));
}

TEST_F(Menu, OfOverlappingButtonsTheLaterNameIsRecorded) {
    menu->AddQuick("ok", "first");
    // Placed so that both buttons contain the point (400, 120).
    menu->DoAddNew("ok", "okMO", "second", 0, 0, 1)->MoveTo(380.0f, 110.0f);
    Point(400, 120);
    Press(1);
    menu->Manage(0.0f, 0.0f);
    EXPECT_EQ(menu->MouseOverName, "SECOND");
    EXPECT_EQ(menu->ClickedName, "FIRST"); // the first one managed took the press
}

// The offset shifts the hit area as well as the picture: the button covers 150 to 190 here, so y =
// 170 hits it, though it would miss at the stored 100 to 140.
TEST_F(Menu, ManagesAtItsOffsetAndDrawsThere) {
    menu->AddQuick("ok", "");
    Point(400, 170);
    EXPECT_EQ(menu->ManageNoSound(0.0f, 50.0f), 0);
    EXPECT_EQ(menu->MouseOverName, "OK");
    EXPECT_TRUE(game->played.empty());
    menu->Draw(5.0f, 50.0f);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].x, 355.0f);
    EXPECT_EQ(Calls()[0].y, 150.0f);
}

// In every case the press stays unused and the last hovered name stays recorded. Glow tells the
// cases apart: during a fade or with input refused the buttons are still updated, so it falls from
// 0.5 by 0.1, while with the pointer off it stands still.
TEST_F(Menu, IgnoresInputDuringTheFadeWithoutInputOrWithoutThePointer) {
    struct Case {
        const char* name;
        int fading;
        int acceptInput;
        int pointer;
        float glowAfter;
    };
    const Case cases[] = {
        {"fade running", 1, 1, 1, 0.4f},
        {"input not accepted", 0, 0, 1, 0.4f},
        {"pointer off", 0, 1, 0, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        menu->Init("", "", 0.0f, 100.0f, 10);
        const auto button = menu->AddQuick("ok", "");
        button->SetFixedGlowOnMO(0.5f, 0.1f, 0);
        Point(400, 120);
        menu->Manage(0.0f, 0.0f);
        Point(10, 10);
        Press(1);
        game->FadeActive = c.fading;
        game->MouseActive = c.pointer;
        menu->AcceptInput = c.acceptInput;
        EXPECT_EQ(menu->Manage(0.0f, 0.0f), 0);
        EXPECT_FLOAT_EQ(button->Glow, c.glowAfter);
        EXPECT_EQ(menu->MouseOverName, "OK");
        EXPECT_EQ(game->Mouse->mh, 1);
        // The game object is shared by the cases, so its flags must be restored before the next
        // one hovers.
        game->FadeActive = 0;
        game->MouseActive = 1;
        menu->AcceptInput = 1; // Init keeps it
    }
}

// The extra pictures are optional and looked up by the suffixes "_disabled" and "_down"; without
// the files the fields stay null.
TEST_F(Menu, AddQuickAutoTakesTheDisabledAndDownPicturesThatExist) {
    const auto plain = menu->AddQuickAuto("ok", "");
    EXPECT_EQ(plain->ImageDisabled, nullptr);
    EXPECT_EQ(plain->ImageMouseClick, nullptr);
    WritePicture("wide_disabled", 100, 40);
    WritePicture("wide_down", 100, 40);
    const auto full = menu->AddQuickAuto("wide", "");
    EXPECT_NE(full->ImageDisabled, nullptr);
    EXPECT_NE(full->ImageMouseClick, nullptr);
    EXPECT_FLOAT_EQ(full->MouseClickDuration, 40.0f);
}

// Buttons without a caption must be skipped, not dereferenced.
TEST_F(Menu, CaptionRoundingIsSetOnTheButtonsThatHaveACaption) {
    const auto captioned = menu->AddQuick("ok", "");
    menu->AddQuick("wide", "");
    captioned->SetupCaption("Go", nullptr, nullptr, nullptr, nullptr, nullptr);
    menu->SetButtonCaptionRoundCoords(0, 1, 1);
    EXPECT_EQ(captioned->Caption->RoundCoords, 0);
    EXPECT_EQ(captioned->Caption->RoundYCoord, 1);
    EXPECT_EQ(menu->Last()->Caption, nullptr);
}

// ClearStates returns buttons to rest, where the neutral scale is 1 and not 0. Kill empties the
// menu and releases each button's click channel, even for a button still held elsewhere, but the
// menu keeps its own sounds.
TEST_F(Menu, ClearStatesAndKill) {
    const auto button = menu->AddQuick("ok", "");
    button->Glow = 1.0f;
    button->Clicked = 1;
    button->MouseClickCounter = 3.0f;
    button->MouseOver = 1;
    button->ScaleOnMO = 1.1f;
    menu->ClearStates();
    EXPECT_EQ(button->Glow, 0.0f);
    EXPECT_EQ(button->Clicked, 0);
    EXPECT_EQ(button->MouseClickCounter, 0.0f);
    EXPECT_EQ(button->MouseOver, 0);
    EXPECT_EQ(button->ScaleOnMO, 1.0f);
    ASSERT_NE(button->ChannelClick, nullptr);
    // A hold of the test's own, so that the button the menu drops can be read after the kill.
    const std::shared_ptr<TButton> held = menu->Last();
    menu->Kill();
    EXPECT_TRUE(menu->IsEmpty());
    EXPECT_EQ(held->ChannelClick, nullptr);
    EXPECT_NE(menu->SoundClick, nullptr);
}

} // namespace
