/*
 * Runs a two-button question: a key or click becomes 1 or -1, the matching click method calls the
 * owner's function if one is set, and the dialog closes with that number.
 */
#include "ui/dialog_yes_no.hpp"

#include "common/drawing.hpp"
#include "ui/button.hpp"
#include "ui/dialog_menu_layout.hpp"
#include "ui/menu.hpp"

#include <utility>

std::unique_ptr<TDialogYesNo> TDialogYesNo::Create(const std::string& caption,
                                                   std::shared_ptr<platform::Image> background,
                                                   const int width, const int height, const int left,
                                                   const int makeMenu, const int buttonGap) {
    auto dialog = std::make_unique<TDialogYesNo>();
    dialog->Init(caption, std::move(background), width, height, left, 0);
    // Stored even when no menu is made, so a later MenuCreate can be given the same gap.
    dialog->ButtonGap = buttonGap;
    if (makeMenu != 0) {
        dialog->MenuCreate(dialog->ButtonGap);
    }
    return dialog;
}

TDialogYesNo::TDialogYesNo(std::string yesName, std::string noName, const int buttonGap)
    : ButtonGap(buttonGap), yesName_(std::move(yesName)), noName_(std::move(noName)) {}

int TDialogYesNo::ReadAnswer() {
    const int answer = vlTwoButtonAnswer(*Menu, yesName_, noName_);
    if (answer == 0) {
        return 0;
    }
    return answer > 0 ? YesClick() : NoClick();
}

int TDialogYesNo::MenuCreate(const int buttonGap) {
    Menu = vlNewDialogMenu();
    Menu->AddPair(yesName_, noName_, buttonGap, "");
    // Makes yes the button that Enter and Space click.
    Menu->FindButton(yesName_)->OKButton = 1;
    return MenuPosition();
}

int TDialogYesNo::YesClick() {
    return Answer(YesFunc, 1);
}

int TDialogYesNo::NoClick() {
    // No is -1 because 0 means that the dialog has not closed yet.
    return Answer(NoFunc, -1);
}

int TDialogYesNo::ClickSound() {
    return Menu->FindButton(yesName_)->PlayClick();
}

int TDialogYesNo::Answer(const AnswerFunction& function, const int result) {
    ccFlushAll();
    if (function) {
        // Runs before Close, so the dialog is not closed yet; the function must not destroy it, as
        // Close is called on it next.
        function();
    }
    return Close(result);
}
