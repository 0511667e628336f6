/*
 * Builds the shared set of screens and states, then checks through weak pointers that one reset
 * destroys them.
 */
#include "screens/screens.hpp"

#include "screens/game_screen.hpp"
#include "screens/help_screen.hpp"
#include "screens/level_select_screen.hpp"
#include "screens/load_screen.hpp"
#include "screens/options_screen.hpp"
#include "screens/screen_parts.hpp"
#include "screens/state.hpp"
#include "screens/title_screen.hpp"
#include "screens/vl_loading_screen.hpp"
#include "support/fresh_state.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(ScreenSet, ResetLetsGoOfEveryScreenAndTheInGameFlags) {
    const FreshState fresh{screenSet};
    MakeScreens();
    MakeStates();
    // The list mixes types through void and owns nothing, so it keeps no screen alive itself.
    const std::vector<std::weak_ptr<void>> made = {
        screenSet.TitleScreen,   screenSet.GameScreen, screenSet.LoadScreen,    screenSet.LevelSelectScreen,
        screenSet.OptionsScreen, screenSet.HelpScreen, screenSet.LoadingScreen, screenSet.states};
    // Checked before the reset, because a screen that was never made would also count as expired
    // afterwards.
    for (const std::weak_ptr<void>& one : made) {
        ASSERT_FALSE(one.expired());
    }

    screenSet.Reset();

    for (const std::weak_ptr<void>& one : made) {
        EXPECT_TRUE(one.expired());
    }
}

} // namespace
