#pragma once

// After one of the in-game screen's questions has been answered: the buttons live again and Escape stays
// with the screen, which would otherwise hand it back to the shell as the question closes. Returns 0.
int DoJustMadeSelectionCode();
