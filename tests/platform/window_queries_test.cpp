#include "platform/window_queries.hpp"

#include <gtest/gtest.h>

using platform::DesktopPoint;
using platform::LogicalPoint;

namespace {

constexpr int kScreenHeight = 600;

// What the game does with the queries' answers: the picture's top-left from the window origin (its y
// converted with the desktop height in a window, with the screen height in full screen), then the
// pointer's desktop position minus that corner.
LogicalPoint GamePointer(const DesktopPoint origin, const DesktopPoint cursor, const int desktopHeight,
                         const bool fullScreen) {
    const int reference = fullScreen ? kScreenHeight : desktopHeight;
    const int clientX = origin.x;
    const int clientY = reference - (origin.y + kScreenHeight);
    return {cursor.x - clientX, (desktopHeight - cursor.y) - clientY};
}

} // namespace

TEST(WindowQueries, TheGamesConversionEndsOnTheLogicalPosition) {
    const struct {
        DesktopPoint windowTopLeft;
        int desktopHeight;
        bool fullScreen;
        LogicalPoint logical;
    } cases[] = {
        {{0, 0}, 1080, false, {0, 0}},         {{320, 200}, 1080, false, {799, 599}},
        {{320, 200}, 1080, false, {-15, 650}}, {{0, 0}, 1440, true, {400, 300}},
        {{1920, 0}, 1080, true, {12, 34}},     {{50, 70}, 768, true, {799, 0}},
    };
    for (const auto& c : cases) {
        const DesktopPoint origin = platform::OriginOfWindow(c.windowTopLeft, c.desktopHeight, c.fullScreen);
        const DesktopPoint cursor = platform::CursorFromLogical(c.logical, c.windowTopLeft, c.desktopHeight);
        const LogicalPoint seen = GamePointer(origin, cursor, c.desktopHeight, c.fullScreen);
        EXPECT_EQ(seen.x, c.logical.x) << c.windowTopLeft.x << "," << c.windowTopLeft.y;
        EXPECT_EQ(seen.y, c.logical.y) << c.windowTopLeft.x << "," << c.windowTopLeft.y;
    }
}

TEST(WindowQueries, WindowOriginIsTheBottomOfThePictureCountedUpwards) {
    // A window whose picture's top lies 100 below the top of a 900-high desktop: the game converts the
    // origin back to 100 and notices when the window moves.
    const DesktopPoint origin = platform::OriginOfWindow({40, 100}, 900, false);
    EXPECT_EQ(origin.x, 40);
    EXPECT_EQ(origin.y, 200);
    EXPECT_EQ(900 - (origin.y + kScreenHeight), 100);
}

TEST(WindowQueries, WithoutADisplayThereIsNoWindowAndNoCursor) {
    platform::SetWindowLink({});
    EXPECT_EQ(platform::KeyWindow(), 0);
    EXPECT_FALSE(platform::CursorPosition().has_value());
}
