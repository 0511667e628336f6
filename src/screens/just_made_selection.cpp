/*
 * Hands control back to the in-game screen after an answer; without a states object only the
 * Escape flag is set.
 */
#include "screens/just_made_selection.hpp"

#include "screens/screens.hpp"
#include "screens/state.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_keys.hpp"
#include "shell/vantorel_game.hpp"

int DoJustMadeSelectionCode() {
    Game->Keys.IgnoreEscapeKey = 1;
    if (screenSet.states) {
        screenSet.states->disableButtons = 0;
        screenSet.states->hasJustMadeSelection = 1;
    }
    return 0;
}
