/*
 * Draws through the platform's global drawing calls in a real window and checks the result at
 * three places: the logical 800 x 600 picture, read with GrabPixmap; the window as shown, read
 * with GrabShownWindow; and the backend's Stats, which tell how the last frame was shown. The
 * fixture opens a display with a reset state and closes it afterwards. Colour, blend, scale,
 * rotation, viewport and origin persist between calls, so tests put them back between steps. Stats
 * are read after a Flip, and reading the target before that Flip changes how the frame is shown.
 */
#include "platform/display.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/fake_font.hpp"
#include "platform/files.hpp"
#include "platform/font.hpp"
#include "platform/gl_backend.hpp"
#include "platform/image.hpp"
#include "platform/shown_window.hpp"
#include "platform/window_link.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

namespace {

using namespace platform;

constexpr std::uint32_t kGrey = Argb(255, 100, 100, 100);

::testing::AssertionResult Near(std::uint32_t actual, int r, int g, int b, int tolerance = 2) {
    // Compares the three colour channels and leaves alpha out; the default tolerance of 2 leaves
    // room for the rounding of a blend.
    const int dr = std::abs(RedOf(actual) - r);
    const int dg = std::abs(GreenOf(actual) - g);
    const int db = std::abs(BlueOf(actual) - b);
    if (dr <= tolerance && dg <= tolerance && db <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << RedOf(actual) << ", " << GreenOf(actual) << ", " << BlueOf(actual) << "), wanted ("
           << r << ", " << g << ", " << b << ")";
}

// Works before a Flip as well, but such a read makes the frame go out whole, so tests of still or
// partial frames read pixels after their Flip.
std::uint32_t PixelAt(int x, int y) {
    return GrabPixmap(x, y, 1, 1).ReadPixel(0, 0);
}

// The CPU backend draws no batches, and paints in part whatever the change's size.
bool OnOpenGl() {
    return dynamic_cast<GlBackend*>(&CurrentDrawBackend()) != nullptr;
}

std::shared_ptr<Image> Solid(int width, int height, std::uint32_t argb, int flags = kImageDefaultFlags) {
    return Image::Create(Pixmap(width, height, argb), 1, flags);
}

// A real window under Xvfb with the OpenGL backend, the state fresh and the screen cleared to black.
class DrawOnScreen : public ::testing::Test {
protected:
    // The state lives outside the display, hence the reset on both ends of a test. The clear
    // belongs to the first frame a test flips; tests that compare frames flip once beforehand to
    // get it out of the way.
    void SetUp() override {
        ResetDrawState();
        ASSERT_TRUE(OpenDisplay(800, 600, 0, 60));
        Cls();
    }
    void TearDown() override {
        ShutdownDisplay();
        ResetDrawState();
    }
};

TEST_F(DrawOnScreen, EachBlendModeMeetsTheTargetAsDefined) {
    // Left half alpha 160, right half alpha 100: the mask blend keeps only the left.
    Pixmap picture(20, 10, Argb(160, 200, 50, 0));
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x)
            picture.WritePixel(x, y, Argb(100, 200, 50, 0));
    const auto image = Image::Create(picture);
    // Expected colours over a grey of 100. For the left half, alpha is 160 / 255 = 0.627: Alpha
    // gives red 100 + 0.627 * (200 - 100) = 163, Light adds 0.627 * 200 to reach 225, and Shade
    // multiplies, 100 * 200 / 255 = 78, whatever the alpha. Solid ignores alpha too, which is why
    // its two halves match.
    const struct {
        BlendMode mode;
        int left[3];
        int right[3];
    } cases[] = {
        {BlendMode::Solid, {200, 50, 0}, {200, 50, 0}},
        {BlendMode::Mask, {200, 50, 0}, {100, 100, 100}},
        {BlendMode::Alpha, {163, 70, 37}, {139, 80, 61}},
        {BlendMode::Light, {225, 131, 100}, {178, 120, 100}},
        {BlendMode::Shade, {78, 20, 0}, {78, 20, 0}},
    };
    int y = 0;
    for (const auto& c : cases) {
        SetBlend(BlendMode::Solid);
        SetColor(100, 100, 100);
        DrawRect(0, float(y), 40, 10);
        // White leaves the picture's own colours alone; with the grey still set, it would be
        // tinted. The grey strip is 40 wide and the picture 20, so x = 25 shows the untouched
        // target.
        SetColor(255, 255, 255);
        SetBlend(c.mode);
        DrawImage(*image, 0, float(y));
        y += 20;
    }
    y = 0;
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(PixelAt(5, y + 5), c.left[0], c.left[1], c.left[2])) << int(c.mode);
        EXPECT_TRUE(Near(PixelAt(15, y + 5), c.right[0], c.right[1], c.right[2])) << int(c.mode);
        EXPECT_EQ(PixelAt(25, y + 5), kGrey) << int(c.mode);
        y += 20;
    }
}

TEST_F(DrawOnScreen, ColourAndAlphaTintTheImage) {
    const auto white = Solid(10, 10, Argb(255, 255, 255, 255));
    SetBlend(BlendMode::Alpha);
    SetColor(255, 128, 0);
    SetAlpha(0.5f);
    DrawImage(*white, 100, 100);
    // White times the colour times the alpha over black: 255 * 0.5, 128 * 0.5 and 0. The picture
    // covers x from 100 to 109, so 110 is the first pixel beside it.
    EXPECT_TRUE(Near(PixelAt(105, 105), 128, 64, 0));
    EXPECT_EQ(PixelAt(110, 105), Argb(255, 0, 0, 0));
}

