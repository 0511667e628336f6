// The pointer's sparkle trail as the CPU backend paints it while the pointer rests in a corner of the
// title: twenty small tinted sparkles turning, each drawn differently every frame, some of them already
// fallen below the part of the screen being painted.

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

} // namespace
