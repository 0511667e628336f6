/*
 * Checks the drawing state's setters and getters, free functions over one global state, for
 * starting values, clamping and plain round trips. The fixture resets that state before and after
 * each test, so settings do not leak between tests in either direction.
 */
#include "platform/draw_state.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace platform;

class DrawStateTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDrawState(); }
    void TearDown() override { ResetDrawState(); }
};

TEST_F(DrawStateTest, StartsWhiteOpaqueSolidUnturnedUnscaledWithTheGameMaskColour) {
    EXPECT_EQ(GetColor(), (Rgb{255, 255, 255}));
    EXPECT_EQ(GetAlpha(), 1.0f);
    EXPECT_EQ(GetBlend(), BlendMode::Solid);
    EXPECT_EQ(GetRotation(), 0.0f);
    EXPECT_EQ(GetScaleX(), 1.0f);
    EXPECT_EQ(GetScaleY(), 1.0f);
    EXPECT_EQ(GetViewport(), (Rect{0, 0, 800, 600}));
    EXPECT_EQ(GetMaskColor(), (Rgb{250, 95, 225}));
    EXPECT_FALSE(GetAutoMidHandle());
    EXPECT_EQ(GetImageFont(), nullptr);
}

TEST_F(DrawStateTest, AlphaIsClampedIntoZeroToOne) {
    // NaN compares false with everything, so a clamp that only asks for below 0 or above 1 would
    // let it through; it has to read as 0.
    const struct {
        float set;
        float read;
    } cases[] = {{0.3f, 0.3f},
                 {3.0f, 1.0f},
                 {1.0f, 1.0f},
                 {-0.5f, 0.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        SetAlpha(c.set);
        EXPECT_EQ(GetAlpha(), c.read) << c.set;
    }
}

TEST_F(DrawStateTest, ColoursAreClampedIntoZeroTo255) {
    // Each channel is clamped by itself and does not wrap as a conversion to a byte would, which
    // would turn 300 into 44.
    SetColor(-10, 128, 300);
    EXPECT_EQ(GetColor(), (Rgb{0, 128, 255}));
    SetClearColor(256, -1, 7);
    EXPECT_EQ(GetClearColor(), (Rgb{255, 0, 7}));
    SetMaskColor(1, 2, 999);
    EXPECT_EQ(GetMaskColor(), (Rgb{1, 2, 255}));
}

TEST_F(DrawStateTest, ReadersGiveBackWhatWasSet) {
    // The values differ from the starting ones, so a setter without effect would be noticed.
    SetBlend(BlendMode::Light);
    SetRotation(-45.5f);
    SetScale(2.0f, 0.5f);
    SetOrigin(10.0f, -20.0f);
    SetViewport(5, 6, 7, 8);
    SetAutoMidHandle(true);
    EXPECT_EQ(GetBlend(), BlendMode::Light);
    EXPECT_EQ(GetRotation(), -45.5f);
    EXPECT_EQ(GetScaleX(), 2.0f);
    EXPECT_EQ(GetScaleY(), 0.5f);
    EXPECT_EQ(GetOriginX(), 10.0f);
    EXPECT_EQ(GetOriginY(), -20.0f);
    EXPECT_EQ(GetViewport(), (Rect{5, 6, 7, 8}));
    EXPECT_TRUE(GetAutoMidHandle());
}

} // namespace
