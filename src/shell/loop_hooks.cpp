/*
 * Gives each hook its default, which forwards to the game object passed in.
 */
#include "shell/loop_hooks.hpp"

#include "shell/game.hpp"

TGameStepHook ReadKeysHook = [](TGame& game) { return game.ReadKeys(); };
TGameStepHook ShowPausedHook = [](TGame& game) { return game.ShowPaused(); };
TGameStepHook MusicVolumeHook = [](TGame& game) { return game.GetMusicVolume(); };
