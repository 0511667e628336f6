#pragma once

#include "ui/dialog.hpp"

// A dialog that the row of buttons at its bottom answers and closes: the OK message and the Yes/No question.
// It lays itself out round its caption and buttons, and its owner learns the answer from Manage on the
// tick on which it closes.
class TAnswerDialog : public TDialog {
public:
    // Without a background picture the height follows the caption, Gap and the menu.
    int CalcSize() override;
    // Lays the dialog out again and puts the menu at its bottom edge.
    int MenuPosition() override;
    // 0 while open; the answer on the tick on which it closes.
    int Manage() override;

    int Gap = 50; // between the caption and the menu in the height rule

protected:
    // Reads the keys and buttons once the dialog stands open: what closing gave (0 while the closing
    // transition runs), or 0 when nothing answered this tick.
    virtual int ReadAnswer() = 0;
};
