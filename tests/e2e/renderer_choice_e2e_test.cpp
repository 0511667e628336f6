#include "platform/display.hpp"
#include "platform/draw.hpp"
#include "platform/renderer_choice.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

using namespace platform;

// The first library of an OpenGL driver mapped into this process, or nothing.
std::optional<std::string> LoadedDriver() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        for (const char* driver : {"_dri.so", "libgallium", "libLLVM", "llvmpipe", "libGLX_mesa"})
            if (line.find(driver) != std::string::npos)
                return line;
    return std::nullopt;
}

// The sanitizer build links the software driver into this program, on purpose: there its being mapped says
// nothing of the game.
#ifdef GLASSFALL_LIBRARIES_PINNED
constexpr bool DriverPinned = true;
#else
constexpr bool DriverPinned = false;
#endif

// The renderer left to the game's own choice for the test's length.
class UnforcedRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* forced = std::getenv("GLASSFALL_RENDERER"))
            forced_ = forced;
        unsetenv("GLASSFALL_RENDERER");
    }
    void TearDown() override {
        if (forced_)
            setenv("GLASSFALL_RENDERER", forced_->c_str(), 1);
    }

private:
    std::optional<std::string> forced_;
};

TEST_F(UnforcedRenderer, TheProbeNamesXvfbsSoftwareRendererWithoutLoadingItHere) {
    // A busy machine may take longer than the game waits to make a software renderer.
    const std::optional<std::string> name = ProbeOpenGlRenderer(60000);
    ASSERT_TRUE(name) << "no OpenGL on this display";
    EXPECT_TRUE(SoftwareRenderer(*name)) << *name;
    if (!DriverPinned) {
        EXPECT_EQ(LoadedDriver(), std::nullopt);
    }
}

TEST_F(UnforcedRenderer, XvfbGetsTheCpuBackendAndNoOpenGlDriverIsLoaded) {
    EXPECT_EQ(ChooseRenderer(), Renderer::Cpu);
    ASSERT_TRUE(OpenDisplay(800, 600, 0, 60));
    SetColor(255, 0, 0);
    DrawRect(10, 10, 20, 20);
    Flip(FlipSync::Immediate);
    EXPECT_EQ(GrabPixmap(15, 15, 1, 1).ReadPixel(0, 0), Argb(255, 255, 0, 0));
    if (!DriverPinned) {
        EXPECT_EQ(LoadedDriver(), std::nullopt);
    }
    ShutdownDisplay();
    ResetDrawState();
}

} // namespace
