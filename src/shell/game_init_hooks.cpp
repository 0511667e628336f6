/*
 * Gives the flip-sync hook a default that throws std::logic_error until real display code is
 * assigned.
 */
#include "shell/game_init_hooks.hpp"

#include <stdexcept>

namespace {

[[noreturn]] void Missing(const std::string& step) {
    throw std::logic_error(step + " is not wired into the game object's start yet");
}

} // namespace

TGameStepHook SetFlipSyncHook = [](TGame&) -> int { Missing("TGame::SetFlipSync"); };
