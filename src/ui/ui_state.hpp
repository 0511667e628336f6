#pragma once

#include "ui/game_fonts.hpp"

#include <functional>

// The widgets' values that last for the run, in one place so that a fresh game puts them back at once: the
// fonts and the error box's look at the window. game_fonts.hpp and error_box.hpp offer the accessor of each,
// so that a widget includes those and never this header.
struct TUiState {
    TUiState();
    // The fonts let go and the window's look back to the platform's display.
    void Reset();

    TGameFonts fonts;
    // Whether a window is open to show the error box in (ccDialogOKWindowShown()).
    std::function<bool()> windowShown;
};

// Made on first use, as the common state is.
TUiState& uiState();
