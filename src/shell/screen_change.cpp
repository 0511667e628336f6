/*
 * Starts the shared fade-out and then stores the destination, whatever Init did, so a later call
 * during a fade replaces the earlier destination.
 */
#include "shell/screen_change.hpp"

#include "shell/game_fade.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_screens.hpp"
#include "shell/screen.hpp"
#include "shell/vantorel_game.hpp"

#include <utility>

void FadeOutTo(std::shared_ptr<TScreen> destination) {
    Game->Screens.GameFade->Init(float(FADE_SPEED), FADE_OUT, nullptr, FADE_RUNS_LOGIC, FADE_FROM_START,
                                 nullptr);
    Game->Screens.DestinationTScreen = std::move(destination);
}
