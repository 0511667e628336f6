#include "screens/just_made_selection.hpp"

#include "screens/screens.hpp"
#include "screens/state.hpp"
#include "shell/game_keys.hpp"

int DoJustMadeSelectionCode() {
    GameKeys().IgnoreEscapeKey = 1;
    if (states) {
        states->disableButtons = 0;
        states->hasJustMadeSelection = 1;
    }
    return 0;
}
