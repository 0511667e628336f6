#pragma once

#include "ui/answer_dialog.hpp"

#include <functional>
#include <memory>
#include <string>

// The question dialog with a "Yes" and a "No" button. Y, Enter, Space and a click on "Yes" answer 1;
// Escape, N and a click on "No" answer -1; keys come before clicks and No before Yes. The answering click
// flushes keys and mouse, then runs the answer's optional function, then closes.
class TDialogYesNo : public TAnswerDialog {
public:
    using AnswerFunction = std::function<int()>;

    // A laid-out dialog, not started; with makeMenu 0 the owner calls MenuCreate before Start.
    TDialogYesNo() = default;
    static std::unique_ptr<TDialogYesNo> Create(const std::string& caption,
                                                std::shared_ptr<platform::Image> background, int width,
                                                int height, int left, int makeMenu, int buttonGap);

    // A new menu with "Yes" (the OK button) and "No" to its right, buttonGap pixels apart.
    virtual int MenuCreate(int buttonGap);
    virtual int YesClick();
    virtual int NoClick();
    // The "Yes" button's click sound.
    virtual int ClickSound();

    int ButtonGap = 50;     // between the two buttons
    AnswerFunction YesFunc; // run before the dialog closes; its result is not used
    AnswerFunction NoFunc;

protected:
    // A dialog whose two buttons carry other names; they answer as "Yes" and "No" do.
    TDialogYesNo(std::string yesName, std::string noName, int buttonGap);
    // 1 for Yes or -1 for No once given.
    int ReadAnswer() override;

private:
    std::string yesName_ = "Yes";
    std::string noName_ = "No";

    int Answer(const AnswerFunction& function, int result);
};
