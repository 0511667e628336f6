#include "platform/cpu_canvas.hpp"
#include "platform/cpu_texture.hpp"
#include "platform/image.hpp"
#include "platform/logical_screen.hpp"
#include "platform/pixmap.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

// A picture shared with the X server is as wide as the window's rows may be padded: wider than the screen.
constexpr int kPaddedStride = (kLogicalWidth + 16) * 4;

std::uint32_t PixelAt(pixman_image_t* picture, int x, int y) {
    const int stride = pixman_image_get_stride(picture) / 4;
    return pixman_image_get_data(picture)[y * stride + x] | 0xFF000000u;
}

// A frame painted straight into the window's shared picture must find there what the canvas held, stay in
// its clip, and leave the picture free of that clip once the canvas paints elsewhere again.
TEST(CpuCanvas, ARetargetedCanvasCarriesItsPixelsAndClipAndLeavesNoClipBehind) {
    std::vector<std::uint32_t> memory(std::size_t(kPaddedStride / 4) * kLogicalHeight, 0xFF00FF00u);
    const PixmanImage shared(pixman_image_create_bits(PIXMAN_x8r8g8b8, kLogicalWidth, kLogicalHeight,
                                                      memory.data(), kPaddedStride));
    CpuCanvas canvas;
    canvas.Clear({255, 0, 0});
    canvas.Clip({{10, 10, 20, 20}});

    canvas.Retarget(shared.get());
    EXPECT_EQ(canvas.Picture(), shared.get());
    EXPECT_EQ(PixelAt(shared.get(), 799, 599), 0xFFFF0000u) << "the canvas's pixels came with it";
    canvas.Clear({0, 0, 255});
    EXPECT_EQ(PixelAt(shared.get(), 15, 15), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(shared.get(), 25, 15), 0xFFFF0000u) << "the clip came with it";
    EXPECT_EQ(canvas.Read(15, 15, 1, 1).ReadPixel(0, 0), Argb(255, 0, 0, 255)) << "read across padded rows";
    EXPECT_EQ(canvas.Read(25, 598, 1, 1).ReadPixel(0, 0), Argb(255, 255, 0, 0));

    canvas.Retarget(nullptr);
    EXPECT_NE(canvas.Picture(), shared.get());
    EXPECT_EQ(canvas.Read(15, 15, 1, 1).ReadPixel(0, 0), Argb(255, 0, 0, 255)) << "and went back with it";
    const pixman_color_t white{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    const PixmanImage solid(pixman_image_create_solid_fill(&white));
    pixman_image_composite32(PIXMAN_OP_SRC, solid.get(), nullptr, shared.get(), 0, 0, 0, 0, 0, 0,
                             kLogicalWidth, kLogicalHeight);
    EXPECT_EQ(PixelAt(shared.get(), 400, 300), 0xFFFFFFFFu) << "the shared picture keeps no clip";
}

// A sparkle turned and added, as the pointer's trail draws it, by a canvas that was never told a clip and by
// one clipped beside it: the first draws over the whole screen, the second nothing.
TEST(CpuCanvas, ATurnedSparkleIsAddedWhereverTheClipLetsIt) {
    Pixmap white(16, 16);
    for (int y = 1; y < 15; ++y)
        for (int x = 1; x < 15; ++x)
            white.WritePixel(x, y, Argb(255, 255, 255, 255));
    CpuTexture sparkle({}, 1, white, kImageFiltered);
    ASSERT_TRUE(sparkle.ClearEdges());
    const float c = std::cos(0.5f) * 8.0f, s = std::sin(0.5f) * 8.0f;
    const auto at = [&](float dx, float dy, float u, float v) {
        return GlFrame::Vertex{100.0f + dx * c - dy * s, 100.0f + dx * s + dy * c, u, v, 255, 128, 64, 255};
    };
    const CpuCanvas::Corners corners = {at(-1, -1, 0, 0), at(1, -1, 1, 0), at(1, 1, 1, 1), at(-1, 1, 0, 1)};

    CpuCanvas fresh;
    fresh.Clear({0, 0, 0});
    fresh.DrawTexture(corners, sparkle, BlendMode::Light);
    EXPECT_EQ(fresh.Read(100, 100, 1, 1).ReadPixel(0, 0), Argb(255, 255, 128, 64));

    CpuCanvas clipped;
    clipped.Clear({0, 0, 0});
    clipped.Clip({{0, 0, 50, 50}});
    clipped.DrawTexture(corners, sparkle, BlendMode::Light);
    EXPECT_EQ(clipped.Read(100, 100, 1, 1).ReadPixel(0, 0), Argb(255, 0, 0, 0));
}

} // namespace
} // namespace platform
