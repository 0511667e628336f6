#include "shell/loop_hooks.hpp"

#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Missing(const std::string& operation) {
    throw std::logic_error(operation + " is not wired into the main loop yet");
}

} // namespace

TGameStepHook ReadKeysHook = [](TGame&) -> int { Missing("TGame::ReadKeys"); };
TGameStepHook ShowPausedHook = [](TGame&) -> int { Missing("TGame::ShowPaused"); };
TGameStepHook MusicVolumeHook = [](TGame&) -> int { Missing("TGame::GetMusicVolume"); };
