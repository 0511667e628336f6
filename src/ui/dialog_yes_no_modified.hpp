#pragma once

#include "ui/dialog.hpp"

#include <memory>
#include <string>

// The continue-or-new-game question: "Continue" (1) or "NewGame" (-1). Y, Enter, Space and a click on
// "Continue" continue; Escape, N and a click on "NewGame" start anew. Unlike the yes/no dialog, answering
// flushes nothing: a key or click the dialog did not read stays for its owner.
class TDialogYesNoModified : public TDialog {
public:
    // A laid-out dialog, not started; with makeMenu 0 the owner calls MenuCreate before Start.
    static std::shared_ptr<TDialogYesNoModified> Create(const std::string& caption,
                                                        std::shared_ptr<platform::Image> background,
                                                        int width, int height, int left, int makeMenu);

    int CalcSize() override;
    // Places the menu as the yes/no dialog does, but refreshes its buttons without the slide offset.
    int MenuPosition() override;
    // 0 while open; 1 for Continue or -1 for NewGame on the tick on which it closes.
    int Manage() override;
    // A new menu with "Continue" (the OK button) and "NewGame" to its right, buttonGap pixels apart.
    virtual int MenuCreate(int buttonGap);
    virtual int YesClick();
    virtual int NoClick();
    // The "Continue" button's click sound.
    virtual int ClickSound();

    int Gap = 50;       // between the caption and the menu in the height rule
    int ButtonGap = 25; // between the two buttons
};
