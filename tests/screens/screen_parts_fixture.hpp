#pragma once

#include "resources/startup_loading.hpp"
#include "screens/screen_parts.hpp"
#include "screens/screens.hpp"
#include "shell/game_inits.hpp"
#include "shell/shell_state.hpp"
#include "support/fresh_state.hpp"

#include <functional>
#include <memory>

// The screens' parts put into the shell's start-up for as long as it lives; the shell's own parts come
// back afterwards and every screen is let go.
class InstalledScreenParts {
public:
    InstalledScreenParts() { InstallScreenParts(); }
    ~InstalledScreenParts() {
        shellState.StartupParts = savedParts_;
        vlStartupHooks() = savedHooks_;
        shellState.MakeLoadingScreenHook = savedMakeLoading_;
        shellState.LoadingScreenStepHook = savedStep_;
    }
    InstalledScreenParts(const InstalledScreenParts&) = delete;
    InstalledScreenParts& operator=(const InstalledScreenParts&) = delete;

private:
    const TStartupParts savedParts_ = shellState.StartupParts;
    const TStartupHooks savedHooks_ = vlStartupHooks();
    const std::function<std::shared_ptr<TLoadingScreen>()> savedMakeLoading_ =
        shellState.MakeLoadingScreenHook;
    const std::function<int(TLoadingScreen&)> savedStep_ = shellState.LoadingScreenStepHook;
    const FreshState<TScreenSet> freshScreens_{screenSet};
};
