#pragma once

#include <memory>
#include <string>

class TDialog;
class TMenu;

// What the ready-made dialogs share about their row of buttons: the menu they are made in, the row's place
// at the bottom of the dialog and the answer of a two-button question.

// An empty menu with the dialog buttons' sounds ("buttonMO", "buttonclick") and their drop shadow.
std::unique_ptr<TMenu> vlNewDialogMenu();
// Lays the dialog out (CalcAll), puts the menu centred with its bottom edge Border above the dialog's (or
// at MenuOX, MenuOY when either is set) and brings its buttons up to date silently at the given offset.
int vlPlaceDialogMenu(TDialog& dialog, float offsetX, float offsetY);
// The answer of a two-button question this tick: 1 for the yes button (Y or a click on it), -1 for the no
// button (Escape, N or a click on it), 0 for none. A key presses its button as a click would. Each key is
// asked only when the ones before it were not hit; an unasked hit waits for the flush.
int vlTwoButtonAnswer(TMenu& menu, const std::string& yes, const std::string& no);
