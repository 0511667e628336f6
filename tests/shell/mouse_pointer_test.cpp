#include "shell/mouse_pointer.hpp"

#include "shell/vantorel_game.hpp"

#include <gtest/gtest.h>

namespace {

// A record with a held left button and one press of the right button.
class MousePointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mouse.b1 = 1;
        mouse.h2 = 1;
        mouse.CalcButtonTotals();
    }
    TMousePointer mouse;
};

} // namespace

TEST(MousePointer, StartsActiveWithoutPictureOrTrail) {
    const TMousePointer mouse;
    EXPECT_EQ(mouse.Active, 1);
    EXPECT_EQ(mouse.Image, nullptr);
    EXPECT_EQ(mouse.Ext, ".png");
    EXPECT_FLOAT_EQ(mouse.Image2Scale, 1.0f);
    EXPECT_EQ(mouse.SparkleLength, 15);
    EXPECT_FALSE(mouse.ParticleFunc);
    EXPECT_FALSE(mouse.UserDraw);
}

TEST(MousePointer, TheGameObjectMakesItsMouseRecord) {
    const TVantorelGame game;
    ASSERT_NE(game.Mouse, nullptr);
    EXPECT_EQ(game.Mouse->x, 0);
}

TEST_F(MousePointerTest, TotalsAreTheSumsOfTheButtons) {
    EXPECT_EQ(mouse.GetMb(), 1);
    EXPECT_EQ(mouse.mh, 1);
    mouse.b3 = 1;
    mouse.h1 = 2;
    mouse.CalcButtonTotals();
    EXPECT_EQ(mouse.mb, 2);
    EXPECT_EQ(mouse.mh, 3);
}

TEST_F(MousePointerTest, GetMhTakesThePressOnlyWhenAskedTo) {
    EXPECT_EQ(mouse.GetMh(0), 1);
    EXPECT_EQ(mouse.GetMh(1), 1);
    EXPECT_EQ(mouse.GetMh(1), 0);
    EXPECT_EQ(mouse.h2, 0);
    EXPECT_EQ(mouse.GetMb(), 1); // the held button stays held
}

TEST_F(MousePointerTest, ClearButtonsReleasesEverything) {
    mouse.Active = 0;
    mouse.On();
    mouse.ClearButtons();
    EXPECT_EQ(mouse.Active, 1);
    EXPECT_EQ(mouse.b1, 0);
    EXPECT_EQ(mouse.mb, 0);
    EXPECT_EQ(mouse.h2, 0);
    EXPECT_EQ(mouse.mh, 0);
}
