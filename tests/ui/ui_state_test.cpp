/*
 * Checks that resetting the UI state drops a loaded font and replaces an overridden display query
 * with one that answers as before.
 */
#include "ui/ui_state.hpp"

#include "support/fresh_state.hpp"
#include "ui/bitmap_font.hpp"
#include "ui/error_box.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(UiState, ResetLetsTheFontsGoAndLooksAtThePlatformsDisplayAgain) {
    const FreshState<TUiState> fresh(uiState());
    const bool displayOpen = ccDialogOKWindowShown()();
    gameFonts().BitMapFont13 = std::make_shared<TBitmapFont>();
    // Negating the first answer keeps the override distinguishable whether or not a display is
    // open.
    ccDialogOKWindowShown() = [displayOpen] { return !displayOpen; };
    uiState().Reset();
    EXPECT_EQ(gameFonts().BitMapFont13, nullptr);
    ASSERT_TRUE(ccDialogOKWindowShown());
    EXPECT_EQ(ccDialogOKWindowShown()(), displayOpen);
}

} // namespace
