/*
 * Checks the window and display wrappers: the flip between bottom and top edges, the conversion
 * from desktop to logical coordinates, the answers without a display, the fixed answers of
 * wrappers without effect, and the search and printing of display modes. Mode questions read a
 * list wired in globally and throw while none is there. DisplayModes supplies that list for the
 * length of a test.
 */
#include "common/window.hpp"

#include "common/screen_size.hpp"
#include "platform/window_queries.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Wires a list of display modes for one test and takes it away again.
class DisplayModes {
public:
    explicit DisplayModes(std::vector<TDisplayModeInfo> modes) {
        // The lambda keeps its own copy of the list, so each question gets the full list again.
        WireDisplayModes([modes] { return modes; });
    }
    // Leaves no list wired rather than the previous one, so two of these must not overlap.
    ~DisplayModes() { WireDisplayModes(nullptr); }
    // A copy's destructor would take the list away while the original is still in use.
    DisplayModes(const DisplayModes&) = delete;
    DisplayModes& operator=(const DisplayModes&) = delete;
};

} // namespace

// The result is desktop height less y less the 600 of the window: 900 - 100 - 600 = 200. A
// negative y is not clamped: 600 + 200 - 600 = 200.
TEST(WindowWrappers, FixMacWindowYTurnsTheBottomEdgeIntoTheTopEdge) {
    const struct {
        int y, desktopHeight, expected;
    } cases[] = {
        {100, 900, 200}, {0, 600, 0}, {480, 1080, 0}, {0, 1080, 480}, {-200, 600, 200},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ccFixMacWindowY(c.y, c.desktopHeight), c.expected) << c.y << "," << c.desktopHeight;
    }
}

// The shell's conversion: the picture's top-left from the window origin (y turned round against the
// desktop in a window, against the screen in full screen), then the cursor less that corner.
TEST(WindowWrappers, TheShellsConversionOfThePlatformsAnswersGivesLogicalCoordinates) {
    const struct {
        platform::DesktopPoint windowTopLeft;
        int desktopHeight;
        bool fullScreen;
        platform::LogicalPoint logical;
    } cases[] = {
        {{0, 0}, 1080, false, {0, 0}},        {{320, 200}, 1080, false, {799, 599}},
        {{320, 200}, 900, false, {-15, 650}}, {{0, 0}, 1440, true, {400, 300}},
        {{1920, 0}, 1080, true, {12, 34}},
    };
    for (const auto& c : cases) {
        const auto origin = platform::OriginOfWindow(c.windowTopLeft, c.desktopHeight, c.fullScreen);
        const auto cursor = platform::CursorFromLogical(c.logical, c.windowTopLeft, c.desktopHeight);
        const int clientX = origin.x;
        // In full screen the flip is against the game's own screen height, whatever the desktop's
        // height.
        const int clientY = ccFixMacWindowY(origin.y, c.fullScreen ? ScreenHeight : c.desktopHeight);
        EXPECT_EQ(cursor.x - clientX, c.logical.x);
        // The cursor's y counts up from the foot of the desktop, so it is turned round first. With
        // clientY 200 on a desktop of 1080, a cursor y of 281 gives 1080 - 281 - 200 = 599. Points
        // outside the window, such as -15 or 650, come through unclamped.
        EXPECT_EQ((c.desktopHeight - cursor.y) - clientY, c.logical.y);
    }
}

TEST(WindowWrappers, WithoutADisplayThereIsNoWindowAndNoCursor) {
    platform::SetWindowLink({});
    EXPECT_EQ(ccGetActiveWindowOSX(), 0);
    EXPECT_EQ(ccGetCursorPosOSX(), nullptr);
    // Even without a window the origin is a record and not null, unlike the cursor above.
    const auto origin = ccGetWindowOriginOSX(0);
    ASSERT_NE(origin, nullptr);
    int width = 0;
    int height = 0;
    EXPECT_EQ(ccGetDesktopSize(width, height), 1);
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
}

TEST(WindowWrappers, WrappersWithoutEffectGiveTheirFixedAnswers) {
    EXPECT_EQ(ccCreateMutex("Glassfall"), 0);
    EXPECT_EQ(ccCentreWindowHandle(7), 0);
    EXPECT_EQ(ccEnableMinimize(7), 0);
    EXPECT_EQ(ccEnableMaximize(7), 0);
    EXPECT_EQ(ccSetIcon("Glassfall.app", 7), 0);
    EXPECT_EQ(ccSetPriority(2, 3), 0);
    EXPECT_EQ(ccMinimiseWindow(7), 0);
    EXPECT_EQ(ccGetVersionString(), "");
    EXPECT_EQ(ccDirectXVersionIsValid(), 1);
    EXPECT_EQ(ccWindowActive(), 0);
    EXPECT_EQ(ccWindowPosition(), nullptr);
    EXPECT_EQ(ccWindowPositionHandle(7), nullptr);
    const auto cursor = ccGetCursorPos();
    // This cursor query gives a record at 0,0, whereas the window position queries above give
    // null.
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->X, 0);
    EXPECT_EQ(cursor->Y, 0);
    const auto memory = ccGetMemoryStatus();
    EXPECT_EQ(memory->dwLength, 32);
    EXPECT_EQ(memory->dwTotalPhys, 0);
    EXPECT_EQ(memory->dwAvailPhys, 0);
}

// Throwing keeps an unwired display apart from one that merely lacks the mode, which answers 0.
TEST(WindowWrappers, DisplayModeQuestionsFailLoudlyUntilTheDisplayIsWiredIn) {
    WireDisplayModes(nullptr);
    EXPECT_THROW(ccFindScreenRes(800, 600, 32, 60), std::logic_error);
    EXPECT_THROW(ccPrintGraphicsModes(), std::logic_error);
}

// Rates of 74 and 76 both miss the listed 75, so there is no nearest match. Depth 24 fails
// although another entry has the same size and rate.
TEST(WindowWrappers, FindScreenResNeedsAnExactMatch) {
    const DisplayModes modes({{1024, 768, 32, 60}, {800, 600, 32, 75}, {800, 600, 16, 60}});
    const struct {
        int width, height, depth, hertz, expected;
    } cases[] = {
        {800, 600, 32, 75, 1}, {800, 600, 16, 60, 1}, {800, 600, 32, 76, 0},
        {800, 600, 32, 74, 0}, {800, 600, 24, 60, 0}, {1024, 768, 32, 60, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ccFindScreenRes(c.width, c.height, c.depth, c.hertz), c.expected)
            << c.width << "x" << c.height << "x" << c.depth << "@" << c.hertz;
    }
}

// Modes are numbered from 0 in list order.
TEST(WindowWrappers, PrintGraphicsModesWritesOneLinePerMode) {
    const DisplayModes modes({{1024, 768, 32, 60}, {800, 600, 16, 75}});
    testing::internal::CaptureStdout();
    EXPECT_EQ(ccPrintGraphicsModes(), 0);
    EXPECT_EQ(
        testing::internal::GetCapturedStdout(),
        "0 Width: 1024 Height: 768 Depth: 32 Hertz: 60\n1 Width: 800 Height: 600 Depth: 16 Hertz: 75\n");
}
