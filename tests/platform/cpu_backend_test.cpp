#include "platform/cpu_backend.hpp"
#include "platform/cpu_texture.hpp"
#include "platform/fake_font.hpp"
#include "platform/image.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace platform {
namespace {

// The pictures of a scene, made for one backend: each image keeps its texture for the backend it was last
// drawn by.
struct Pictures {
    Pictures() {
        Pixmap pattern(800, 600);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                pattern.WritePixel(x, y, Argb(255, x * 7 % 256, y * 5 % 256, (x + y) % 256));
        backdrop = Image::Create(pattern, 1, 0);
        Pixmap ball(24, 24, 0);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                if ((x - 12) * (x - 12) + (y - 12) * (y - 12) < 120)
                    ball.WritePixel(x, y, Argb(60 + x * 8, 250, 120 + y * 5, 40));
        sprite = Image::Create(ball, 1, kImageFiltered);
        sprite->MidHandle(true);
        glow = Image::Create(Pixmap(16, 16, Argb(128, 255, 200, 100)), 1, kImageFiltered);
        lettering = Image::Create(Lettering(), 1, kImageFiltered);
    }
    // Two soft letters with clear space above, between and beside them, as a logo's.
    static Pixmap Lettering() {
        Pixmap picture(200, 100, 0);
        for (int y = 20; y < 80; ++y)
            for (int x = 0; x < 200; ++x)
                if ((x >= 10 && x < 70) || (x >= 130 && x < 190 && y >= 40))
                    picture.WritePixel(x, y, Argb(40 + (x + y) % 200, 255, 180 + x % 70, 90 + y));
        return picture;
    }
    std::shared_ptr<Image> backdrop;
    std::shared_ptr<Image> sprite;
    std::shared_ptr<Image> glow;
    std::shared_ptr<Image> lettering;
    std::shared_ptr<Font> font = std::make_shared<test::FakeFont>();
};

// One frame of a scene that moves a little from frame to frame, in every way the game draws.
void DrawScene(DrawBackend& backend, Pictures& pictures, int step) {
    DrawState state;
    state.imageFont = pictures.font;
    backend.Cls(state);
    state.blend = BlendMode::Solid;
    backend.DrawImage(*pictures.backdrop, 0, 0, 0, state);
    state.blend = BlendMode::Alpha;
    backend.DrawImage(*pictures.sprite, 0, 100.0f + float(step) * 3.25f, 120, state);
    state.rotation = float(step) * 17.0f;
    state.scaleX = 1.5f;
    backend.DrawImage(*pictures.sprite, 0, 300, 300, state);
    state.rotation = 0.0f;
    state.scaleX = 1.0f;
    state.blend = BlendMode::Light;
    state.color = {255, 128, 64};
    state.alpha = 0.75f;
    backend.DrawImage(*pictures.glow, 0, 500, 100.0f + float(step % 3), state);
    state.blend = BlendMode::Alpha;
    state.color = {20, 230, 40};
    backend.DrawText(step % 4 < 2 ? "Score 120" : "Score 125", 600, 20, state);
    state.alpha = 1.0f;
    state.viewport = {200, 400, 100, 60};
    backend.DrawOval(180.0f + float(step), 390, 60, 40, state);
    state.viewport = {0, 0, 800, 600};
    backend.DrawLine(10, 590, 10.0f + float(step) * 30.0f, 500, state);
    backend.DrawPoly(700, 400, {{0, 0}, {40, float(step % 2) * 10.0f}, {0, 40}}, 0.0f, state);
    backend.Plot(float(step) * 4.0f, 5, state);
    backend.DrawRect(50, 50, 30, 20, step % 5 == 0, state);
}

Pixmap Screen(DrawBackend& backend) {
    return backend.Grab(0, 0, 800, 600);
}

int DifferingPixels(const Pixmap& a, const Pixmap& b) {
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            differing += a.ReadPixel(x, y) != b.ReadPixel(x, y);
    return differing;
}

TEST(CpuBackend, FramesPaintedInPartShowWhatFramesPaintedWholeShow) {
    CpuBackend kept(nullptr);
    Pictures keptPictures;
    Pictures freshPictures;
    int partial = 0;
    for (int step = 0; step < 12; ++step) {
        // A frame drawn again unchanged now and then.
        for (int repeat = 0; repeat < 1 + step % 2; ++repeat) {
            DrawScene(kept, keptPictures, step);
            kept.Flip(FlipSync::Immediate);
        }
        EXPECT_EQ(kept.Stats().stillFrames, step % 2) << step;
        partial += kept.Stats().partial;
        CpuBackend fresh(nullptr);
        DrawScene(fresh, freshPictures, step);
        fresh.Flip(FlipSync::Immediate);
        EXPECT_EQ(DifferingPixels(Screen(kept), Screen(fresh)), 0) << "frame " << step;
    }
    EXPECT_EQ(partial, 11) << "every frame after the first changes in part only";
}

// Paints the scene with `draw` in a backend that keeps its frames and in a fresh one each frame, each with
// pictures of its own, and counts the pixels in which the two differ over all frames.
template <typename Draw> int DifferingFromFreshFrames(CpuBackend& kept, int frames, Draw draw) {
    Pictures keptPictures;
    Pictures freshPictures;
    int differing = 0;
    for (int step = 0; step < frames; ++step) {
        draw(kept, keptPictures, step);
        kept.Flip(FlipSync::Immediate);
        CpuBackend fresh(nullptr);
        draw(fresh, freshPictures, step);
        fresh.Flip(FlipSync::Immediate);
        differing += DifferingPixels(Screen(kept), Screen(fresh));
    }
    return differing;
}

TEST(CpuBackend, PicturesDrawnScaledOrTurnedAreDrawnFromCopiesThatShowTheSame) {
    CpuBackend kept(nullptr);
    // The whole scene is painted again each frame over a backdrop that lets a new clear colour through;
    // the picture gets new pixels once and is drawn at a new scale once.
    const auto draw = [](DrawBackend& backend, Pictures& pictures, int step) {
        if (step == 5) {
            Pixmap bright(24, 24, Argb(200, 255, 255, 0));
            pictures.sprite->LockPixmap(0) = bright;
            pictures.sprite->UnlockPixmap(0);
        }
        DrawState state;
        state.clearColor = {step * 20, 0, 0};
        backend.Cls(state);
        state.blend = BlendMode::Alpha;
        state.alpha = 0.9f;
        backend.DrawImage(*pictures.backdrop, 0, 0, 0, state);
        state.alpha = 1.0f;
        state.scaleX = step < 7 ? 2.5f : 3.0f;
        state.scaleY = 1.5f;
        backend.DrawImage(*pictures.sprite, 0, 200.5f, 150.25f, state);
        state.rotation = 30.0f;
        state.color = {255, 120, 40};
        state.alpha = 0.8f;
        backend.DrawImage(*pictures.sprite, 0, 400, 300, state);
        state.rotation = 0.0f;
        state.scaleX = state.scaleY = 1.0f;
        state.blend = BlendMode::Light;
        state.color = {90, 90, 90};
        backend.DrawImage(*pictures.glow, 0, 600.5f, 100.5f, state);
    };
    EXPECT_EQ(DifferingFromFreshFrames(kept, 10, draw), 0);
    EXPECT_GT(kept.Copies().Copies(), 0u);
}

// A sparkle: clear at its edges, drawn turned, scaled, tinted and added, as the pointer's trail draws them.
// Drawn the first time, its box is blended whole; drawn again, from a copy cut along its outline. The two
// show alike: nothing beyond the outline, and within it the same light, to the rounding of the tint.
TEST(CpuBackend, ATurnedPictureWithClearEdgesLightsNothingBeyondItsOutline) {
    Pixmap spark(32, 32, 0);
    for (int y = 1; y < 31; ++y)
        for (int x = 1; x < 31; ++x)
            spark.WritePixel(x, y, Argb(255 - 7 * std::abs(x - 16), 255, 255, 255));
    const auto picture = Image::Create(spark, 1, kImageFiltered);
    picture->MidHandle(true);
    const struct {
        BlendMode blend;
        Rgb tint;
        float alpha;
    } cases[] = {{BlendMode::Light, {200, 120, 255}, 0.6f},
                 {BlendMode::Light, {255, 255, 255}, 1.0f},
                 {BlendMode::Alpha, {90, 90, 90}, 1.0f},
                 {BlendMode::Alpha, {255, 120, 40}, 0.8f}};
    for (const auto& c : cases) {
        CpuBackend backend(nullptr);
        std::vector<Pixmap> shown;
        for (int frame = 0; frame < 2; ++frame) {
            DrawState state;
            state.clearColor = {40, 60, 80};
            backend.Cls(state);
            state.blend = c.blend;
            state.color = c.tint;
            state.alpha = c.alpha;
            state.rotation = 33.0f;
            state.scaleX = state.scaleY = 0.7f;
            backend.DrawImage(*picture, 0, 100.25f, 80.5f, state);
            backend.Flip(FlipSync::Immediate);
            shown.push_back(backend.Grab(60, 40, 80, 80));
            backend.ForgetShownFrame();
        }
        ASSERT_GT(backend.Copies().Copies(), 0u);
        int worst = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                const std::uint32_t whole = shown[0].ReadPixel(x, y), cut = shown[1].ReadPixel(x, y);
                worst = std::max({worst, std::abs(RedOf(whole) - RedOf(cut)),
                                  std::abs(GreenOf(whole) - GreenOf(cut)),
                                  std::abs(BlueOf(whole) - BlueOf(cut))});
            }
        EXPECT_LE(worst, 1) << int(c.blend) << " " << c.tint.red;
        EXPECT_EQ(shown[0].ReadPixel(0, 0), shown[1].ReadPixel(0, 0));
    }
}

