/*
 * Sizes a button dialog and turns each tick into an answer or 0. The base class's Manage runs
 * first; a close result then wins over the transition check, and only a dialog that is neither
 * closed nor moving reads input.
 */
#include "ui/answer_dialog.hpp"

#include "common/numbers.hpp"
#include "ui/dialog_menu_layout.hpp"
#include "ui/label.hpp"
#include "ui/menu.hpp"

int TAnswerDialog::CalcSize() {
    TDialog::CalcSize();
    if (!Background) {
        // A dialog whose menu is not made yet counts it as 0 pixels high.
        const float menuHeight = Menu ? float(Menu->CalcHeight()) : 0.0f;
        // A caption 40 high, Gap 50, Border 10 and a menu 30 high give 40 + 50 + 20 + 30 = 140.
        h = ccTrunc(Caption->CalcHeight() + float(Gap) + float(2 * Border) + menuHeight);
    }
    return 0;
}

int TAnswerDialog::MenuPosition() {
    return vlPlaceDialogMenu(*this, OffsetX, OffsetY);
}

int TAnswerDialog::Manage() {
    if (TDialog::Manage() == 0) {
        return 0;
    }
    if (CloseResult != 0) {
        return CloseResult;
    }
    if (Transitioning != 0) {
        return 0;
    }
    return ReadAnswer();
}
