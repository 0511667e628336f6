/*
 * Checks the shadow's default and given values, and its effect on the two kinds of shared state it
 * writes to: the platform's draw colour and alpha, and the text drawing settings.
 */
#include "common/shadow.hpp"

#include "common/text_drawing.hpp"
#include "platform/draw_fixture.hpp"
#include "support/fresh_state.hpp"

namespace {

class ShadowTest : public platform::test::DrawTest {
private:
    // ApplyToText changes settings that outlive a test, so each test holds its own FreshState on
    // them.
    const FreshState<TTextDrawingState> freshText_{textDrawingState()};
};

TEST_F(ShadowTest, StartsAtOnePixelAndHalfAlphaAndCreateTakesTheValuesGiven) {
    const TShadow plain;
    EXPECT_EQ(plain.X, 1.0f);
    EXPECT_EQ(plain.Y, 1.0f);
    EXPECT_EQ(plain.Alpha, 0.5f);
    const auto made = TShadow::Create(3.0f, 4.0f, 0.4f);
    EXPECT_EQ(made->X, 3.0f);
    EXPECT_EQ(made->Y, 4.0f);
    EXPECT_EQ(made->Alpha, 0.4f);
    TShadow copy;
    copy.Copy(*made);
    EXPECT_EQ(copy.X, 3.0f);
    EXPECT_EQ(copy.Alpha, 0.4f);
}

TEST_F(ShadowTest, ApplySetsBlackAtItsAlphaAndRestoreWhiteAtFullAlphaWhateverCameBefore) {
    platform::SetColor(200, 10, 10);
    platform::SetAlpha(0.3f);
    const TShadow shadow(2.0f, 2.0f, 0.6f);
    shadow.Apply();
    EXPECT_EQ(platform::GetColor(), (platform::Rgb{0, 0, 0}));
    EXPECT_FLOAT_EQ(platform::GetAlpha(), 0.6f);
    // Restore does not bring back the colour and alpha found by Apply: 200, 10, 10 at 0.3 is lost,
    // and a caller that needs it must set it again.
    shadow.Restore();
    EXPECT_EQ(platform::GetColor(), (platform::Rgb{255, 255, 255}));
    EXPECT_EQ(platform::GetAlpha(), 1.0f);
}

TEST_F(ShadowTest, ApplyToTextMakesItTheShadowOfAllText) {
    TShadow(3.0f, 4.0f, 0.25f).ApplyToText();
    EXPECT_EQ(textDrawingState().ccShadowTextDepthX, 3.0f);
    EXPECT_EQ(textDrawingState().ccShadowTextDepthY, 4.0f);
    EXPECT_EQ(textDrawingState().ccShadowTextAlpha, 0.25f);
}

} // namespace
