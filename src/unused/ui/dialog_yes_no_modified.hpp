#pragma once

#include "ui/dialog_yes_no.hpp"

#include <memory>
#include <string>

// The continue-or-new-game question: "Continue" (1) or "NewGame" (-1), answered as the yes/no dialog is.
// Unlike it, answering flushes nothing and runs no function: a key or click the dialog did not read stays
// for its owner.
class TDialogYesNoModified : public TDialogYesNo {
public:
    TDialogYesNoModified();
    // A laid-out dialog, not started; with makeMenu 0 the owner calls MenuCreate before Start.
    static std::shared_ptr<TDialogYesNoModified> Create(const std::string& caption,
                                                        std::shared_ptr<platform::Image> background,
                                                        int width, int height, int left, int makeMenu);

    // Places the menu as the yes/no dialog does, but refreshes its buttons without the slide offset.
    int MenuPosition() override;
    int YesClick() override;
    int NoClick() override;
};
