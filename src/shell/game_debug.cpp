/*
 * Creates the four timing probes once and restarts them in place, so a pointer to a probe stays
 * good across ResetProbes.
 */
#include "shell/game_debug.hpp"

#include "shell/debug_var.hpp"
#include "shell/fps_counter.hpp"

TGameDebug::TGameDebug()
    : LogicTime(std::make_shared<TDebugVar>()), DrawTime(std::make_shared<TDebugVar>()),
      CodeTime(std::make_shared<TDebugVar>()), FPS(std::make_shared<TFPSCounter>()) {}

void TGameDebug::ResetProbes() const {
    LogicTime->Init();
    DrawTime->Init();
    CodeTime->Init();
    FPS->Init();
}

int TGameDebug::SetGP(const int x, const int y) {
    gpX = x;
    gpY = y;
    return 0;
}
