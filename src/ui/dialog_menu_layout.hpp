#pragma once

#include <memory>

class TDialog;
class TMenu;

// What the ready-made dialogs share about their row of buttons: the menu they are made in, the height
// of a dialog without a background picture, and the row's place at the bottom of the dialog.

// An empty menu with the dialog buttons' sounds ("buttonMO", "buttonclick") and their drop shadow.
std::shared_ptr<TMenu> vlNewDialogMenu();
// Without a background picture: h = caption height + gap + 2 x Border + the menu's height, truncated; a
// picture's height stands. A dialog whose menu is not made yet counts it as 0 pixels high.
int vlDialogHeightRule(TDialog& dialog, int gap);
// Lays the dialog out (CalcAll), puts the menu centred with its bottom edge Border above the dialog's (or
// at MenuOX, MenuOY when either is set) and brings its buttons up to date silently at the given offset.
int vlPlaceDialogMenu(TDialog& dialog, float offsetX, float offsetY);
