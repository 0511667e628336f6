#pragma once

#include "resources/startup_loading.hpp"
#include "screens/screen_parts.hpp"
#include "screens/screens.hpp"
#include "shell/game_inits.hpp"
#include "shell/screen_part_hooks.hpp"

#include <functional>
#include <memory>

// The screens' parts put into the shell's start-up for as long as it lives; the shell's own parts and the
// screen globals come back afterwards.
class InstalledScreenParts {
public:
    InstalledScreenParts() { InstallScreenParts(); }
    ~InstalledScreenParts() {
        StartupParts = savedParts_;
        vlStartupHooks = savedHooks_;
        MakeLoadingScreenHook = savedMakeLoading_;
        LoadingScreenStepHook = savedStep_;
        LoadingScreen = savedLoadingScreen_;
        LoadScreen = savedLoadScreen_;
        states = savedStates_;
    }
    InstalledScreenParts(const InstalledScreenParts&) = delete;
    InstalledScreenParts& operator=(const InstalledScreenParts&) = delete;

private:
    const TStartupParts savedParts_ = StartupParts;
    const TStartupHooks savedHooks_ = vlStartupHooks;
    const std::function<std::shared_ptr<TLoadingScreen>()> savedMakeLoading_ = MakeLoadingScreenHook;
    const std::function<int(TLoadingScreen&)> savedStep_ = LoadingScreenStepHook;
    const std::shared_ptr<VLLoadingScreen> savedLoadingScreen_ = LoadingScreen;
    const std::shared_ptr<TLoadScreen> savedLoadScreen_ = LoadScreen;
    const std::shared_ptr<TState> savedStates_ = states;
};
