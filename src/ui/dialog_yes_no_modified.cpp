/*
 * Asks a two-way question and reports the choice through the result of Manage. Create lays the
 * dialog out and can build the menu; Manage then turns the menu's answer into YesClick or NoClick,
 * which close with 1 or -1. MenuCreate must have run before Manage or ClickSound, since both use
 * the menu without a null test.
 */
#include "ui/dialog_yes_no_modified.hpp"

#include "ui/button.hpp"
#include "ui/dialog_menu_layout.hpp"
#include "ui/menu.hpp"

#include <utility>

std::shared_ptr<TDialogYesNoModified>
TDialogYesNoModified::Create(const std::string& caption, std::shared_ptr<platform::Image> background,
                             const int width, const int height, const int left, const int makeMenu) {
    auto dialog = std::make_shared<TDialogYesNoModified>();
    dialog->Init(caption, std::move(background), width, height, left, 0);
    if (makeMenu != 0) {
        // MenuCreate ends by placing the menu against the dialog, so it comes after Init.
        dialog->MenuCreate(dialog->ButtonGap);
    }
    return dialog;
}

int TDialogYesNoModified::CalcSize() {
    TDialog::CalcSize();
    return vlDialogHeightRule(*this, Gap);
}

int TDialogYesNoModified::MenuPosition() {
    return vlPlaceDialogMenu(*this, 0.0f, 0.0f);
}

int TDialogYesNoModified::Manage() {
    if (TDialog::Manage() == 0) {
        return 0;
    }
    // A close result already set is returned before the menu is asked, so no second answer can
    // replace it.
    if (CloseResult != 0) {
        return CloseResult;
    }
    if (Transitioning != 0) {
        return 0;
    }
    const int answer = vlTwoButtonAnswer(*Menu, "Continue", "NewGame");
    if (answer == 0) {
        return 0;
    }
    return answer > 0 ? YesClick() : NoClick();
}

int TDialogYesNoModified::MenuCreate(const int buttonGap) {
    Menu = vlNewDialogMenu();
    Menu->AddPair("Continue", "NewGame", buttonGap, "");
    // The name must match the one given to AddPair, because the found button is used unchecked.
    Menu->FindButton("Continue")->OKButton = 1;
    return MenuPosition();
}

int TDialogYesNoModified::YesClick() {
    return Close(1);
}

int TDialogYesNoModified::NoClick() {
    return Close(-1);
}

int TDialogYesNoModified::ClickSound() {
    return Menu->FindButton("Continue")->PlayClick();
}
