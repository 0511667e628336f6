/*
 * Checks that a still text asks its font for new passes only after a change, by counting the calls
 * a fake font receives in each frame.
 */
#include "common/still_text.hpp"
#include "common/text_drawing.hpp"
#include "fake_bitmap_font.hpp"
#include "platform/cpu_backend.hpp"
#include "platform/draw.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(StillText, ATextIsDrawnAgainOnlyWhenItOrTheWayItIsDrawnChanges) {
    platform::ResetDrawState();
    platform::SetDrawBackend(std::make_unique<platform::CpuBackend>(nullptr));
    ui::test::FakeBitmapFont font;
    TStillText text;
    // The font's passes taken for one frame of the text.
    const auto frame = [&](const std::string& shown, float x) {
        font.calls.clear();
        text.Draw(shown, x, 5.0f, font, 0, 0, 1, 0);
        platform::Flip(platform::FlipSync::Immediate);
        return font.calls.size();
    };
    EXPECT_EQ(frame("Score 10", 5.0f), 2u) << "the shadow, then the text";
    EXPECT_EQ(frame("Score 10", 5.0f), 0u);
    EXPECT_EQ(frame("Score 20", 5.0f), 2u);
    EXPECT_EQ(frame("Score 20", 6.0f), 2u);
    // The shadow alpha is not an argument of Draw, so the text has to notice a change in the
    // shared settings by itself.
    textDrawingState().ccShadowTextAlpha = 0.25f;
    EXPECT_EQ(frame("Score 20", 6.0f), 2u);
    EXPECT_EQ(frame("Score 20", 6.0f), 0u);
    // No fixture cleans up here, so the shared settings and the backend are put back by hand.
    textDrawingState().Reset();
    platform::SetDrawBackend(nullptr);
}

} // namespace