TEST(CpuBackend, AGlowOrASparkleStepRepaintsItselfAloneOverTheLayersKeptUnderIt) {
    // The title: a backdrop, the logo with its glow pulsing over it, a caption beside it, and a sparkle of
    // the pointer's trail fading elsewhere. The glow and the sparkle change in turn. A logo on whole pixels
    // has its glow added by the game's own loop, one between pixels by the compositing library.
    for (const float logoY : {90.5f, 90.0f}) {
        const auto draw = [logoY](DrawBackend& backend, Pictures& pictures, int step) {
            DrawState state;
            state.blend = BlendMode::Solid;
            backend.DrawImage(*pictures.backdrop, 0, 0, 0, state);
            state.blend = BlendMode::Alpha;
            backend.DrawImage(*pictures.sprite, 0, 300, logoY, state);
            state.blend = BlendMode::Light;
            const int glow = step / 2 % 6 * 20;
            state.color = {glow, glow, glow};
            backend.DrawImage(*pictures.sprite, 0, 300, logoY, state);
            state.blend = BlendMode::Alpha;
            state.color = {255, 255, 255};
            backend.DrawImage(*pictures.glow, 0, 500, 100, state);
            state.blend = BlendMode::Light;
            state.alpha = float((step + 1) / 2 % 5) * 0.2f;
            backend.DrawImage(*pictures.glow, 0, 700, 500, state);
        };
        CpuBackend kept(nullptr);
        Pictures keptPictures;
        std::vector<int> composites;
        for (int step = 0; step < 12; ++step) {
            draw(kept, keptPictures, step);
            kept.Flip(FlipSync::Immediate);
            composites.push_back(kept.Stats().drawCalls);
        }
        EXPECT_EQ(composites[0], 5) << "the first frame paints every layer";
        EXPECT_EQ(composites[1], 2) << "the sparkle over the backdrop, kept from here";
        EXPECT_EQ(composites[2], 3) << "the glow over the backdrop and the logo, kept from here";
        EXPECT_EQ(composites[3], 2) << "the sparkle over the backdrop, kept again under fewer layers";
        for (std::size_t step = 4; step < composites.size(); ++step)
            EXPECT_EQ(composites[step], 1) << "only the glow or only the sparkle, frame " << step;
        CpuBackend fresh(nullptr);
        Pictures freshPictures;
        draw(fresh, freshPictures, 11);
        fresh.Flip(FlipSync::Immediate);
        EXPECT_EQ(DifferingPixels(Screen(kept), Screen(fresh)), 0) << "logo at " << logoY;
    }
}

