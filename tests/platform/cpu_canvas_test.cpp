#include "platform/cpu_canvas.hpp"
#include "platform/logical_screen.hpp"

#include <gtest/gtest.h>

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

} // namespace
} // namespace platform
