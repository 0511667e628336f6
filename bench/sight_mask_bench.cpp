// The aiming sight's smooth-edged mask over the bands of rows that one move of the pointer repaints: the
// CPU backend's exact coverage beside the compositing library's own sampled rasteriser, and the sight as
// the canvas paints it over those bands.

#include "platform/cpu_canvas.hpp"
#include "platform/cpu_coverage.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace platform;

constexpr int kBandRows = 32;

pixman_triangle_t Sight() {
    const auto at = [](double x, double y) {
        return pixman_point_fixed_t{pixman_double_to_fixed(x), pixman_double_to_fixed(y)};
    };
    // From either side of the cannon to the pointer, aslant across the board.
    return {at(390.0, 540.0), at(236.5, 262.25), at(410.0, 540.0)};
}

// The boxes the sight's bands take, each as wide as the sight and the one before it there.
std::vector<PixelBox> Bands() {
    std::vector<PixelBox> bands;
    for (int top = 256; top < 544; top += kBandRows) {
        const double down = double(top + kBandRows / 2 - 262) / (540.0 - 262.0);
        const int left = int(236.5 + (390.0 - 236.5) * down) - 30;
        bands.push_back({left, top, left + 60, top + kBandRows});
    }
    return bands;
}

void SightCoverage(benchmark::State& state) {
    const std::vector<pixman_triangle_t> sight{Sight()};
    const std::vector<PixelBox> bands = Bands();
    for (auto _ : state)
        for (const PixelBox& band : bands)
            benchmark::DoNotOptimize(CoverageMask(sight, band));
}

void SightSampled(benchmark::State& state) {
    std::vector<pixman_triangle_t> sight{Sight()};
    const std::vector<PixelBox> bands = Bands();
    for (auto _ : state)
        for (const PixelBox& band : bands) {
            PixmanImage mask(pixman_image_create_bits(PIXMAN_a8, band.Width(), band.Height(), nullptr, 0));
            pixman_add_triangles(mask.get(), -band.left, -band.top, 1, sight.data());
            benchmark::DoNotOptimize(mask);
        }
}

// Half-clear green over the bands, its tip a little further along each frame, as the pointer sweeps.
void SightPainted(benchmark::State& state) {
    CpuCanvas canvas;
    canvas.Clip(Bands());
    const auto at = [](float x, float y) { return GlFrame::Vertex{x, y, 0, 0, 0, 250, 0, 128}; };
    int frame = 0;
    for (auto _ : state) {
        const float tipX = 236.5f + float(frame % 8) * 0.75f;
        const GlFrame::Vertex sight[] = {at(390.0f, 540.0f), at(tipX, 262.25f), at(410.0f, 540.0f)};
        canvas.FillTriangles(sight, BlendMode::Alpha, true);
        canvas.EndFrame();
        ++frame;
    }
    benchmark::DoNotOptimize(canvas.TakeComposites());
}

} // namespace

BENCHMARK(SightPainted)->Unit(benchmark::kMicrosecond);
BENCHMARK(SightCoverage)->Unit(benchmark::kMicrosecond);
BENCHMARK(SightSampled)->Unit(benchmark::kMicrosecond);
