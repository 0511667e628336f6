/*
 * Connects the shell's start-up to the concrete screens. InstallScreenParts only stores functions
 * for the shell to call later, so it has to run before start-up needs them. MakeScreens must have
 * run before the bar hooks or EnterLoadScreen are called, since these dereference members of
 * screenSet.
 */
#include "screens/screen_parts.hpp"
#include "shell/shell_state.hpp"

#include "resources/startup_loading.hpp"
#include "screens/game_screen.hpp"
#include "screens/help_screen.hpp"
#include "screens/level_select_screen.hpp"
#include "screens/load_screen.hpp"
#include "screens/loading_screen.hpp"
#include "screens/options_screen.hpp"
#include "screens/screens.hpp"
#include "screens/splashes.hpp"
#include "screens/state.hpp"
#include "screens/title_screen.hpp"
#include "screens/vl_loading_screen.hpp"
#include "shell/game_inits.hpp"
#include "shell/game_instance.hpp"
#include "shell/game_screens.hpp"
#include "shell/vantorel_game.hpp"
#include "ui/loading_bar.hpp"

#include <memory>

void InstallScreenParts() {
    shellState.StartupParts.MakeScreens = MakeScreens;
    shellState.StartupParts.Splash = [](const int sound, const int background) {
        VantorelSplash(sound, background);
    };
    shellState.StartupParts.MakeStates = MakeStates;
    vlStartupHooks().enterLoadScreen = EnterLoadScreen;
    // The bar hooks look up screenSet when they are called, so they can be installed while its
    // pointers are still null.
    vlStartupHooks().moveBar = [] { screenSet.LoadingScreen->MoveBar(); };
    vlStartupHooks().drawLoadingBar = [] { screenSet.LoadingScreen->LoadingBar->Draw(); };
    // Makes a TLoadingScreen of its own, separate from the VLLoadingScreen kept in screenSet.
    shellState.MakeLoadingScreenHook = [] { return std::make_shared<TLoadingScreen>(); };
    // Progress comes first so that the drawing already includes the new step.
    shellState.LoadingScreenStepHook = [](TLoadingScreen& screen) {
        screen.Progress();
        return screen.Draw();
    };
}

void MakeScreens() {
    screenSet.LoadingScreen = std::make_shared<VLLoadingScreen>();
    screenSet.LoadScreen = std::make_shared<TLoadScreen>();
    screenSet.TitleScreen = std::make_shared<TTitleScreen>();
    screenSet.GameScreen = std::make_shared<TGameScreen>();
    screenSet.LevelSelectScreen = std::make_shared<TLevelSelectScreen>();
    screenSet.OptionsScreen = std::make_shared<TOptionsScreen>();
    screenSet.HelpScreen = std::make_shared<THelpScreen>();
    // Both screens must exist by now; TLoadScreen::Draw throws without a Destination.
    screenSet.LoadScreen->Destination = screenSet.TitleScreen;
}

void MakeStates() {
    screenSet.states = std::make_shared<TState>();
    screenSet.states->ClearAll();
}

void EnterLoadScreen() {
    screenSet.LoadScreen->Load();
    screenSet.LoadScreen->Start();
    Game->Screens.CurrentTScreen = screenSet.LoadScreen;
}
