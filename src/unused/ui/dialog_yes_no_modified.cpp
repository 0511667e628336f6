/*
 * Gives the yes/no dialog its own button names, menu placing and answers: Create builds and
 * initialises it, and each click goes straight to Close with 1 or -1.
 */
#include "unused/ui/dialog_yes_no_modified.hpp"

#include "ui/dialog_menu_layout.hpp"

#include <utility>

TDialogYesNoModified::TDialogYesNoModified() : TDialogYesNo("Continue", "NewGame", 25) {}

std::shared_ptr<TDialogYesNoModified>
TDialogYesNoModified::Create(const std::string& caption, std::shared_ptr<platform::Image> background,
                             const int width, const int height, const int left, const int makeMenu) {
    auto dialog = std::make_shared<TDialogYesNoModified>();
    // Init gets 0 as its last argument whatever makeMenu says; the menu is made below instead,
    // with the dialog's own ButtonGap.
    dialog->Init(caption, std::move(background), width, height, left, 0);
    if (makeMenu != 0) {
        dialog->MenuCreate(dialog->ButtonGap);
    }
    return dialog;
}

int TDialogYesNoModified::MenuPosition() {
    return vlPlaceDialogMenu(*this, 0.0f, 0.0f);
}

int TDialogYesNoModified::YesClick() {
    return Close(1);
}

int TDialogYesNoModified::NoClick() {
    return Close(-1);
}
