/*
 * Defines the two loading-screen hooks, both empty until code assigns them.
 */
#include "shell/screen_part_hooks.hpp"

std::function<std::shared_ptr<TLoadingScreen>()> MakeLoadingScreenHook;
std::function<int(TLoadingScreen&)> LoadingScreenStepHook;
