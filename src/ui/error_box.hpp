#pragma once

#include <functional>
#include <string>

// The blocking message box of the fatal-error path and the player dialog's last resort: a plain grey box
// with the text and "<press any key>", drawn and flipped frame after frame until a key or a mouse button
// is hit, with nothing else running meanwhile. Its callers switch polled input on around it, since no
// event pump runs while it waits.

// Whether a window is open to show the box in; the platform's display by default.
std::function<bool()>& ccDialogOKWindowShown();

// Shows the text in a width x height box centred on the screen and returns 0 once the player answered;
// key and mouse hits from before the call are dropped, and so is the answer. Without a window, or before
// the game's fonts exist, the box could not be seen: the text goes to the system alert instead.
int ccDialogOK(const std::string& text, int width, int height);

// Makes the box the error-box mode of ccRunTimeError.
void vlUseDialogOKForErrors();