TEST(CpuBackend, AGlowOnWholePixelsRepaintsOnlyItsInkYetShowsAsPaintedWhole) {
    // Bands of 16 rows over the letters, a texel wider and a row taller round them.
    const CpuTexture texture({}, 1, Pictures::Lettering(), kImageFiltered);
    EXPECT_EQ(*texture.Ink().boxes, (std::vector<PixelBox>{{9, 16, 71, 32}, {9, 32, 191, 96}}));
    EXPECT_EQ(*CpuTexture({}, 2, Pixmap(80, 70, Argb(255, 1, 2, 3)), 0).Ink().boxes,
              (std::vector<PixelBox>{{-1, -1, 81, 71}}))
        << "an opaque picture is one box";
    // The title's logo pulsing, and now and then moved by a pixel or set between pixels.
    const auto draw = [](DrawBackend& backend, Pictures& pictures, int step) {
        DrawState state;
        state.blend = BlendMode::Solid;
        backend.DrawImage(*pictures.backdrop, 0, 0, 0, state);
        state.blend = BlendMode::Alpha;
        const float x = 300.0f + float(step / 4), y = step % 7 == 6 ? 90.5f : 90.0f;
        backend.DrawImage(*pictures.lettering, 0, x, y, state);
        state.blend = BlendMode::Light;
        const int glow = step % 6 * 30;
        state.color = {glow, glow, glow};
        backend.DrawImage(*pictures.lettering, 0, x, y, state);
    };
    CpuBackend kept(nullptr);
    EXPECT_EQ(DifferingFromFreshFrames(kept, 14, draw), 0);
}

