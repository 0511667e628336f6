/*
 * Checks that the CPU backend puts a partly repainted frame in the right place of a window larger
 * than the logical screen. It shows one frame whole and a second in part, grabs the real window,
 * and looks up logical points through the letterbox. No fixture is used, so the test closes the
 * display itself, also before it skips.
 */
#include "platform/cpu_backend.hpp"
#include "platform/display.hpp"
#include "platform/draw.hpp"
#include "platform/shown_window.hpp"
#include "platform/window_link.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace platform;

constexpr std::uint32_t kRed = Argb(255, 255, 0, 0);
constexpr std::uint32_t kBlack = Argb(255, 0, 0, 0);

// The shown window's pixel over a logical point, in a window letterboxed as the display says.
std::uint32_t ShownAt(const Pixmap& shown, const Letterbox& box, float x, float y) {
    // Setting the alpha bits lets a grabbed pixel be compared with the opaque constants whatever
    // alpha it carries.
    return shown.ReadPixel(int(std::floor(box.x + x * box.scale)), int(std::floor(box.y + y * box.scale))) |
           0xFF000000u;
}

TEST(CpuWindow, FramesShownInPartInAScaledWindowLieWhereTheLetterboxPutsThem) {
    ResetDrawState();
    ASSERT_TRUE(OpenDisplay(800, 600, 0, 60));
    if (!dynamic_cast<CpuBackend*>(&CurrentDrawBackend())) {
        ShutdownDisplay();
        GTEST_SKIP() << "the CPU backend's window";
    }
    // Wider than the picture: bars left and right.
    SDL_SetWindowSize(CurrentWindowLink().window, 1000, 700);
    // After the resize this makes the first frame go out whole, so that the second can be shown in
    // part.
    CurrentDrawBackend().ForgetShownFrame();
    SetColor(255, 0, 0);
    Cls();
    DrawRect(100, 100, 20, 20);
    Flip(FlipSync::Immediate);
    Cls();
    DrawRect(300, 200, 20, 20);
    Flip(FlipSync::Immediate);
    EXPECT_TRUE(CurrentDrawBackend().Stats().partial);
    const std::optional<Pixmap> shown = GrabShownWindow();
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->Width(), 1000);
    const Letterbox box = FitLogicalScreen(1000, 700);
    // The scale is min(1000 / 800, 700 / 600) = 7 / 6, so the picture is 933.3 wide and each bar
    // 33.3.
    EXPECT_GT(box.x, 30.0f);
    EXPECT_EQ(ShownAt(*shown, box, 310, 210), kRed) << "the new place";
    EXPECT_EQ(ShownAt(*shown, box, 110, 110), kBlack) << "the old place";
    EXPECT_EQ(ShownAt(*shown, box, 302, 202), kRed);
    EXPECT_EQ(ShownAt(*shown, box, 318, 218), kRed);
    EXPECT_EQ(ShownAt(*shown, box, 296, 210), kBlack);
    EXPECT_EQ(ShownAt(*shown, box, 324, 210), kBlack);
    EXPECT_EQ(shown->ReadPixel(10, 350) | 0xFF000000u, kBlack) << "the bar";
    ShutdownDisplay();
    ResetDrawState();
}

} // namespace
