/*
 * Makes the game object, its loading screen coming from a hook, and converts durations between
 * milliseconds and logic ticks.
 */
#include "shell/game.hpp"
#include "shell/shell_state.hpp"

#include "gfx/sprite.hpp"
#include "shell/fixed_rate_logic.hpp"

// The loading screen stays null until its class exists.
TGame::TGame() {
    if (shellState.MakeLoadingScreenHook) {
        LoadingScreen = shellState.MakeLoadingScreenHook();
    }
}

TGame::~TGame() = default;

// With MS at 5, 100 ms give 20 ticks at speed 1 and 80 at speed 0.25.
float TGame::CalcAnimLength(const int ms) const {
    return static_cast<float>(ms) / Screens.FixedRateLogic->MS / CurrentSpeed;
}

float TGame::CalcAnimLengthFromFloat(const float ms) const {
    return ms / Screens.FixedRateLogic->MS / CurrentSpeed;
}

int TGame::CalcMilliSecsFromFrames(const int frames) const {
    return static_cast<int>(static_cast<float>(frames) * (Screens.FixedRateLogic->MS * CurrentSpeed));
}
