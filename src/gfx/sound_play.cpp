/*
 * Answers full volume as long as no fade hook is installed.
 */
#include "gfx/sound_play.hpp"

std::function<float()> ScreenFadeVolumeHook;

float ScreenFadeVolumeRatio() {
    return ScreenFadeVolumeHook ? ScreenFadeVolumeHook() : 1.0f;
}