TEST_F(DrawOnScreen, ScaleAndRotationTurnAboutTheHandle) {
    const auto bar = Solid(10, 20, Argb(255, 0, 255, 0));
    SetScale(2, 1);
    DrawImage(*bar, 100, 100);
    EXPECT_EQ(PixelAt(119, 119), Argb(255, 0, 255, 0));
    EXPECT_EQ(PixelAt(120, 110), Argb(255, 0, 0, 0));
    SetScale(1, 1);
    // A quarter turn clockwise about the top-left corner lays the 10 x 20 bar to the left of the point.
    SetRotation(90);
    // The turn maps a bar point (x, y) to (400 - y, 100 + x), so the bar covers 380 to 400 across
    // and 100 to 110 down. The four reads take its middle, a point near its far corner, and points
    // just right of it and below it.
    DrawImage(*bar, 400, 100);
    EXPECT_EQ(PixelAt(390, 105), Argb(255, 0, 255, 0));
    EXPECT_EQ(PixelAt(381, 109), Argb(255, 0, 255, 0));
    EXPECT_EQ(PixelAt(405, 105), Argb(255, 0, 0, 0));
    EXPECT_EQ(PixelAt(390, 111), Argb(255, 0, 0, 0));
}

TEST_F(DrawOnScreen, SubRectangleShowsOnlyItsPartOfTheFrame) {
    // Four 8-pixel columns: red, green, blue, white.
    Pixmap picture(32, 8);
    const std::uint32_t columns[] = {Argb(255, 255, 0, 0), Argb(255, 0, 255, 0), Argb(255, 0, 0, 255),
                                     Argb(255, 255, 255, 255)};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x)
            picture.WritePixel(x, y, columns[x / 8]);
    // Set before the image is created, and the part is still expected to begin exactly at (300,
    // 300): the handle does not shift DrawImageRect here. The rectangle is x, y, width, height, so
    // source columns 8 to 23 appear, green at 300 to 307 and blue at 308 to 315.
    SetAutoMidHandle(true);
    const auto image = Image::Create(picture);
    DrawImageRect(*image, 300, 300, Rect{8, 0, 16, 8});
    EXPECT_EQ(PixelAt(299, 304), Argb(255, 0, 0, 0));
    EXPECT_EQ(PixelAt(300, 304), columns[1]);
    EXPECT_EQ(PixelAt(307, 304), columns[1]);
    EXPECT_EQ(PixelAt(308, 304), columns[2]);
    EXPECT_EQ(PixelAt(315, 307), columns[2]);
    EXPECT_EQ(PixelAt(316, 304), Argb(255, 0, 0, 0));
    EXPECT_EQ(PixelAt(304, 308), Argb(255, 0, 0, 0));
}

