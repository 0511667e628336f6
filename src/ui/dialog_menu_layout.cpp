/*
 * Builds and places the button row for dialogs and turns keys and clicks into a yes or no.
 */
#include "ui/dialog_menu_layout.hpp"

#include "common/input.hpp"
#include "platform/key_table.hpp"
#include "ui/button.hpp"
#include "ui/dialog.hpp"
#include "ui/menu.hpp"

namespace {

constexpr int kButtonGap = 10;
constexpr float kButtonShadowOffset = 3.0f;
constexpr float kButtonShadowAlpha = 0.4f;

} // namespace

std::unique_ptr<TMenu> vlNewDialogMenu() {
    auto menu = TMenu::Create("buttonMO", "buttonclick", 0.0f, 0.0f, kButtonGap);
    menu->SetShadow(1, kButtonShadowOffset, kButtonShadowOffset, kButtonShadowAlpha);
    return menu;
}

int vlPlaceDialogMenu(TDialog& dialog, const float offsetX, const float offsetY) {
    // Runs first, even without a menu, because the position below is read from the fresh layout.
    dialog.CalcAll();
    if (!dialog.Menu) {
        return 0;
    }
    TMenu& menu = *dialog.Menu;
    if (dialog.MenuOX == 0 && dialog.MenuOY == 0) {
        menu.SetX(float(dialog.MenuGetCentredX()));
        // With y 200, h 180, a menu 40 high and Border 20, the row starts at 320 and ends at 360,
        // 20 above the box's edge at 380.
        menu.SetY(float(dialog.y + dialog.h - menu.CalcHeight() - dialog.Border));
    } else {
        menu.SetX(float(dialog.MenuOX));
        menu.SetY(float(dialog.MenuOY));
    }
    menu.ManageNoSound(offsetX, offsetY);
    return 0;
}

int vlTwoButtonAnswer(TMenu& menu, const std::string& yes, const std::string& no) {
    // No is asked before yes, so Escape and Y hit in the same tick give -1.
    if (KeyHit(platform::key::Escape) != 0 || KeyHit(platform::key::N) != 0) {
        menu.FindButton(no)->SimulateClick();
        return -1;
    }
    if (KeyHit(platform::key::Y) != 0) {
        menu.FindButton(yes)->SimulateClick();
        return 1;
    }
    if (menu.Clicked(no) != 0) {
        return -1;
    }
    return menu.Clicked(yes) != 0 ? 1 : 0;
}
