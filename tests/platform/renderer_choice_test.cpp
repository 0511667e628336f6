/*
 * Covers how the drawing backend is picked from environment values, the display server's answer
 * and the name of the OpenGL renderer. The smaller functions that read a request, word a complaint
 * and recognise software renderers are tested first, then `ChooseRenderer` as a whole. That last
 * test passes callbacks for the two questions put to the system, so it can check both the choice
 * and whether each question was asked.
 */
#include "platform/renderer_choice.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace platform {
namespace {

// Case does not matter. An empty, unknown or unset value gives `nullopt`, which leaves the choice
// to the later rules.
TEST(RendererChoice, TheVariableNamesABackendOrNothing) {
    EXPECT_EQ(RequestedRenderer("cpu"), Renderer::Cpu);
    EXPECT_EQ(RequestedRenderer("CPU"), Renderer::Cpu);
    EXPECT_EQ(RequestedRenderer("gl"), Renderer::OpenGl);
    EXPECT_EQ(RequestedRenderer("opengl"), Renderer::OpenGl);
    EXPECT_EQ(RequestedRenderer(""), std::nullopt);
    EXPECT_EQ(RequestedRenderer("vulkan"), std::nullopt);
    EXPECT_EQ(RequestedRenderer(nullptr), std::nullopt);
}

TEST(RendererChoice, OnlyAValueThatNamesNoBackendIsAProblem) {
    // The cast is needed because a braced list must have one element type: a bare `nullptr` beside
    // the strings would not compile here.
    for (const char* const taken : {"cpu", "GL", "opengl", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(RendererRequestProblem(taken), "") << (taken ? taken : "unset");
    }
    EXPECT_EQ(RendererRequestProblem("bogus"),
              "GLASSFALL_RENDERER is \"bogus\", which names no drawing backend "
              "(\"gl\" or \"cpu\"): the game chooses one itself");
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
    // The AMD name contains "LLVM" and several hardware names contain "Mesa", so neither word
    // alone may mark a renderer as software.
    for (const auto& c : cases)
        EXPECT_EQ(SoftwareRenderer(c.name), c.software) << c.name;
}

// Each rule of the choice in turn, earlier rules before later ones; the display is asked, and the renderer
// probed, only when every rule before left the choice open.
TEST(RendererChoice, RulesApplyInTheirOrder) {
    constexpr auto U = ServerGraphics::Undecided;
    constexpr auto S = ServerGraphics::SoftwareOnly;
    constexpr auto M = ServerGraphics::Missing;
    const char* const hardware = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";
    const char* const software = "llvmpipe (LLVM 15.0.6, 256 bits)";
    // The first five columns are the inputs and the last three the expected results. For example,
    // a request for "vulkan" names no backend, so the "1" beside it decides for the processor and
    // neither question is asked. With "0" instead and no request, the display is asked, is
    // undecided, and the hardware name then leads to OpenGL. Without a display the result is
    // OpenGL and nothing is asked, even in the row whose renderer is software.
    const struct {
        const char* requested;
        const char* softwareAsked;
        const char* display;
        ServerGraphics server;
        const char* probed; // null: no OpenGL could be had
        Renderer chosen;
        bool serverAsked;
        bool rendererProbed;
    } cases[] = {
        {"gl", "1", ":0", M, nullptr, Renderer::OpenGl, false, false},
        {"cpu", nullptr, ":0", U, hardware, Renderer::Cpu, false, false},
        {"vulkan", "1", ":0", U, hardware, Renderer::Cpu, false, false},
        {nullptr, "1", ":0", U, hardware, Renderer::Cpu, false, false},
        {nullptr, "true", nullptr, U, hardware, Renderer::Cpu, false, false},
        {nullptr, "0", ":0", U, hardware, Renderer::OpenGl, true, true},
        {nullptr, "false", ":0", U, hardware, Renderer::OpenGl, true, true},
        {nullptr, "no", ":0", U, hardware, Renderer::OpenGl, true, true},
        {nullptr, "", ":0", U, hardware, Renderer::OpenGl, true, true},
        {nullptr, nullptr, nullptr, M, nullptr, Renderer::OpenGl, false, false},
        {nullptr, "0", nullptr, S, software, Renderer::OpenGl, false, false},
        {nullptr, nullptr, ":0", M, hardware, Renderer::Cpu, true, false},
        {nullptr, nullptr, ":0", S, hardware, Renderer::Cpu, true, false},
        {nullptr, nullptr, ":0", U, software, Renderer::Cpu, true, true},
        {nullptr, nullptr, ":0", U, nullptr, Renderer::Cpu, true, true},
        {nullptr, nullptr, ":0", U, hardware, Renderer::OpenGl, true, true},
    };
    for (const auto& c : cases) {
        bool serverAsked = false;
        bool rendererProbed = false;
        // Both callbacks capture by reference, so `facts` must not be used beyond this pass of the
        // loop.
        const RendererFacts facts{c.requested, c.softwareAsked, c.display,
                                  [&] {
                                      serverAsked = true;
                                      return c.server;
                                  },
                                  [&]() -> std::optional<std::string> {
                                      rendererProbed = true;
                                      // A null name becomes an empty optional, which is how the
                                      // chooser learns that OpenGL could not be had.
                                      return c.probed ? std::optional<std::string>(c.probed) : std::nullopt;
                                  }};
        // Null values are replaced by words first, because adding a null `const char*` to a string
        // is undefined.
        const std::string named =
            std::string("GLASSFALL_RENDERER=") + (c.requested ? c.requested : "(unset)") +
            " LIBGL_ALWAYS_SOFTWARE=" + (c.softwareAsked ? c.softwareAsked : "(unset)") +
            " DISPLAY=" + (c.display ? c.display : "(unset)") +
            " renderer=" + (c.probed ? c.probed : "(none)");
        // This call has to come before the two flag checks, since only it can run the callbacks
        // that set them.
        EXPECT_EQ(ChooseRenderer(facts), c.chosen) << named;
        EXPECT_EQ(serverAsked, c.serverAsked) << named;
        EXPECT_EQ(rendererProbed, c.rendererProbed) << named;
    }
}

} // namespace
} // namespace platform