TEST_F(DrawOnScreen, ShapesCoverTheirPixelsInTheColour) {
    constexpr std::uint32_t kWhite = Argb(255, 255, 255, 255);
    constexpr std::uint32_t kOpaqueBlack = Argb(255, 0, 0, 0);
    DrawRect(10, 10, 5, 3);
    DrawRect(30, 10, 5, 4, false);
    DrawLine(50, 10, 59, 10);
    Plot(70, 10);
    DrawOval(100, 100, 40, 20);
    DrawPoly(200, 100, {{0, 0}, {20, 0}, {0, 20}});
    // Points on both sides of each shape's border. An outline has the same extent as a filled
    // rectangle: 5 x 4 at (30, 10) ends at (34, 13). The triangle's long side is where the offsets
    // from (200, 100) add up to 20, so (203, 103) with 6 is inside and (217, 117) with 34 is
    // outside.
    const struct {
        int x, y;
        std::uint32_t colour;
        const char* what;
    } cases[] = {
        {10, 10, kWhite, "rectangle corner"},
        {14, 12, kWhite, "rectangle far corner"},
        {15, 12, kOpaqueBlack, "right of it"},
        {14, 13, kOpaqueBlack, "below it"},
        {30, 10, kWhite, "outline corner"},
        {34, 13, kWhite, "outline far corner"},
        {32, 12, kOpaqueBlack, "inside outline"},
        {50, 10, kWhite, "line start"},
        {58, 10, kWhite, "line"},
        {50, 11, kOpaqueBlack, "below the line"},
        {70, 10, kWhite, "plot"},
        {71, 10, kOpaqueBlack, "beside the plot"},
        {120, 110, kWhite, "oval centre"},
        {101, 101, kOpaqueBlack, "oval's box corner"},
        {203, 103, kWhite, "in the triangle"},
        {217, 117, kOpaqueBlack, "beyond its long side"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PixelAt(c.x, c.y), c.colour) << c.what;
}

TEST_F(DrawOnScreen, ViewportClipsAndOriginMovesDrawing) {
    SetViewport(100, 100, 50, 50);
    DrawRect(0, 0, 800, 600);
    EXPECT_EQ(PixelAt(100, 100), Argb(255, 255, 255, 255));
    EXPECT_EQ(PixelAt(149, 149), Argb(255, 255, 255, 255));
    EXPECT_EQ(PixelAt(150, 120), Argb(255, 0, 0, 0));
    EXPECT_EQ(PixelAt(99, 120), Argb(255, 0, 0, 0));
    // The full viewport has to return first, since the rectangle at the new origin, (300, 200),
    // lies outside the old one, which covers 100 to 149.
    SetViewport(0, 0, 800, 600);
    SetOrigin(300, 200);
    SetColor(255, 0, 0);
    DrawRect(0, 0, 2, 2);
    EXPECT_EQ(PixelAt(301, 201), Argb(255, 255, 0, 0));
    SetClearColor(0, 0, 255);
    Cls();
    EXPECT_EQ(PixelAt(0, 0), Argb(255, 0, 0, 255));
}

TEST_F(DrawOnScreen, TextIsDrawnInTheCurrentFontFromTheLineTop) {
    SetImageFont(std::make_shared<test::FakeFont>());
    SetBlend(BlendMode::Alpha);
    SetColor(0, 255, 0);
    DrawText("AB", 200, 200);
    using F = test::FakeFont;
    // The places come from FakeFont's own constants. Row 200 is lit, so y is the top of the line
    // and not a baseline, and the second letter's block begins one advance after the first.
    EXPECT_EQ(PixelAt(200 + F::kOffsetX, 200), Argb(255, 0, 255, 0));
    EXPECT_EQ(PixelAt(200 + F::kOffsetX + F::kBlockWidth - 1, 200 + F::kBlockHeight - 1),
              Argb(255, 0, 255, 0));
    EXPECT_EQ(PixelAt(200 + F::kOffsetX + F::kBlockWidth, 205), Argb(255, 0, 0, 0));
    EXPECT_EQ(PixelAt(200 + F::kAdvance + F::kOffsetX, 205), Argb(255, 0, 255, 0));
    EXPECT_EQ(PixelAt(200, 200 + F::kBlockHeight), Argb(255, 0, 0, 0));
}

TEST_F(DrawOnScreen, GrabbedImagesAreMaskedAndDrawable) {
    SetBlend(BlendMode::Solid);
    SetColor(250, 95, 225);
    DrawRect(0, 0, 4, 4);
    SetColor(255, 0, 0);
    DrawRect(4, 0, 4, 4);
    const auto thumb = Image::CreateBlank(8, 4, 1, kImageMasked);
    GrabImage(*thumb, 0, 0);
    // The first colour drawn, (250, 95, 225), is the one a masked image turns into alpha 0 when it
    // is grabbed, though this test sets no mask colour. The red beside it stays opaque, so drawing
    // the image later leaves black on the left and red on the right.
    EXPECT_EQ(AlphaOf(thumb->FramePixmap(0).ReadPixel(1, 1)), 0);
    EXPECT_EQ(thumb->FramePixmap(0).ReadPixel(5, 1), Argb(255, 255, 0, 0));
    Cls();
    SetColor(255, 255, 255);
    SetBlend(BlendMode::Alpha);
    DrawImage(*thumb, 50, 50);
    EXPECT_EQ(PixelAt(51, 51), Argb(255, 0, 0, 0));
    EXPECT_EQ(PixelAt(55, 51), Argb(255, 255, 0, 0));
}

TEST_F(DrawOnScreen, ConsecutiveDrawsOfSmallPicturesGoOutAsOneBatchInTheirOrder) {
    if (!OnOpenGl())
        GTEST_SKIP() << "batches are the OpenGL backend's";
    const auto blue = Solid(32, 32, Argb(255, 0, 0, 255));
    const auto red = Solid(32, 32, Argb(255, 255, 0, 0));
    const auto large = Solid(200, 200, Argb(255, 0, 255, 0)); // too large to share a texture
    SetBlend(BlendMode::Alpha);
    for (int i = 0; i < 100; ++i) {
        SetColor(255, 255, 255 - i); // colour changes do not break a batch
        DrawImage(i % 2 ? *blue : *red, float(i), 0);
    }
    SetColor(255, 255, 255);
    // The large picture has a texture of its own and ends the first batch. The two small ones
    // after it must form a third batch: joined to the first, they would be covered by the large
    // picture, which spans their place.
    DrawImage(*large, 0, 100);
    DrawImage(*blue, 0, 200);
    DrawImage(*red, 10, 200); // drawn later, over the blue
    Flip(FlipSync::Immediate);
    // Read straight after the Flip, before the pixel reads below.
    EXPECT_EQ(CurrentDrawBackend().Stats().drawCalls, 3 + 1) << "three batches and the present";
    EXPECT_EQ(PixelAt(5, 210), Argb(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(15, 210), Argb(255, 255, 0, 0));
}

TEST_F(DrawOnScreen, AFrameShowingThePictureAlreadyShownIsNotDrawnAgain) {
    const auto tile = Solid(16, 16, Argb(255, 255, 0, 0));
    // Gives the count of still frames in a row after one more frame: it grows by one when the
    // frame equals the shown one and goes back to 0 when the frame is drawn.
    const auto frame = [&](float x) {
        Cls();
        DrawImage(*tile, x, 10);
        Flip(FlipSync::Immediate);
        return CurrentDrawBackend().Stats().stillFrames;
    };
    // Without this Flip, the first frame would also hold the fixture's clear and so carry one step
    // more than the next.
    Flip(FlipSync::Immediate); // the fixture's clear
    EXPECT_EQ(frame(10), 0);
    EXPECT_EQ(frame(10), 1);
    EXPECT_EQ(frame(10), 2);
    EXPECT_EQ(frame(11), 0) << "a moved picture";
    CurrentDrawBackend().ForgetShownFrame();
    EXPECT_EQ(frame(11), 0) << "a window that lost its picture";
    // The same drawing of a picture whose pixels changed is a new picture.
    tile->LockPixmap(0) = Pixmap(16, 16, Argb(255, 0, 0, 255));
    // The new pixels are written through the reference that LockPixmap returns. The draw calls of
    // the next frame are the same as before, so the change has to be noticed from the picture
    // itself.
    tile->UnlockPixmap(0);
    EXPECT_EQ(frame(11), 0);
    EXPECT_EQ(PixelAt(12, 12), Argb(255, 0, 0, 255));
    // A read of the target halfway through a frame draws what came before it, and the frame is shown.
    Cls();
    DrawImage(*tile, 11, 10);
    EXPECT_EQ(PixelAt(12, 12), Argb(255, 0, 0, 255));
    Flip(FlipSync::Immediate);
    EXPECT_EQ(CurrentDrawBackend().Stats().stillFrames, 0);
    EXPECT_EQ(frame(11), 1);
}

::testing::AssertionResult SamePixels(const Pixmap& actual, const Pixmap& expected) {
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
        return ::testing::AssertionFailure() << actual.Width() << " x " << actual.Height() << ", wanted "
                                             << expected.Width() << " x " << expected.Height();
    // Counts the differing pixels but describes the first one alone, to keep the message short.
    // The increment runs only once a mismatch is found, as the && stops before it otherwise, and
    // the failure begun here is dropped when nothing differs.
    int differing = 0;
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    for (int y = 0; y < actual.Height(); ++y)
        for (int x = 0; x < actual.Width(); ++x)
            if (actual.ReadPixel(x, y) != expected.ReadPixel(x, y) && differing++ == 0)
                result << "first at " << x << ", " << y << ": " << std::hex << actual.ReadPixel(x, y)
                       << ", wanted " << expected.ReadPixel(x, y) << std::dec;
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return result << "; " << differing << " pixels differ";
}

Pixmap ShownWindow() {
    // A window just opened may not be on the screen yet.
    std::optional<Pixmap> shown = GrabShownWindow();
    // Waits at most 50 * 20 ms, one second. If no window appears, the test is marked failed and an
    // empty pixmap goes back, which SamePixels then rejects by its size.
    for (int wait = 0; !shown && wait < 50; ++wait) {
        SDL_Delay(20);
        shown = GrabShownWindow();
    }
    EXPECT_TRUE(shown) << "no X11 window to read";
    return shown ? *shown : Pixmap();
}

bool ShownInPart() {
    return CurrentDrawBackend().Stats().partial;
}

TEST_F(DrawOnScreen, FramesChangedInSmallPartsShowWhatWholeFramesShow) {
    // A backdrop of which every pixel differs from its neighbours, so that a part shown one pixel out of
    // place, or scaled from the wrong pixels, shows.
    Pixmap pattern(800, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            pattern.WritePixel(x, y, Argb(255, (x * 7) & 255, (y * 5) & 255, (x + y) & 255));
    const auto backdrop = Image::Create(pattern, 1, kImageDefaultFlags);
    const auto tile = Solid(16, 16, Argb(255, 255, 0, 0));
    const auto veil = Solid(40, 40, Argb(128, 0, 255, 255)); // blended twice, it would show
    struct PartScene {
        float tileX;
        bool veil;
        int rectRed;
        float lineEnd;
        int panelBlue; // a panel whose change reaches its viewport's edge
    };
    // Steps to be drawn one over another: the tile moves, the veil appears, the tile moves beneath
    // it, the veil goes as the rectangle changes colour, the line and the plot move, the tile
    // jumps far, and the panel turns blue. Neighbouring entries must differ, but by little, or the
    // frames would not be shown in part.
    const PartScene scenes[] = {
        {100, false, 255, 650, 0}, {130, false, 255, 650, 0},  {130, true, 255, 650, 0},
        {150, true, 255, 650, 0},  {150, false, 90, 650, 0},   {150, false, 90, 700, 0},
        {420, false, 90, 700, 0},  {420, false, 90, 700, 255},
    };
    const auto draw = [&](const PartScene& scene) {
        // The scene before left a viewport of 50 x 50 and a colour behind; without the reset they
        // would reach into this scene's clear and backdrop.
        ResetDrawState();
        Cls();
        SetBlend(BlendMode::Solid);
        DrawImage(*backdrop, 0, 0);
        SetBlend(BlendMode::Alpha);
        DrawImage(*tile, scene.tileX, 100);
        if (scene.veil)
            DrawImage(*veil, 140, 90);
        SetColor(scene.rectRed, 0, 200);
        DrawRect(300, 300, 20, 10);
        SetColor(255, 255, 0);
        DrawLine(600, 100, scene.lineEnd, 120);
        Plot(scene.lineEnd, 130);
        SetViewport(500, 200, 50, 50);
        SetColor(0, 0, scene.panelBlue);
        // Far larger than the viewport, so the panel fills its 50 x 50 pixels exactly and its
        // change ends at the clipping edge.
        DrawRect(0, 0, 800, 600);
        Flip(FlipSync::Immediate);
    };
    // The window scales the logical screen by 1 and by 7 / 6, with bars beside it.
    for (const auto& [width, height] : {std::pair{800, 600}, {1000, 700}}) {
        ASSERT_TRUE(OpenDisplay(width, height, 0, 60));
        std::vector<Pixmap> windows;
        std::vector<Pixmap> targets;
        for (const PartScene& scene : scenes) {
            // The reference pass: forgetting the shown frame before each scene makes it go out
            // whole. Both the window and the logical target are kept, since a partial frame could
            // be right in one and wrong in the other.
            CurrentDrawBackend().ForgetShownFrame();
            draw(scene);
            ASSERT_FALSE(ShownInPart());
            windows.push_back(ShownWindow());
            targets.push_back(GrabPixmap(0, 0, 800, 600));
        }
        // Each scene drawn over the one before it: after the first, only the parts that changed.
        CurrentDrawBackend().ForgetShownFrame();
        // The second pass starts from a whole frame of the first scene and forgets nothing after
        // it, so each later scene repaints just its difference from the one before.
        draw(scenes[0]);
        for (std::size_t i = 1; i < std::size(scenes); ++i) {
            draw(scenes[i]);
            EXPECT_TRUE(ShownInPart()) << "scene " << i;
            EXPECT_TRUE(SamePixels(ShownWindow(), windows[i])) << "scene " << i << " in " << width;
            EXPECT_TRUE(SamePixels(GrabPixmap(0, 0, 800, 600), targets[i]))
                << "scene " << i << " in " << width;
        }
    }
}

TEST_F(DrawOnScreen, AFrameIsShownWholeWhenItsChangeIsLargeOrItCannotBeComparedWithTheShownOne) {
    if (!OnOpenGl())
        GTEST_SKIP() << "the OpenGL backend's choice between showing in part and whole";
    const auto tile = Solid(16, 16, Argb(255, 255, 0, 0));
    const auto board = Solid(600, 500, Argb(255, 0, 0, 255));
    float tileX = 10;
    float boardX = 0;
    // Draws one frame and tells whether it was shown in part. `during` runs between the drawing
    // and the Flip, which is where a read of the target makes a difference.
    const auto frame = [&](const std::function<void()>& during) {
        Cls();
        DrawImage(*board, boardX, 0);
        DrawImage(*tile, tileX, 520);
        during();
        Flip(FlipSync::Immediate);
        return ShownInPart();
    };
    const auto nothing = [] {};
    Flip(FlipSync::Immediate); // the fixture's clear
    frame(nothing);
    // The cases run in order on the same tileX and boardX, each compared with the frame the case
    // before it left, so moving one changes what the others test. Shifting the blue board by 5
    // alters the colour of just two strips, 5 x 500 each, yet the frame goes out whole: what
    // counts is the area of the changed step, and the board covers 300,000 of the 480,000 pixels.
    const struct {
        const char* what;
        std::function<void()> before;
        std::function<void()> during;
        bool partial;
    } cases[] = {
        {"a small picture moved", [&] { tileX += 20; }, nothing, true},
        {"most of the screen changed", [&] { boardX += 5; }, nothing, false},
        {"a small picture moved again", [&] { tileX += 20; }, nothing, true},
        {"the target read halfway", [&] { tileX += 20; }, [] { GrabPixmap(0, 0, 8, 8); }, false},
        {"the window lost its picture", [&] { CurrentDrawBackend().ForgetShownFrame(); }, nothing, false},
        {"a picture's pixels changed",
         [&] {
             tile->LockPixmap(0) = Pixmap(16, 16, Argb(255, 0, 255, 0));
             tile->UnlockPixmap(0);
         },
         nothing, false},
        {"and the next small move", [&] { tileX += 20; }, nothing, true},
    };
    for (const auto& c : cases) {
        c.before();
        EXPECT_EQ(frame(c.during), c.partial) << c.what;
    }
    // Four cases moved the tile by 20, from 10 to 90. It was recoloured in between, so green here
    // shows that the last partial frame used the new pixels.
    EXPECT_EQ(PixelAt(int(tileX) + 1, 521), Argb(255, 0, 255, 0));
    EXPECT_TRUE(SamePixels(ShownWindow(), GrabPixmap(0, 0, 800, 600)));
}

TEST_F(DrawOnScreen, AFrameShownInPartDrawsOnlyTheStepsThatReachWhereItChanged) {
    const auto backdrop = Solid(800, 600, Argb(255, 20, 30, 40));
    // Pictures of two textures in turn: each its own batch, strewn over the screen.
    const auto red = Solid(140, 16, Argb(255, 255, 0, 0));
    const auto blue = Solid(140, 16, Argb(255, 0, 0, 255));
    int redGreen = 0;
    // The twenty pictures end at row 465 and the small rectangle starts at row 580, so when its
    // colour changes none of them reaches the changed place.
    const auto frame = [&] {
        Cls();
        DrawImage(*backdrop, 0, 0);
        for (int i = 0; i < 20; ++i)
            DrawImage(i % 2 == 0 ? *red : *blue, float(i % 5) * 160, float(i / 5) * 150);
        SetColor(redGreen, 255, 0);
        DrawRect(700, 580, 8, 8);
        // Back to white, or the next frame's pictures would be tinted and the change would no
        // longer be the rectangle alone.
        SetColor(255, 255, 255);
        Flip(FlipSync::Immediate);
    };
    Flip(FlipSync::Immediate); // the fixture's clear
    frame();
    redGreen = 200;
    frame();
    ASSERT_TRUE(ShownInPart());
    // The backdrop and the changed rectangle: the CPU backend puts back the clear it kept from the frame
    // before instead of clearing again.
    EXPECT_EQ(CurrentDrawBackend().Stats().drawCalls, 2);
    EXPECT_EQ(PixelAt(703, 583), Argb(255, 200, 255, 0));
    EXPECT_TRUE(SamePixels(ShownWindow(), GrabPixmap(0, 0, 800, 600)));
}

TEST_F(DrawOnScreen, FilteredPicturesDrawnOneToOneOnWholePixelsShowTheirOwnPixels) {
    // Every pixel differs from its neighbours, so that any mixing of texels shows.
    const auto patterned = [](int width, int height) {
        Pixmap pixels(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.WritePixel(x, y, Argb(255, (x * 37) & 255, (y * 53) & 255, (x * y + 91) & 255));
        return pixels;
    };
    const Pixmap small = patterned(40, 30);   // a cell of an atlas page
    const Pixmap large = patterned(300, 200); // a texture of its own
    const auto smallImage = Image::Create(small, 1, kImageFiltered);
    const auto largeImage = Image::Create(large, 1, kImageFiltered);
    const auto cut = [](const Pixmap& pixels, int left, int top, int width, int height) {
        Pixmap part(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                part.WritePixel(x, y, pixels.ReadPixel(left + x, top + y));
        return part;
    };
    SetBlend(BlendMode::Solid);
    DrawImage(*smallImage, 10, 10);
    DrawImage(*largeImage, 100, 50);
    // A part of the large picture: 100 x 80 pixels from (20, 10). The cut() helper takes the same
    // part from the source for the comparison.
    DrawImageRect(*largeImage, 450, 300, Rect{20, 10, 100, 80});
    EXPECT_TRUE(SamePixels(GrabPixmap(10, 10, 40, 30), small));
    EXPECT_TRUE(SamePixels(GrabPixmap(100, 50, 300, 200), large));
    EXPECT_TRUE(SamePixels(GrabPixmap(450, 300, 100, 80), cut(large, 20, 10, 100, 80)));
    // The window of the logical size shows the logical picture as it is.
    Flip(FlipSync::Immediate);
    EXPECT_TRUE(SamePixels(ShownWindow(), GrabPixmap(0, 0, 800, 600)));
    // Half a pixel off, or scaled, the filter still mixes neighbouring texels.
    Cls();
    DrawImage(*largeImage, 100.5f, 50);
    SetScale(1.5f, 1.5f);
    DrawImage(*smallImage, 500, 10);
    SetScale(1, 1);
    // Drawn at 100.5, the pixel at 101 has its centre at 101.5, which is 1.0 into the picture:
    // right between texels 0 and 1. A filtered draw mixes the two, so the result must match
    // neither the columns from 0 on nor those from 1 on, the two ways plain rounding could go.
    EXPECT_FALSE(SamePixels(GrabPixmap(101, 50, 298, 200), cut(large, 0, 0, 298, 200)));
    EXPECT_FALSE(SamePixels(GrabPixmap(101, 50, 298, 200), cut(large, 1, 0, 298, 200)));
    const Pixmap scaled = GrabPixmap(500, 10, 60, 45);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < scaled.Height(); ++y)
        for (int x = 0; x < scaled.Width(); ++x)
            colours.insert(scaled.ReadPixel(x, y));
    // The source holds at most 40 * 30 = 1200 colours. More than that among the 60 x 45 scaled
    // pixels can come only from mixing, not from repeating texels.
    EXPECT_GT(colours.size(), std::size_t(40 * 30));
}

TEST_F(DrawOnScreen, SmallPicturesSharingATextureDoNotBleedIntoEachOther) {
    const auto red = Solid(16, 16, Argb(255, 255, 0, 0));
    const auto green = Solid(16, 16, Argb(255, 0, 255, 0));
    // Drawn first and outside the area read below, so that green lies in the shared texture. The
    // red picture is then enlarged, turned and cut, with the scale of 3.3 still on for the cut
    // part; any green found comes from sampling past the red pixels.
    DrawImage(*green, 0, 0);
    SetScale(3.3f, 3.3f);
    SetRotation(10);
    DrawImage(*red, 100, 100);
    SetRotation(0);
    DrawImageRect(*red, 300, 100, Rect{8, 0, 8, 16});
    const Pixmap picture = GrabPixmap(80, 80, 300, 160);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            ASSERT_EQ(GreenOf(picture.ReadPixel(x, y)), 0) << x + 80 << ", " << y + 80;
}

TEST_F(DrawOnScreen, AFrameWhosePixelsChangeSizeShowsItsNewPixels) {
    constexpr std::uint32_t kBlue = Argb(255, 0, 0, 255);
    constexpr std::uint32_t kGreen = Argb(255, 0, 255, 0);
    // The new pixels need a larger cell, then more than any cell; the frame still draws at its own size.
    for (const int side : {64, 200}) {
        const auto image = Solid(16, 16, Argb(255, 255, 0, 0));
        // This draw gives the image a texture at its old size, so the later one has to replace it.
        // The clear in between keeps the old red from passing for a result.
        DrawImage(*image, 0, 0);
        Pixmap halves(side, side, kBlue);
        for (int y = 0; y < side; ++y)
            for (int x = side / 2; x < side; ++x)
                halves.WritePixel(x, y, kGreen);
        image->LockPixmap(0) = halves;
        image->UnlockPixmap(0);
        Cls();
        DrawImage(*image, 0, 0);
        // The picture still covers 16 x 16 on the screen although its pixels are now 64 or 200 a
        // side, so the border between blue and green falls at x = 8, between the two points read.
        EXPECT_EQ(PixelAt(3, 8), kBlue) << side;
        EXPECT_EQ(PixelAt(12, 8), kGreen) << side;
    }
}

TEST_F(DrawOnScreen, ImagesOutliveTheirDisplayAndDrawAgainInTheNext) {
    const auto kept = Solid(16, 16, Argb(255, 255, 255, 0));
    auto dropped = Solid(16, 16, Argb(255, 0, 255, 255));
    DrawImage(*kept, 10, 10);
    DrawImage(*dropped, 30, 10);
    // One picture is destroyed after the display has closed and must not need it; the other is
    // drawn in the next display, where its texture has to be made anew from its pixels.
    ShutdownDisplay();
    dropped.reset(); // its texture went with the display's context
    ASSERT_TRUE(OpenDisplay(800, 600, 0, 60));
    Cls();
    DrawImage(*kept, 10, 10);
    EXPECT_EQ(PixelAt(15, 15), Argb(255, 255, 255, 0));
}

// The connection to the X server outlives each display: a server left without clients resets and drops
// whoever connects meanwhile, which failed every few re-openings.
TEST_F(DrawOnScreen, TheDisplayOpensAgainEveryTimeAfterAShutdownAndAfterSwitches) {
    const auto image = Solid(16, 16, Argb(255, 255, 255, 0));
    for (int round = 0; round < 5; ++round) {
        ShutdownDisplay();
        ASSERT_TRUE(OpenDisplay(800, 600, 0, 60)) << round << ": " << DisplayFailure();
    }
    // A depth of 32 opens full screen and 0 a window. Here one display replaces another without a
    // shutdown between them, unlike the rounds above.
    for (int round = 0; round < 50; ++round) {
        ASSERT_TRUE(OpenDisplay(800, 600, 32, 60)) << round << ": " << DisplayFailure();
        ASSERT_TRUE(DisplayFullScreen()) << round;
        ASSERT_TRUE(OpenDisplay(800, 600, 0, 60)) << round << ": " << DisplayFailure();
        ASSERT_FALSE(DisplayFullScreen()) << round;
    }
    Cls();
    DrawImage(*image, 100, 100);
    EXPECT_EQ(PixelAt(101, 101), Argb(255, 255, 255, 0));
    EXPECT_EQ(DisplayFailure(), "");
}

TEST_F(DrawOnScreen, AFailedOpeningSaysWhy) {
    // The fixture already has a display open, and the failed call leaves none open. The next
    // successful opening empties the failure text.
    EXPECT_FALSE(OpenDisplay(0, 600, 0, 60));
    EXPECT_EQ(DisplayFailure(), "no display of 0 x 600 pixels");
    EXPECT_FALSE(DisplayOpen());
    ASSERT_TRUE(OpenDisplay(800, 600, 0, 60));
    EXPECT_EQ(DisplayFailure(), "");
}

TEST_F(DrawOnScreen, FullScreenKeepsImagesAndReadBackGivesTheLogicalPicture) {
    const auto image = Solid(16, 16, Argb(255, 255, 255, 0));
    DrawImage(*image, 10, 10);
    Flip(FlipSync::Immediate);
    if (!GraphicsModeExists(800, 600, 32))
        GTEST_SKIP() << "no full-screen mode";
    ASSERT_TRUE(OpenDisplay(800, 600, 32, 60));
    EXPECT_TRUE(DisplayFullScreen());
    Cls();
    DrawImage(*image, 700, 500);
    Flip(FlipSync::Immediate);
    // Reads use logical coordinates whatever the size of the screen: the picture drawn at (700,
    // 500) is found there even when the window is scaled.
    EXPECT_EQ(PixelAt(707, 507), Argb(255, 255, 255, 0));
    EXPECT_EQ(PixelAt(10, 10), Argb(255, 0, 0, 0));
    const WindowLink& link = CurrentWindowLink();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(link.window, &width, &height);
    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    EXPECT_EQ(width, desktop.w);
    EXPECT_EQ(height, desktop.h);
    // The window takes the desktop's size, and the link must hold the same fit. On a desktop of
    // 1920 x 1080, for example, the scale is min(2.4, 1.8) = 1.8, the picture 1440 wide, and its
    // left edge at 240.
    const Letterbox box = FitLogicalScreen(width, height);
    EXPECT_FLOAT_EQ(link.scale, box.scale);
    EXPECT_FLOAT_EQ(link.originX, box.x);
    ASSERT_TRUE(OpenDisplay(800, 600, 0, 60));
    EXPECT_FALSE(DisplayFullScreen());
    DrawImage(*image, 100, 100);
    EXPECT_EQ(PixelAt(101, 101), Argb(255, 255, 255, 0));
}

} // namespace

namespace {

TEST_F(DrawOnScreen, TrueTypeTextCoversItsMeasuredBoxOnly) {
    const auto bytes = ReadFileBytes("/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf");
    ASSERT_TRUE(bytes) << "the game's font is installed by tools/install-deps";
    const std::shared_ptr<Font> font = LoadTrueTypeFont(*bytes, 25);
    ASSERT_TRUE(font);
    SetImageFont(font);
    SetBlend(BlendMode::Alpha);
    SetColor(255, 255, 255);
    DrawText("Glassfall", 100, 100);

    const int width = TextWidth("Glassfall");
    // The grab begins 20 pixels left of and above the text's origin, so in the shot the text
    // starts at (20, 20) and ink on any side of its box would show.
    const Pixmap shot = GrabPixmap(80, 80, width + 40, font->LineHeight() + 40);
    int lit = 0;
    int litOutside = 0;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) {
            if (RedOf(shot.ReadPixel(x, y)) < 128)
                continue;
            ++lit;
            // Pixels with red below 128 are passed over as the faint edge of a letter. The box is
            // the measured width plus 2 columns on the right, by one line height.
            const bool inside = x >= 20 && x < 20 + width + 2 && y >= 20 && y < 20 + font->LineHeight();
            litOutside += inside ? 0 : 1;
        }
    }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(litOutside, 0);
}

} // namespace

TEST_F(DrawOnScreen, AHalfAlphaShapeOverPicturesCoversThePixelsWhoseCentresItHolds) {
    // A board of floor tiles, then a long thin triangle: the pictures' texture, blend and clipping must not
    // reach the shape, and its sloping sides step one pixel at a time wherever the tiles' rows fall.
    SetBlend(BlendMode::Alpha);
    const auto tile = Solid(32, 32, Argb(255, 10, 16, 54));
    for (int y = 68; y < 560; y += 32)
        for (int x = 64; x < 740; x += 32)
            DrawImage(*tile, float(x), float(y), 0);
    // Set after the tiles, which stay opaque. Over them the shape gives 0.5 * (0, 250, 0) + 0.5 *
    // (10, 16, 54) = (5, 133, 27).
    SetAlpha(0.5f);
    SetColor(0, 250, 0);
    DrawPoly(0, 0, {{390, 500}, {400, 100}, {410, 500}});
    const Pixmap shot = GrabPixmap(380, 90, 40, 420);
    for (int y = 90; y < 510; ++y) {
        // Half the triangle's width at the pixel row's centre: 0 at the tip, row 100, and 10 at
        // the base, row 500. At row 300 it is 5.01, so the centres from 395.5 to 404.5 are inside,
        // ten pixels. Above the tip it is negative and no pixel counts as inside.
        const float halfWidth = 10.0f * (float(y) + 0.5f - 100.0f) / 400.0f;
        for (int x = 380; x < 420; ++x) {
            const bool inside = y < 500 && std::abs(float(x) + 0.5f - 400.0f) < halfWidth;
            const std::uint32_t pixel = shot.ReadPixel(x - 380, y - 90);
            ASSERT_TRUE(inside ? Near(pixel, 5, 133, 27) : Near(pixel, 10, 16, 54))
                << "at " << x << ", " << y;
        }
    }
}

TEST_F(DrawOnScreen, AFeatheredShapesLongSidesShadeEachPixelByTheShareTheyCover) {
    // A near-upright sight: with hard edges each side would climb in steps of 45 rows; feathered, the pixel
    // a side passes through takes about the share of green that the shape covers of it, in every row.
    SetBlend(BlendMode::Alpha);
    SetColor(0, 250, 0);
    DrawPoly(0, 0, {{390, 500}, {400, 50}, {410, 500}}, 1.0f);
    // Rows 100 to 489 stay clear of the tip at 50 and the base at 500, where the formula below,
    // which knows just the two long sides, would not hold.
    const Pixmap shot = GrabPixmap(380, 100, 40, 390);
    int partial = 0;
    for (int y = 100; y < 490; ++y) {
        const float halfWidth = 10.0f * (float(y) + 0.5f - 50.0f) / 450.0f;
        for (int x = 380; x < 420; ++x) {
            // The distance of the pixel's centre inside the nearer side, measured across that side.
            const float inside = (halfWidth - std::abs(float(x) + 0.5f - 400.0f)) * 450.0f / 450.11f;
            // A side through the pixel's centre means half covered; half a pixel further in is
            // full, half a pixel further out is none. At row 285 the half width is 5.23, so the
            // pixel at 405, centre 5.5 from the axis, has 0.5 - 0.27 = 0.23 and a green of about
            // 58. The factor 450 / 450.11 turns the horizontal distance into one square to the
            // side.
            const float coverage = std::clamp(0.5f + inside, 0.0f, 1.0f);
            const int green = GreenOf(shot.ReadPixel(x - 380, y - 100));
            ASSERT_NEAR(green, 250.0f * coverage, 16.0f) << "at " << x << ", " << y;
            partial += coverage > 0.1f && coverage < 0.9f ? 1 : 0;
        }
    }
    // Guards against hard edges, which would yield no part-covered pixels at all. Each side
    // crosses one pixel a row, and that pixel counts when its share lies between 0.1 and 0.9,
    // which over both sides comes to more than 600.
    EXPECT_GT(partial, 390) << "every row has pixels part covered on its sides";
}
