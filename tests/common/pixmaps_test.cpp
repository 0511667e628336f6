/*
 * Checks the packing of 32-bit ARGB values and the pixel arithmetic, placement and failures of
 * ccDrawOnPixmap. Images are built in memory, drawn onto small target pixmaps and judged by
 * reading single pixels back. Each table row gets a new target, because drawing changes the target
 * in place and the next blend would otherwise start from the last result.
 */
#include "common/pixmaps.hpp"

#include "common/error_hooks.hpp"
#include "common/errors.hpp"
#include "platform/image.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::Argb;
using platform::Image;
using platform::Pixmap;

TEST(ArgbValues, PackAndUnpackTheFourBytes) {
    EXPECT_EQ(ARGB_Color(255, 1, 2, 3), 0xFF010203u);
    EXPECT_EQ(ARGB_Color(0, 0, 0, 0), 0u);
    // Alpha sits in the top byte and blue in the lowest: 0x80FF4020 splits into 0x80 = 128, 0xFF =
    // 255, 0x40 = 64 and 0x20 = 32. Packing the parts again must give the same value.
    const struct {
        std::uint32_t argb;
        int alpha, red, green, blue;
    } cases[] = {{0x80FF4020u, 128, 255, 64, 32}, {0xFF010203u, 255, 1, 2, 3}, {0x000000FFu, 0, 0, 0, 255}};
    for (const auto& c : cases) {
        EXPECT_EQ(ARGB_Alpha(c.argb), c.alpha) << std::hex << c.argb;
        EXPECT_EQ(ARGB_Red(c.argb), c.red) << std::hex << c.argb;
        EXPECT_EQ(ARGB_Green(c.argb), c.green) << std::hex << c.argb;
        EXPECT_EQ(ARGB_Blue(c.argb), c.blue) << std::hex << c.argb;
        EXPECT_EQ(ARGB_Color(c.alpha, c.red, c.green, c.blue), c.argb);
    }
}

std::shared_ptr<Image> OnePixel(const std::uint32_t argb) {
    return Image::Create(Pixmap(1, 1, argb), 1, 0);
}

TEST(DrawOnPixmap, BlendsEachPixelByTheMaskRule) {
    const struct {
        const char* what;
        std::uint32_t source, target;
        float alphaFactor, brightness;
        std::uint32_t result;
    } cases[] = {
        {"opaque source replaces", Argb(255, 200, 10, 0), Argb(255, 1, 2, 3), 1, 1, Argb(255, 200, 10, 0)},
        {"transparent source leaves", Argb(0, 200, 10, 0), Argb(77, 1, 2, 3), 1, 1, Argb(77, 1, 2, 3)},
        {"onto a transparent target", Argb(100, 200, 10, 7), Argb(0, 90, 90, 90), 1, 1,
         Argb(100, 200, 10, 7)},
        // T = 383: 200 x 128 / 383 + (255 / 383) x (100 x 255 / 383) = 111.17.
        {"half over opaque", Argb(128, 200, 0, 0), Argb(255, 100, 0, 0), 1, 1, Argb(255, 111, 0, 0)},
        {"alpha factor", Argb(255, 200, 0, 0), Argb(0, 0, 0, 0), 0.5f, 1, Argb(127, 200, 0, 0)},
        {"brightness clamped", Argb(255, 200, 100, 0), Argb(0, 0, 0, 0), 1, 2, Argb(255, 255, 200, 0)},
    };
    // The alpha factor scales the source alpha and drops the fraction, so 255 x 0.5 = 127.5 is
    // stored as 127. Brightness 2 turns red 200 into 400, held at 255, and green 100 into 200.
    for (const auto& c : cases) {
        Pixmap target(1, 1, c.target);
        EXPECT_EQ(ccDrawOnPixmap(OnePixel(c.source), 0, target, 0, 0, c.alphaFactor, c.brightness), 0);
        EXPECT_EQ(target.ReadPixel(0, 0), c.result)
            << c.what << std::hex << " got " << target.ReadPixel(0, 0);
    }
}

TEST(DrawOnPixmap, PlacesTheTopLeftPixelAndCutsAtTheEdges) {
    // A 4 x 2 frame whose pixel (i, j) holds i + 16 * j in blue, its handle at the centre (which is ignored).
    Pixmap picture(4, 2);
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 4; ++i) {
            picture.WritePixel(i, j, Argb(255, 0, 0, i + 16 * j));
        }
    }
    const std::shared_ptr<Image> image = Image::Create(picture, 1, 0);
    image->MidHandle(true);
    // The given position is where the frame's pixel (0, 0) lands. At (-1, -1) target (0, 0)
    // therefore shows frame pixel (1, 1), blue 17, and at (2, 1) target (4, 2) shows frame pixel
    // (2, 1), blue 18.
    const struct {
        int x, y;
        int firstBlue;  // at target (0, 0); -1 when left as it was
        int cornerBlue; // at target (4, 2)
    } cases[] = {
        {0, 0, 0, -1},        {-3, 0, 3, -1},     // three left columns skipped, the fourth lands in column 0
        {-1, -1, 1 + 16, -1}, {2, 1, -1, 2 + 16}, // reaches past the right and bottom edges
        {9, 0, -1, -1},
    };
    for (const auto& c : cases) {
        Pixmap target(5, 3, Argb(255, 9, 9, 99));
        ccDrawOnPixmap(image, 0, target, c.x, c.y, 1.0f, 1.0f);
        // The background's blue of 99 is outside the picture's range of 0 to 19, so an untouched
        // pixel can't be mistaken for a drawn one.
        const auto blueOr = [&](const int x, const int y) {
            const std::uint32_t pixel = target.ReadPixel(x, y);
            return pixel == Argb(255, 9, 9, 99) ? -1 : platform::BlueOf(pixel);
        };
        EXPECT_EQ(blueOr(0, 0), c.firstBlue) << c.x << "," << c.y;
        EXPECT_EQ(blueOr(4, 2), c.cornerBlue) << c.x << "," << c.y;
    }
}

TEST(DrawOnPixmap, UsesTheRequestedFrame) {
    const std::shared_ptr<Image> image = Image::Create(Pixmap(2, 1, Argb(255, 5, 5, 5)), 2, 0);
    // Only frame 1 gets the new colour, so reading 6, 6, 6 proves that the frame number was used.
    // Frames count from 0.
    image->LockPixmap(1).WritePixel(0, 0, Argb(255, 6, 6, 6));
    image->UnlockPixmap(1);
    Pixmap target(1, 1);
    ccDrawOnPixmap(image, 1, target, 0, 0, 1.0f, 1.0f);
    EXPECT_EQ(target.ReadPixel(0, 0), Argb(255, 6, 6, 6));
}

TEST(DrawOnPixmap, AbsentImageOrFrameIsARunTimeError) {
    Pixmap target(1, 1);
    EXPECT_EQ(FatalMessage([&] { ccDrawOnPixmap(nullptr, 0, target, 0, 0, 1.0f, 1.0f); }),
              "image doesnt exist");
    // A one-frame image has frame 0 only, so asking for frame 1 fails.
    EXPECT_THROW(ccDrawOnPixmap(OnePixel(0u), 1, target, 0, 0, 1.0f, 1.0f), TRunTimeError);
}

} // namespace
