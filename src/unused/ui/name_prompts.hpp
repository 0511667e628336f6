#pragma once

#include <memory>
#include <string>

class TDialogTextInput;

// Ready-made text input dialogs on the dialog pictures, in the game's caption style (FontCalibri20, white
// with a light drop shadow), with the box's drop shadow and no highlight edge. Each is returned built but
// not started: the caller calls Start. Building restarts the logic scheduler, so the time it takes is not
// caught up as logic ticks.

// A name for the high-score table: the caption is `text` followed by the score and "!"; up to 13
// characters on "inputlong"; an empty name is allowed.
std::shared_ptr<TDialogTextInput> vlEnterHighscoreNamePrompt(int withCancel, int score,
                                                             const std::string& text);
// A name for a saved game: up to 14 characters on "input", not empty, without the characters a file name
// cannot hold.
std::shared_ptr<TDialogTextInput> vlEnterSaveGameNamePrompt(int withCancel, const std::string& caption);
