/*
 * Tests a glow whose strength follows a sine counter and a camera that zooms towards a point in a
 * 1024 by 768 world. The glow is advanced with Logic and then asked by CheckCounter whether the
 * counter has wrapped. The camera works in two steps: Zoom sets a target and SetViewScale brings
 * the view there; Drag then moves view and target together.
 */
#include "gfx/sine_counter.hpp"
#include "unused/gfx/camera_zoom.hpp"
#include "unused/gfx/vl_glow.hpp"

#include "gfx/sprite_fixture.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Glow = SpriteFixture;
using CameraZoom = SpriteFixture;

} // namespace

TEST_F(Glow, PulsesWithTheCounterAndCountsOneWrapPerRound) {
    // At 2 degrees a tick the round of 360 takes 180 ticks, and tick 45 stands at 90 degrees,
    // where the sine is 1 and the glow has dropped by the full 0.3.
    const auto glow = VLGlow::Create(2.0f, 0.3f, 0.0f, 360.0f);
    std::vector<int> wrapTicks;
    for (int tick = 1; tick <= 200; ++tick) {
        glow->Logic();
        if (glow->CheckCounter() == 1) {
            wrapTicks.push_back(tick);
        }
        if (tick == 45) {
            EXPECT_FLOAT_EQ(glow->GlowCounter->Counter, 90.0f);
            EXPECT_FLOAT_EQ(glow->Glow, 0.7f);
        }
    }
    EXPECT_EQ(wrapTicks, std::vector<int>{180});
    EXPECT_EQ(glow->numWraps, 1);

    glow->reverse = VLGlow::Rises;
    // The changed direction survives Reset, so the same 90 degrees now give 0.3 instead of 0.7.
    glow->Reset();
    EXPECT_EQ(glow->numWraps, 0);
    EXPECT_EQ(glow->GlowCounter->Counter, 0.0f);
    EXPECT_EQ(glow->GlowCounter->Speed, 2.0f);
    for (int tick = 1; tick <= 45; ++tick) {
        glow->Logic();
    }
    EXPECT_FLOAT_EQ(glow->Glow, 0.3f);
}

TEST_F(Glow, StartSwitchesToALightGreyOfTheStrengthAndEndBackToAlphaWhite) {
    VLGlow glow;
    glow.Glow = 0.7f;
    glow.Process1_StartGlow();
    EXPECT_EQ(platform::GetBlend(), platform::BlendMode::Light);
    // 0.7 * 255 is 178.5, cut to 178.
    EXPECT_EQ(platform::GetColor(), (platform::Rgb{178, 178, 178}));
    glow.Process2_EndGlow();
    EXPECT_EQ(platform::GetBlend(), platform::BlendMode::Alpha);
    EXPECT_EQ(platform::GetColor(), (platform::Rgb{255, 255, 255}));
}

TEST_F(CameraZoom, ZoomSetsATargetAboutThePointFromScaleOne) {
    // The target is the world's centre plus the offset times 1 - 1 / factor: for 0.4 that factor
    // is -1.5, which gives 512 - 150 = 362.
    const struct {
        double x, y, factor;
        float scale, targetX, targetY;
    } cases[] = {
        {100, 50, 2, 2.0f, 562.0f, 409.0f},   // half the offset from the world's centre
        {100, 50, 40, 1.0f, 512.0f, 384.0f},  // above ZoomMAX
        {100, 50, 0, 1.0f, 512.0f, 384.0f},   // no zoom without limit
        {100, 50, -3, 1.0f, 512.0f, 384.0f},  // below 0
        {100, 50, 0.4, 0.4f, 362.0f, 309.0f}, // ZoomMin limits nothing above 0
        {2000, -900, 2, 2.0f, 1024.0f, 0.0f}, // held within the world
    };
    for (const auto& c : cases) {
        TCameraZoom camera;
        camera.Zoom(c.x, c.y, c.factor);
        EXPECT_FLOAT_EQ(camera.ZoomTargetScale, c.scale) << c.factor;
        EXPECT_FLOAT_EQ(camera.ZoomTargetX, c.targetX) << c.factor;
        EXPECT_FLOAT_EQ(camera.ZoomTargetY, c.targetY) << c.factor;
        EXPECT_EQ(camera.Viewscale, 1.0f);
    }
}

TEST_F(CameraZoom, ViewFollowsTheTargetAtSetViewScaleAndDragMovesItWithinTheWorld) {
    TCameraZoom camera;
    camera.Zoom(100, 50, 2);
    camera.SetViewScale();
    EXPECT_EQ(platform::GetScaleX(), 2.0f);
    EXPECT_EQ(platform::GetScaleY(), 2.0f);
    // The target point lands on the world's centre in scaled units: 512 * 2 and 384 * 2.
    EXPECT_FLOAT_EQ(camera.GetX(562.0f), 1024.0f);
    EXPECT_FLOAT_EQ(camera.GetY(409.0f), 768.0f);

    camera.Drag(100, 40); // half the mouse movement under scale 2
    EXPECT_FLOAT_EQ(camera.WorldViewOriginX, 512.0f);
    EXPECT_FLOAT_EQ(camera.ZoomTargetY, 389.0f);

    camera.Clear();
    EXPECT_EQ(camera.MSX, 100);
    // Clear keeps the last mouse position, and Drag works from the difference to it, so zeroing it
    // makes the next drag a full -2000.
    camera.MSX = 0;
    camera.MSY = 0;
    camera.Drag(-2000, 0);
    EXPECT_EQ(camera.WorldViewOriginX, 1024.0f);
    EXPECT_EQ(camera.ZoomTargetX, 1024.0f);
    camera.Drag(-2000, 2000);
    EXPECT_EQ(camera.WorldViewOriginY, 0.0f);
    EXPECT_EQ(camera.ZoomTargetY, 0.0f);
}
