#include "shell/screen_change.hpp"

#include "shell/game_fade.hpp"
#include "shell/game_instance.hpp"
#include "shell/screen.hpp"
#include "shell/vantorel_game.hpp"

#include <utility>

void FadeOutTo(std::shared_ptr<TScreen> destination) {
    Game->GameFade->Init(float(FADE_SPEED), FADE_OUT, nullptr, FADE_RUNS_LOGIC, FADE_FROM_START, nullptr);
    Game->DestinationTScreen = std::move(destination);
}
