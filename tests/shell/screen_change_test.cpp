/*
 * Checks that FadeOutTo starts a fade-out when none runs, and leaves a running fade alone while
 * still storing the new destination.
 */
#include "shell/screen_change.hpp"

#include "shell/game_fade.hpp"
#include "shell/game_fixture.hpp"
#include "shell/screen.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ScreenChange : public GameFixture {
protected:
    TGameFade& fade = *Game->Screens.GameFade;
    const std::shared_ptr<TScreen> destination = std::make_shared<TScreen>();
};

TEST_F(ScreenChange, LeavesThroughTheUsualFadeOutWithTheScreenRunningOn) {
    FadeOutTo(destination);
    EXPECT_EQ(fade.Active, 1);
    EXPECT_EQ(fade.Out, 1);
    EXPECT_EQ(fade.AllowAnim, 1);
    EXPECT_EQ(fade.Length, int(Game->CalcAnimLength(FADE_SPEED)));
    EXPECT_EQ(fade.Counter, 0.0f);
    EXPECT_EQ(fade.Channel, nullptr) << "the music plays on";
    EXPECT_EQ(fade.Channel2, nullptr);
    EXPECT_EQ(Game->Screens.DestinationTScreen, destination);
}

TEST_F(ScreenChange, AFadeThatRunsGoesOnButTheDestinationIsTaken) {
    // This fade-in holds the logic, so Out and AllowAnim start at 0. Had FadeOutTo begun its own
    // fade, both would be 1, as in the test above.
    fade.Init(float(FADE_SPEED), FADE_IN, nullptr, FADE_HOLDS_LOGIC, FADE_FROM_START, nullptr);
    FadeOutTo(destination);
    EXPECT_EQ(fade.Active, 1);
    EXPECT_EQ(fade.Out, 0);
    EXPECT_EQ(fade.AllowAnim, 0);
    EXPECT_EQ(Game->Screens.DestinationTScreen, destination);
}

} // namespace
