#pragma once

#include <memory>
#include <string>

class TDialogOK;
class TDialogYesNo;

// The game's ready-made message and question dialogs, each returned already started (owning the Escape
// key) with the logic scheduler restarted. Those on a dialog picture ("input" or "inputlong" of the
// image bank) take the picture's size and centre on the screen; the caption is FontCalibri20 with a
// light drop shadow, the box a shadow of its own and no highlight edge.

// The error message of the player dialogs: red on "inputlong".
std::unique_ptr<TDialogOK> vlErrorDialog(const std::string& text);
// White on "input".
std::unique_ptr<TDialogOK> vlMakeDialogOK(const std::string& text);
// White on "inputlong".
std::unique_ptr<TDialogOK> vlMakeLongDialogOK(const std::string& text);
// The game's questions, white on "inputlong"; the key table is flushed first (pending clicks stay).
std::unique_ptr<TDialogYesNo> vlMakeDialogYesNo(const std::string& text);
// A grey box without a picture, the caption dark red at y 350 and the button at y 400 whatever the box's
// height.
std::unique_ptr<TDialogOK> MakeDialogOK(const std::string& text);
// The same dialog under its other name.
std::unique_ptr<TDialogOK> ErrorDialog(const std::string& text);
