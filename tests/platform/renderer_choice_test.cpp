#include "platform/renderer_choice.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RendererChoice, TheVariableNamesABackendOrNothing) {
    EXPECT_EQ(RequestedRenderer("cpu"), Renderer::Cpu);
    EXPECT_EQ(RequestedRenderer("CPU"), Renderer::Cpu);
    EXPECT_EQ(RequestedRenderer("gl"), Renderer::OpenGl);
    EXPECT_EQ(RequestedRenderer("opengl"), Renderer::OpenGl);
    EXPECT_EQ(RequestedRenderer(""), std::nullopt);
    EXPECT_EQ(RequestedRenderer("vulkan"), std::nullopt);
    EXPECT_EQ(RequestedRenderer(nullptr), std::nullopt);
}

TEST(RendererChoice, SoftwareRenderersAreKnownByName) {
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (Mesa)", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoftwareRenderer(c.name), c.software) << c.name;
}

} // namespace
} // namespace platform
