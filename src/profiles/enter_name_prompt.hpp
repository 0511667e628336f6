#pragma once

#include <memory>
#include <string>

class TDialogTextInput;

// The prompt in which a new player types a name: the text input dialog on "entername.png", at most
// PLAYER_NAME_LIMIT characters, the characters the name rule refuses or the fonts cannot draw ignored as
// they are typed, and the name check on every OK, whose refusal shows the game's error message over the
// prompt. The owner starts it, runs and draws it, and on the report 1 hands the field's text to
// CreateProfile.

// The prompt, built but not started; with withCancel 1 it has a "Cancel" button and Escape cancels it,
// with 0 the player must give a name.
std::unique_ptr<TDialogTextInput> EnterNamePrompt(int withCancel);

// The characters the name rule refuses that the text input's file-name-safe set leaves typeable.
std::string vlExtraNameRefusedChars();
