/*
 * Builds one state object on the first call of uiState and hands out references into it, so a
 * Reset shows through references taken earlier.
 */
#include "ui/ui_state.hpp"

#include "platform/display.hpp"
#include "ui/error_box.hpp"

TUiState::TUiState() : windowShown(platform::DisplayOpen) {}

void TUiState::Reset() {
    *this = TUiState();
}

TUiState& uiState() {
    static TUiState state;
    return state;
}

TGameFonts& gameFonts() {
    return uiState().fonts;
}

std::function<bool()>& ccDialogOKWindowShown() {
    return uiState().windowShown;
}
