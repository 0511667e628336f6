#include "shell/screen_change.hpp"

#include "shell/game_fade.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_screens.hpp"
#include "shell/screen.hpp"

#include <utility>

void FadeOutTo(std::shared_ptr<TScreen> destination) {
    GameScreens().GameFade->Init(float(FADE_SPEED), FADE_OUT, nullptr, FADE_RUNS_LOGIC, FADE_FROM_START,
                                 nullptr);
    GameScreens().DestinationTScreen = std::move(destination);
}
