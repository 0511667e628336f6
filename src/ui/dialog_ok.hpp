#pragma once

#include "ui/answer_dialog.hpp"

#include <memory>
#include <string>

// The message dialog with one "OK" button. Enter, Space, Escape and a click on the button close it with
// 1; with ClickAnywhereCloses a click anywhere does too. The closing click flushes keys and mouse, so the
// owner never sees the key or click that closed it.
class TDialogOK : public TAnswerDialog {
public:
    // A laid-out dialog with its menu, not started.
    static std::unique_ptr<TDialogOK> Create(const std::string& caption,
                                             std::shared_ptr<platform::Image> background, int width,
                                             int height, int left);

    // A new menu with the "OK" button, which Enter and Space click; an earlier menu is dropped unkilled.
    virtual int MenuCreate();
    // Flushes keys and mouse and closes with 1; returns what Close returns.
    virtual int OKClick();

    int ClickAnywhereCloses = 0; // a click of any button anywhere counts as OK

protected:
    // 1 once OK is given.
    int ReadAnswer() override;
};
