/*
 * Shows three buttons over a background picture and reports which one was clicked. Init builds and
 * places the menu and must run first, since Logic and Draw return at once while Show is 0. After
 * that the host passes the same three flags to both calls: Logic turns a click into Selected, and
 * Draw takes out a button whose flag is 0 before painting the rest.
 */
#include "unused/screens/end_level_menu.hpp"

#include "common/drawing.hpp"
#include "common/screen_size.hpp"
#include "resources/game_image.hpp"
#include "resources/image_bank.hpp"
#include "ui/button.hpp"
#include "ui/menu.hpp"

namespace {

constexpr const char* NEXT = "nextpuzzle";
constexpr const char* RESTART = "restartpuzzle";
constexpr const char* BACK = "backtomenu";
constexpr const char* BACKGROUND = "endlevelback";

} // namespace

VLEndLevelMenu::VLEndLevelMenu() : X(ScreenWidth / 2), Y(ScreenHeight / 2) {}

VLEndLevelMenu::~VLEndLevelMenu() = default;

int VLEndLevelMenu::Init(const int x, const int y) {
    Menu = TMenu::Create("buttonMO", "buttonclick", 0.0f, 0.0f, 10);
    for (const char* button : {NEXT, RESTART, BACK}) {
        Menu->AddQuick(button, button);
    }
    orgX = x;
    orgY = y;
    PositionMenu();
    images()->Load(BACKGROUND, "", -1, 1);
    Show = 1;
    return 0;
}

int VLEndLevelMenu::PositionMenu() {
    // A negative orgX leaves X and Y alone. After construction they hold the middle of the screen,
    // and Draw puts the picture there.
    if (orgX < 0) {
        Menu->Centre();
        return 0;
    }
    X = orgX;
    Y = orgY;
    Menu->SetX(float(X));
    Menu->SetY(float(Y));
    return 0;
}

int VLEndLevelMenu::Logic(const int next, const int restart, const int back) {
    // Cleared before the Show test, so a hidden menu does not keep reporting an old choice.
    Selected = SELECTED_NONE;
    if (Show == 0) {
        return 0;
    }
    Menu->Manage(0.0f, 0.0f);
    if (next != 0 && Menu->Clicked(NEXT) != 0) {
        Selected = SELECTED_NEXT;
    }
    if (restart != 0 && Menu->Clicked(RESTART) != 0) {
        Selected = SELECTED_RESTART;
    }
    if (back != 0 && Menu->Clicked(BACK) != 0) {
        Selected = SELECTED_BACK;
    }
    return 0;
}

int VLEndLevelMenu::Draw(const int next, const int restart, const int back) {
    if (Show == 0) {
        return 0;
    }
    ccDrawImage(*images()->Find(BACKGROUND)->image, float(X), float(Y));
    if (next == 0) {
        TakeOut(NEXT);
    }
    if (restart == 0) {
        TakeOut(RESTART);
    }
    if (back == 0) {
        TakeOut(BACK);
    }
    Menu->Draw(0.0f, 0.0f);
    return 0;
}

void VLEndLevelMenu::TakeOut(const std::string& button) {
    // Draw asks again every frame while the flag stays 0. After the first removal the lookup finds
    // nothing and the menu is not placed again.
    if (TButton* const found = Menu->FindButton(button)) {
        Menu->Remove(found);
        PositionMenu();
    }
}
