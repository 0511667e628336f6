#include "ui/dialog_menu_layout.hpp"

#include "common/numbers.hpp"
#include "ui/dialog.hpp"
#include "ui/label.hpp"
#include "ui/menu.hpp"

namespace {

constexpr int kButtonGap = 10;
constexpr float kButtonShadowOffset = 3.0f;
constexpr float kButtonShadowAlpha = 0.4f;

} // namespace

std::shared_ptr<TMenu> vlNewDialogMenu() {
    auto menu = TMenu::Create("buttonMO", "buttonclick", 0.0f, 0.0f, kButtonGap);
    menu->SetShadow(1, kButtonShadowOffset, kButtonShadowOffset, kButtonShadowAlpha);
    return menu;
}

int vlDialogHeightRule(TDialog& dialog, const int gap) {
    if (dialog.Background) {
        return 0;
    }
    const float menuHeight = dialog.Menu ? float(dialog.Menu->CalcHeight()) : 0.0f;
    dialog.h = ccTrunc(dialog.Caption->CalcHeight() + float(gap) + float(2 * dialog.Border) + menuHeight);
    return 0;
}

int vlPlaceDialogMenu(TDialog& dialog, const float offsetX, const float offsetY) {
    dialog.CalcAll();
    if (!dialog.Menu) {
        return 0;
    }
    TMenu& menu = *dialog.Menu;
    if (dialog.MenuOX == 0 && dialog.MenuOY == 0) {
        menu.SetX(float(dialog.MenuGetCentredX()));
        menu.SetY(float(dialog.y + dialog.h - menu.CalcHeight() - dialog.Border));
    } else {
        menu.SetX(float(dialog.MenuOX));
        menu.SetY(float(dialog.MenuOY));
    }
    menu.ManageNoSound(offsetX, offsetY);
    return 0;
}