TEST(CpuBackend, ALongSightSweptAcrossTheBoardShowsAsPaintedWhole) {
    CpuBackend kept(nullptr);
    // The aiming sight: a long thin triangle from the cannon to the pointer, over pictures that stay.
    const auto draw = [](DrawBackend& backend, Pictures& pictures, int step) {
        DrawState state;
        backend.DrawImage(*pictures.backdrop, 0, 0, 0, state);
        state.blend = BlendMode::Alpha;
        for (int x = 20; x < 780; x += 37)
            backend.DrawImage(*pictures.sprite, 0, float(x), 200, state);
        state.alpha = 0.5f;
        state.color = {0, 250, 0};
        const float tipX = 60.0f + float(step) * 83.5f;
        const float tipY = step % 2 ? 40.0f : 120.0f;
        backend.DrawPoly(0, 0, {{390, 560}, {tipX, tipY}, {410, 560}}, 1.0f, state);
        state.alpha = 1.0f;
        state.color = {255, 255, 255};
        backend.DrawImage(*pictures.sprite, 0, 400, 560, state);
    };
    EXPECT_EQ(DifferingFromFreshFrames(kept, 9, draw), 0);
}

TEST(CpuBackend, ASightSweptToAndFroRepaintsNoLayerUnderItOnTheWayBack) {
    // The sight swept out from left to right and back, as a player aims: the board under it was kept as the
    // sight first crossed it, so the way back composites the sight alone, at most once a damaged box.
    const auto draw = [](DrawBackend& backend, Pictures& pictures, int step) {
        DrawState state;
        backend.DrawImage(*pictures.backdrop, 0, 0, 0, state);
        state.blend = BlendMode::Alpha;
        for (int y = 150; y < 500; y += 40) {
            for (int x = 20; x < 780; x += 37)
                backend.DrawImage(*pictures.sprite, 0, float(x), float(y), state);
        }
        state.alpha = 0.5f;
        state.color = {0, 250, 0};
        const float tipX = 200.0f + float(step < 10 ? step : 18 - step) * 40.0f;
        backend.DrawPoly(0, 0, {{390, 560}, {tipX, 80}, {410, 560}}, 1.0f, state);
    };
    CpuBackend kept(nullptr);
    Pictures keptPictures;
    Pictures freshPictures;
    int differing = 0;
    for (int step = 0; step < 19; ++step) {
        draw(kept, keptPictures, step);
        kept.Flip(FlipSync::Immediate);
        if (step >= 10) {
            EXPECT_LE(kept.Stats().drawCalls, int(CpuBackend::kMostDamageBoxes)) << "frame " << step;
        }
        CpuBackend fresh(nullptr);
        draw(fresh, freshPictures, step);
        fresh.Flip(FlipSync::Immediate);
        differing += DifferingPixels(Screen(kept), Screen(fresh));
    }
    EXPECT_EQ(differing, 0);
}

