// The title's still moments as the CPU backend paints them: the pointer's sparkle trail while the pointer
// rests in a corner, twenty small tinted sparkles turning, each drawn differently every frame, some of them
// already fallen below the part of the screen being painted; and the logo's glow, the logo added over
// itself a shade brighter or darker every frame.

#include "platform/cpu_canvas.hpp"
#include "platform/cpu_texture.hpp"
#include "platform/image.hpp"
#include "platform/pixmap.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

using namespace platform;

constexpr int kSparkSize = 32;
constexpr int kSparks = 20;
// The part painted: the corner where the pointer rests.
constexpr PixelBox kCorner{755, 511, 800, 600};

Pixmap SoftDisc() {
    Pixmap picture(kSparkSize, kSparkSize);
    const float radius = float(kSparkSize) * 0.5f - 1.0f; // the edges clear, as the game's spark's are
    for (int y = 0; y < kSparkSize; ++y)
        for (int x = 0; x < kSparkSize; ++x) {
            const float d = std::hypot(float(x) + 0.5f - float(kSparkSize) * 0.5f,
                                       float(y) + 0.5f - float(kSparkSize) * 0.5f) /
                            radius;
            const int alpha = d >= 1.0f ? 0 : int((1.0f - d) * 255.0f);
            picture.WritePixel(x, y, Argb(alpha, 255, 255, 255));
        }
    return picture;
}

// A sparkle's corners: turned by an angle and scaled about its centre, tinted.
CpuCanvas::Corners Sparkle(float x, float y, float angle, float scale, std::uint8_t tint) {
    const float half = float(kSparkSize) * 0.5f * scale;
    const float c = std::cos(angle) * half, s = std::sin(angle) * half;
    const auto at = [&](float dx, float dy, float u, float v) {
        return GlFrame::Vertex{x + dx * c - dy * s, y + dx * s + dy * c, u, v, 255, tint, 128, 255};
    };
    return {at(-1, -1, 0, 0), at(1, -1, 1, 0), at(1, 1, 1, 1), at(-1, 1, 0, 1)};
}

// Argument: how many of the sparkles are still in sight.
void PointerTrail(benchmark::State& state) {
    CpuTexture spark({}, 1, SoftDisc(), kImageFiltered);
    CpuCanvas canvas;
    canvas.Clip({kCorner});
    const int inSight = int(state.range(0));
    int frame = 0;
    for (auto _ : state) {
        for (int i = 0; i < kSparks; ++i) {
            // Each turns at its own speed, one way or the other, falls and fades: no two frames draw it
            // alike.
            const float turn = (i % 2 == 0 ? 1.0f : -1.0f) * (0.2f + float(i % 7) * 0.05f);
            const float fallen =
                (i < inSight ? float(i) * 4.0f : 200.0f + float(i) * 30.0f) + float(frame % 64) / 64.0f;
            canvas.DrawTexture(Sparkle(790.0f - float(i % 5) * 6.0f, 540.0f + fallen, float(frame) * turn,
                                       0.2f + float(i % 4) * 0.1f, std::uint8_t((frame * 3 + i * 11) % 256)),
                               spark, BlendMode::Light);
        }
        canvas.EndFrame();
        ++frame;
    }
    benchmark::DoNotOptimize(canvas.TakeComposites());
}

BENCHMARK(PointerTrail)->ArgName("in_sight")->Arg(0)->Arg(6)->Arg(20)->Unit(benchmark::kMicrosecond);

constexpr int kLogoWidth = 560;
constexpr int kLogoHeight = 180;
constexpr PixelBox kLogoBox{120, 0, 120 + kLogoWidth, kLogoHeight};

// Letters of soft strokes with clear space between and around them, as the logo's are.
Pixmap Lettering() {
    Pixmap picture(kLogoWidth, kLogoHeight);
    for (int y = 0; y < kLogoHeight; ++y)
        for (int x = 0; x < kLogoWidth; ++x) {
            const bool inStroke = y >= 20 && y < 160 && x >= 10 && x < 550 && (x % 70 < 46 || y % 50 < 20);
            const int alpha = inStroke ? 96 + (x * 7 + y * 3) % 160 : 0;
            picture.WritePixel(x, y, Argb(alpha, 255, 200 + x % 56, 120 + y % 100));
        }
    return picture;
}

void LogoGlow(benchmark::State& state) {
    CpuTexture logo({}, 1, Lettering(), kImageFiltered);
    CpuCanvas canvas;
    canvas.Clip({kLogoBox});
    const auto at = [](float x, float y, float u, float v, std::uint8_t glow) {
        return GlFrame::Vertex{x, y, u, v, glow, glow, glow, 255};
    };
    const float left = float(kLogoBox.left), right = float(kLogoBox.right), bottom = float(kLogoBox.bottom);
    int frame = 0;
    for (auto _ : state) {
        const auto glow = std::uint8_t(frame % 128);
        canvas.DrawTexture({at(left, 0, 0, 0, glow), at(right, 0, 1, 0, glow), at(right, bottom, 1, 1, glow),
                            at(left, bottom, 0, 1, glow)},
                           logo, BlendMode::Light);
        canvas.EndFrame();
        ++frame;
    }
    benchmark::DoNotOptimize(canvas.TakeComposites());
}

BENCHMARK(LogoGlow)->Unit(benchmark::kMicrosecond);

} // namespace
