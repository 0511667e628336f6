#pragma once

#include "ui/dialog.hpp"

#include <memory>
#include <string>

// The message dialog with one "OK" button. Enter, Space, Escape and a click on the button close it with
// 1; with ClickAnywhereCloses a click anywhere does too. The closing click flushes keys and mouse, so the
// owner never sees the key or click that closed it.
class TDialogOK : public TDialog {
public:
    // A laid-out dialog with its menu, not started.
    static std::shared_ptr<TDialogOK> Create(const std::string& caption,
                                             std::shared_ptr<platform::Image> background, int width,
                                             int height, int left);

    // Without a background picture the height follows the caption, Gap and the menu.
    int CalcSize() override;
    // Lays the dialog out again and puts the menu at its bottom edge.
    int MenuPosition() override;
    // 0 while open; 1 on the tick on which it closes.
    int Manage() override;
    // A new menu with the "OK" button, which Enter and Space click; an earlier menu is dropped unkilled.
    virtual int MenuCreate();
    // Flushes keys and mouse and closes with 1; returns what Close returns.
    virtual int OKClick();

    int Gap = 50;                // between the caption and the menu in the height rule
    int ClickAnywhereCloses = 0; // a click of any button anywhere counts as OK
};
