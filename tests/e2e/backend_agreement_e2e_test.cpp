/*
 * Paints a set of scenes through the OpenGL backend and again through the CPU backend, then counts
 * the pixels whose colours disagree. Scenes() supplies named drawing functions that take the
 * backend as an argument, Painted() runs one of them from a fresh state to a grabbed 800 x 600
 * picture, and ChannelDifference() compares two pixels. The fixture opens the display first, and
 * its current backend must be the OpenGL one; the CPU backend is made inside the test.
 */
#include "platform/cpu_backend.hpp"
#include "platform/display.hpp"
#include "platform/draw.hpp"
#include "platform/files.hpp"
#include "platform/font.hpp"
#include "platform/gl_backend.hpp"
#include "platform/image.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using namespace platform;

// The largest difference of one colour channel between the two backends' pictures, pixel for pixel, that
// counts as agreeing; and the share of pixels that may differ more: those whose centre lies on the edge
// of a turned or scaled shape, where the two rasterisers may round either way.
constexpr int kChannelTolerance = 3;
constexpr double kEdgePixelShare = 0.002;

// The function gets backend and state from its caller, so the very same steps run on both
// backends.
struct Scene {
    const char* name;
    std::function<void(DrawBackend&, DrawState&)> draw;
};

// Colour and alpha both vary over the ball, so a picture shifted, flipped or blended differently
// shows. Inside the circle x and y run from 1 to 27, which keeps alpha within 95 to 225 and the
// colours within 0 to 255.
std::shared_ptr<Image> Marble() {
    Pixmap ball(28, 28, 0);
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 28; ++x)
            if ((x - 14) * (x - 14) + (y - 14) * (y - 14) < 180)
                ball.WritePixel(x, y, Argb(90 + x * 5, 240 - y * 4, 110 + y * 5, 30 + x * 6));
    auto image = Image::Create(ball, 1, kImageFiltered);
    image->MidHandle(true);
    return image;
}

