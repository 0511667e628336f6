#pragma once

#include <functional>

class TGame;

// Operations of the game object that the main loop and the screen fade call but that live with the
// display, the global keys and the music. Each calls the game object's own operation; tests of the loop
// put recorders in their place.
using TGameStepHook = std::function<int(TGame& game)>;

// TGame::ReadKeys: the focus and quit check, then the global keys, once per logic tick.
extern TGameStepHook ReadKeysHook;
// TGame::ShowPaused: the pause picture, drawn while the game is paused or inactive.
extern TGameStepHook ShowPausedHook;
// TGame::GetMusicVolume: the music volume 0..100 with the current track's own share.
extern TGameStepHook MusicVolumeHook;