TEST(CpuBackend, PicturesChangedOrFreedBeforeTheFlipShowAsTheyWereDrawn) {
    CpuBackend backend(nullptr);
    DrawState state;
    auto tile = Image::Create(Pixmap(8, 8, Argb(255, 255, 0, 0)), 1, 0);
    backend.DrawImage(*tile, 0, 10, 10, state);
    backend.Flip(FlipSync::Immediate);
    // The same drawing of a picture whose pixels changed is painted again.
    tile->LockPixmap(0) = Pixmap(8, 8, Argb(255, 0, 0, 255));
    tile->UnlockPixmap(0);
    backend.DrawImage(*tile, 0, 10, 10, state);
    backend.Flip(FlipSync::Immediate);
    EXPECT_EQ(backend.Stats().stillFrames, 0);
    EXPECT_TRUE(backend.Stats().partial);
    EXPECT_EQ(backend.Grab(12, 12, 1, 1).ReadPixel(0, 0), Argb(255, 0, 0, 255));
    // A picture freed after its drawing, before the flip, is still shown.
    auto gone = Image::Create(Pixmap(8, 8, Argb(255, 0, 255, 0)), 1, 0);
    backend.DrawImage(*tile, 0, 10, 10, state);
    backend.DrawImage(*gone, 0, 30, 10, state);
    gone.reset();
    backend.Flip(FlipSync::Immediate);
    EXPECT_EQ(backend.Grab(32, 12, 1, 1).ReadPixel(0, 0), Argb(255, 0, 255, 0));
}

TEST(CpuBackend, TintsMeetTheTargetAsTheOpenGlBlendsDo) {
    // A white picture at half alpha over grey 100, tinted (200, 100, 0) with alpha 0.5 in all.
    const struct {
        BlendMode blend;
        int red, green, blue;
    } cases[] = {
        {BlendMode::Alpha, 125, 100, 75},
        {BlendMode::Light, 150, 125, 100},
        {BlendMode::Solid, 200, 100, 0},
        {BlendMode::Shade, 78, 39, 0},
    };
    for (const auto& c : cases) {
        CpuBackend backend(nullptr);
        DrawState state;
        state.color = {100, 100, 100};
        backend.DrawRect(0, 0, 20, 20, true, state);
        const auto white = Image::Create(Pixmap(10, 10, Argb(128, 255, 255, 255)), 1, 0);
        state.color = {200, 100, 0};
        state.alpha = 0.5f;
        state.blend = c.blend;
        backend.DrawImage(*white, 0, 5, 5, state);
        const std::uint32_t pixel = backend.Grab(8, 8, 1, 1).ReadPixel(0, 0);
        EXPECT_NEAR(RedOf(pixel), c.red, 2) << int(c.blend);
        EXPECT_NEAR(GreenOf(pixel), c.green, 2) << int(c.blend);
        EXPECT_NEAR(BlueOf(pixel), c.blue, 2) << int(c.blend);
    }
}

TEST(CpuBackend, DrawingFarOffTheScreenOrAtNoNumberLeavesTheScreenAsItWas) {
    CpuBackend backend(nullptr);
    DrawState state;
    const auto tile = Image::Create(Pixmap(8, 8, Argb(255, 255, 0, 0)), 1, kImageFiltered);
    const float nan = std::nanf("");
    for (const float far : {1.0e9f, -1.0e9f, 40000.0f, nan}) {
        backend.DrawImage(*tile, 0, far, far, state);
        backend.DrawImage(*tile, 0, 10, far, state);
        backend.DrawRect(far, 10, 20, 20, true, state);
        backend.DrawLine(far, far, far, 10, state);
        backend.DrawOval(far, far, 30, 30, state);
        backend.DrawPoly(far, 10, {{0, 0}, {10, 0}, {0, 10}}, 0.0f, state);
        backend.Plot(far, far, state);
        state.rotation = 30.0f;
        backend.DrawImage(*tile, 0, far, 10, state);
        state.rotation = 0.0f;
    }
    backend.Flip(FlipSync::Immediate);
    EXPECT_EQ(DifferingPixels(Screen(backend), Pixmap(800, 600, Argb(255, 0, 0, 0))), 0);
}

} // namespace
} // namespace platform