// From one pixel to the next a channel changes by at most 1, except where it wraps from 255 to 0:
// red at x = 768, green at y = 512.
std::shared_ptr<Image> Backdrop() {
    Pixmap pattern(800, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            pattern.WritePixel(x, y, Argb(255, (x / 3) % 256, (y / 2) % 256, (x + y) / 6 % 256));
    return Image::Create(pattern, 1, 0);
}

// Gives null when the font file cannot be read; the text scene then sets that null as its font for
// both backends alike.
std::shared_ptr<Font> Carlito() {
    const auto bytes = ReadFileBytes("/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf");
    return bytes ? std::shared_ptr<Font>(LoadTrueTypeFont(*bytes, 25)) : nullptr;
}

// The pictures and the font are function statics, so the lambdas use them without a capture and
// both backends draw the same objects. Steps within a scene share one state, so a scale or
// rotation has to be put back before the next step.
std::vector<Scene> Scenes() {
    static const auto marble = Marble();
    static const auto backdrop = Backdrop();
    static const auto font = Carlito();
    return {
        {"pictures",
         [](DrawBackend& backend, DrawState& state) {
             state.blend = BlendMode::Solid;
             backend.DrawImage(*backdrop, 0, 0, 0, state);
             state.blend = BlendMode::Alpha;
             for (int i = 0; i < 8; ++i)
                 backend.DrawImage(*marble, 0, 60.0f + float(i) * 40.0f, 80, state);
             backend.DrawImage(*marble, 0, 100.25f, 160.75f, state);
             state.scaleX = state.scaleY = 1.75f;
             backend.DrawImage(*marble, 0, 300, 200, state);
             state.scaleX = state.scaleY = 1.0f;
             state.rotation = 30.0f;
             backend.DrawImage(*marble, 0, 400, 300, state);
             state.rotation = 0.0f;
             state.blend = BlendMode::Light;
             state.color = {255, 160, 60};
             state.alpha = 0.6f;
             backend.DrawImage(*marble, 0, 500, 120, state);
             state.blend = BlendMode::Alpha;
             // Only the blend went back to Alpha: the orange tint and the alpha of 0.6 set for the
             // Light step still apply to this part of the marble.
             backend.DrawImageRect(*marble, 0, 600, 400, Rect{4, 4, 14, 20}, {0, 0}, state);
         }},
        {"text",
         [](DrawBackend& backend, DrawState& state) {
             state.imageFont = font;
             state.blend = BlendMode::Alpha;
             state.color = {250, 220, 90};
             backend.DrawText("Glassfall: level 12, score 48,250", 40, 100, state);
             state.color = {255, 255, 255};
             state.alpha = 0.5f;
             backend.DrawText("Paused - click to go on", 40, 200, state);
         }},
        {"shapes",
         [](DrawBackend& backend, DrawState& state) {
             state.blend = BlendMode::Solid;
             state.color = {40, 80, 160};
             backend.DrawRect(20, 20, 200, 100, true, state);
             state.color = {255, 255, 0};
             backend.DrawRect(240, 20, 120, 60, false, state);
             for (int i = 0; i < 12; ++i)
                 backend.DrawLine(400, 100, 400.0f + 90.0f * (float(i % 4) - 1.5f),
                                  100.0f + 25.0f * float(i - 6), state);
             state.blend = BlendMode::Alpha;
             state.alpha = 0.5f;
             state.color = {255, 80, 80};
             backend.DrawOval(100, 300, 160, 90, state);
             backend.DrawPoly(400, 300, {{0, 0}, {120, 30}, {60, 140}, {-20, 80}}, 0.0f, state);
             backend.DrawPoly(560, 40, {{0, 0}, {14, 220}, {-14, 220}}, 1.0f, state);
             state.alpha = 1.0f;
             state.viewport = {600, 300, 100, 100};
             backend.DrawOval(560, 260, 120, 120, state);
             state.viewport = {0, 0, 800, 600};
             for (int i = 0; i < 20; ++i)
                 backend.Plot(600.0f + float(i) * 3.0f, 500, state);
         }},
    };
}

// A new DrawState for each call keeps one scene's colour, viewport or font out of the next, and
// gives both backends the same start.
Pixmap Painted(DrawBackend& backend, const Scene& scene) {
    DrawState state;
    backend.Cls(state);
    scene.draw(backend, state);
    backend.Flip(FlipSync::Immediate);
    return backend.Grab(0, 0, 800, 600);
}

int ChannelDifference(std::uint32_t a, std::uint32_t b) {
    return std::max(
        {std::abs(RedOf(a) - RedOf(b)), std::abs(GreenOf(a) - GreenOf(b)), std::abs(BlueOf(a) - BlueOf(b))});
}

class BackendAgreement : public ::testing::Test {
protected:
    void SetUp() override {
        ResetDrawState();
        ASSERT_TRUE(OpenDisplay(800, 600, 0, 60));
        // With the CPU backend on display the test would compare that backend with itself.
        // Skipping in SetUp leaves out the test body, while TearDown still closes the display.
        if (!dynamic_cast<GlBackend*>(&CurrentDrawBackend()))
            GTEST_SKIP() << "compares the OpenGL backend's pictures with the CPU backend's";
    }
    void TearDown() override {
        ShutdownDisplay();
        ResetDrawState();
    }
};

TEST_F(BackendAgreement, TheDrawingScenesLookTheSameOnBothBackends) {
    CpuBackend cpu(nullptr);
    for (const Scene& scene : Scenes()) {
        const Pixmap gl = Painted(CurrentDrawBackend(), scene);
        const Pixmap painted = Painted(cpu, scene);
        int beyond = 0;
        int largest = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const int difference = ChannelDifference(gl.ReadPixel(x, y), painted.ReadPixel(x, y));
                largest = std::max(largest, difference);
                beyond += difference > kChannelTolerance;
            }
        // The share allows 0.002 * 800 * 600 = 960 pixels of 480,000. A difference of exactly 3
        // still agrees; 4 counts as beyond.
        EXPECT_LE(beyond, int(kEdgePixelShare * 800 * 600))
            << scene.name << ": " << beyond << " pixels differ by more than " << kChannelTolerance
            << " in a channel, the most by " << largest;
        std::printf("%s: %d pixels beyond %d, largest difference %d\n", scene.name, beyond, kChannelTolerance,
                    largest);
    }
}

} // namespace
