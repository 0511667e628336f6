/*
 * Switches fast running and slow motion on and off. Fast running turns the flip sync off and later
 * restores it; slow motion scales the scheduler's frame rate. Both initialise the scheduler again
 * afterwards.
 */
#include "shell/game.hpp"

#include "common/drawing.hpp"
#include "shell/fixed_rate_logic.hpp"

int TGame::FastOn() {
    Fast = 1;
    Window.LastFlipSync = ccFlipSync();
    ccFlipSync() = 0;
    Screens.FixedRateLogic->Init();
    Screens.FixedRateLogic->HistoryClear();
    return 0;
}

int TGame::FastOff() {
    // Without this check a stray call would overwrite the flip sync with an outdated saved value.
    if (Fast != 1) {
        return 0;
    }
    Fast = 0;
    ccFlipSync() = Window.LastFlipSync;
    Screens.FixedRateLogic->Init();
    Screens.FixedRateLogic->HistoryClear();
    return 0;
}

int TGame::SlowMotionOn() {
    SlowMotion = 1;
    CurrentSpeed = SlowMotionSpeed;
    // Scaled from the default rate, so repeated calls do not add up: 60 at speed 0.5 stays 30.
    Screens.FixedRateLogic->Framerate = float(Screens.FixedRateLogic->FramerateDefault) * SlowMotionSpeed;
    Screens.FixedRateLogic->CalcMS();
    Screens.FixedRateLogic->Init();
    return 0;
}

int TGame::SlowMotionOff() {
    SlowMotion = 0;
    CurrentSpeed = 1.0f;
    Screens.FixedRateLogic->Framerate = float(Screens.FixedRateLogic->FramerateDefault);
    Screens.FixedRateLogic->CalcMS();
    Screens.FixedRateLogic->Init();
    return 0;
}
