#pragma once

#include "shell/game_init_hooks.hpp"

// Operations of the game object that the main loop and the screen fade call but that live with the
// display, the global keys and the music. Until each is wired in here, it throws std::logic_error naming
// what is missing, so a loop that reaches one never runs on without it.

// TGame::ReadKeys: the focus and quit check, then the global keys, once per logic tick.
extern TGameStepHook ReadKeysHook;
// TGame::ShowPaused: the pause picture, drawn while the game is paused or inactive.
extern TGameStepHook ShowPausedHook;
// TGame::GetMusicVolume: the music volume 0..100 with the current track's own share.
extern TGameStepHook MusicVolumeHook;
