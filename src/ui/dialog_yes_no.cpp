#include "ui/dialog_yes_no.hpp"

#include "common/drawing.hpp"
#include "common/input.hpp"
#include "platform/key_table.hpp"
#include "ui/button.hpp"
#include "ui/dialog_menu_layout.hpp"
#include "ui/menu.hpp"

#include <utility>

std::shared_ptr<TDialogYesNo> TDialogYesNo::Create(const std::string& caption,
                                                   std::shared_ptr<platform::Image> background,
                                                   const int width, const int height, const int left,
                                                   const int makeMenu, const int buttonGap) {
    auto dialog = std::make_shared<TDialogYesNo>();
    dialog->Init(caption, std::move(background), width, height, left, 0);
    dialog->ButtonGap = buttonGap;
    if (makeMenu != 0) {
        dialog->MenuCreate(dialog->ButtonGap);
    }
    return dialog;
}

int TDialogYesNo::CalcSize() {
    TDialog::CalcSize();
    return vlDialogHeightRule(*this, Gap);
}

int TDialogYesNo::MenuPosition() {
    return vlPlaceDialogMenu(*this, OffsetX, OffsetY);
}

int TDialogYesNo::Manage() {
    if (TDialog::Manage() == 0) {
        return 0;
    }
    if (CloseResult != 0) {
        return CloseResult;
    }
    if (Transitioning != 0) {
        return 0;
    }
    // Each key is asked only when the ones before it were not hit; an unasked hit waits for the flush.
    if (KeyHit(platform::key::Escape) != 0 || KeyHit(platform::key::N) != 0) {
        Menu->FindButton("No")->SimulateClick();
        return NoClick();
    }
    if (KeyHit(platform::key::Y) != 0) {
        Menu->FindButton("Yes")->SimulateClick();
        return YesClick();
    }
    if (Menu->Clicked("No") != 0) {
        return NoClick();
    }
    if (Menu->Clicked("Yes") != 0) {
        return YesClick();
    }
    return 0;
}

int TDialogYesNo::MenuCreate(const int buttonGap) {
    Menu = vlNewDialogMenu();
    Menu->AddPair("Yes", "No", buttonGap, "");
    Menu->FindButton("Yes")->OKButton = 1;
    return MenuPosition();
}

int TDialogYesNo::YesClick() {
    return Answer(YesFunc, 1);
}

int TDialogYesNo::NoClick() {
    return Answer(NoFunc, -1);
}

int TDialogYesNo::ClickSound() {
    return Menu->FindButton("Yes")->PlayClick();
}

int TDialogYesNo::Answer(const AnswerFunction& function, const int result) {
    ccFlushAll();
    if (function) {
        function();
    }
    return Close(result);
}
