#pragma once

#include <functional>

// The screen fade's share in the volume of every named sound, which TGame::GameSoundPlay applies.

// Answers the share of a sound's volume that the screen fade leaves: the fade's ratio while a screen fade
// runs, else 1.0. The shell installs it with its screen fade; empty means no fade is running.
extern std::function<float()> ScreenFadeVolumeHook;

// The screen fade's factor on a sound started now: ScreenFadeVolumeHook's answer, 1.0 without a hook.
float ScreenFadeVolumeRatio();
