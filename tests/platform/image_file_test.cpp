/*
 * Exercises writing PNG and reading PNG and JPEG, in memory and through files, along with the
 * limits on picture size and the conversion to RGB. Pixmaps made in code, noise or a gradient, go
 * out through EncodePng or SavePixmapPng and come back through DecodePixmap or LoadPixmapFile,
 * while ready-made samples supply the JPEG and further PNG colour types. Input that is cut short,
 * damaged, too large or of no known format has to give an empty result. ImageFileTest lends a
 * folder to the tests that work with real files.
 */
#include "platform/image_file.hpp"
#include "platform/pixmap_convert.hpp"

#include "platform/image_samples.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

using platform::Argb;
using platform::DecodePixmap;
using platform::EncodePng;
using platform::ImageFormat;
using platform::LoadPixmapFile;
using platform::Pixmap;

namespace {

// A folder of its own for each test, removed afterwards.
class ImageFileTest : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return folder_.Path(name); }

    void WriteFile(const std::string& name, std::span<const std::uint8_t> bytes) const {
        // The length is passed along with the characters, so zero bytes within a picture do not
        // end it early.
        folder_.Write(name, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }

    TempFolder folder_;
};

// Pseudo-random pixels: nothing for zlib to squeeze, so damage anywhere hits real image data.
Pixmap NoisePixmap(int width, int height, bool hasAlpha) {
    // The fixed seed gives the same pixels on every run, so a failure can be repeated.
    std::minstd_rand random(7);
    Pixmap pixmap(width, height);
    // This generator's values stay below 2^31 and leave the top bit unset. The second draw,
    // shifted up by 16, reaches that bit, so alpha takes values from its whole range as well.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixmap.WritePixel(x, y, std::uint32_t(random()) ^ (std::uint32_t(random()) << 16));
    pixmap.SetHasAlpha(hasAlpha);
    return pixmap;
}

// Smooth gradient: much for zlib to squeeze.
Pixmap GradientPixmap() {
    Pixmap pixmap(64, 64);
    // The largest channel value is 63 * 4 = 252, so nothing overflows. Alpha is stored as 255,
    // which lets decoded pixels be compared without a mask.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            pixmap.WritePixel(x, y, Argb(255, x * 4, y * 4, 128));
    pixmap.SetHasAlpha(false);
    return pixmap;
}

// The mask is set in the expected pixel only: with 0xFF000000, a stored 0x12345678 is expected
// back as 0xFF345678. Sizes are checked first so that the loop reads inside both pixmaps. A failed
// ASSERT leaves this helper but not the test that called it.
void ExpectSamePixels(const Pixmap& actual, const Pixmap& expected, std::uint32_t alphaMask = 0) {
    ASSERT_EQ(actual.Width(), expected.Width());
    ASSERT_EQ(actual.Height(), expected.Height());
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            ASSERT_EQ(actual.ReadPixel(x, y), expected.ReadPixel(x, y) | alphaMask)
                << "at " << x << ", " << y;
}

// JPEG is lossy, so the colours may be off by the tolerance; alpha has to match exactly.
void ExpectNear(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    EXPECT_EQ(platform::AlphaOf(actual), platform::AlphaOf(expected));
    EXPECT_NEAR(platform::RedOf(actual), platform::RedOf(expected), tolerance);
    EXPECT_NEAR(platform::GreenOf(actual), platform::GreenOf(expected), tolerance);
    EXPECT_NEAR(platform::BlueOf(actual), platform::BlueOf(expected), tolerance);
}

} // namespace

TEST_F(ImageFileTest, PngRoundTripKeepsEveryPixelWithAlpha) {
    const Pixmap original = NoisePixmap(37, 11, true);
    ASSERT_TRUE(platform::SavePixmapPng(original, PathOf("noise.png"), 6));
    const std::optional<Pixmap> loaded = LoadPixmapFile(PathOf("noise.png"));
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->HasAlpha());
    ExpectSamePixels(*loaded, original);
}

TEST_F(ImageFileTest, PngRoundTripOfOpaquePixmapIsRgbAndOpaque) {
    const Pixmap original = NoisePixmap(5, 9, false);
    ASSERT_TRUE(platform::SavePixmapPng(original, PathOf("opaque.png"), 6));
    const std::optional<Pixmap> loaded = LoadPixmapFile(PathOf("opaque.png"));
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->HasAlpha());
    // The noise has arbitrary alpha bytes that an RGB file does not carry, so the expected pixels
    // are raised to alpha 255.
    ExpectSamePixels(*loaded, original, 0xFF000000u);
}

TEST(ImageFile, EveryCompressionLevelDecodesToTheSamePixels) {
    const Pixmap original = GradientPixmap();
    std::size_t stored = 0;
    std::size_t smallest = 0;
    // Level 0 sets stored, and each later level overwrites smallest, which therefore ends up as
    // the size at level 9.
    for (int level = 0; level <= 9; ++level) {
        const std::vector<std::uint8_t> png = EncodePng(original, level);
        const std::optional<Pixmap> decoded = DecodePixmap(png);
        ASSERT_TRUE(decoded) << "level " << level;
        ExpectSamePixels(*decoded, original);
        (level == 0 ? stored : smallest) = png.size();
    }
    // 64 * 64 * 3 = 12,288 bytes is the bare pixel data; without compression the file has to be
    // larger than that by its headers and checksums.
    EXPECT_GT(stored, std::size_t(64 * 64 * 3));
    EXPECT_LT(smallest * 4, stored);
}

TEST(ImageFile, CompressionLevelOutsideRangeIsClamped) {
    const Pixmap original = GradientPixmap();
    EXPECT_EQ(EncodePng(original, -5), EncodePng(original, 0));
    EXPECT_EQ(EncodePng(original, 42), EncodePng(original, 9));
}

TEST(ImageFile, EmptyPixmapEncodesToNothing) {
    EXPECT_TRUE(EncodePng(Pixmap(), 9).empty());
    EXPECT_FALSE(platform::SavePixmapPng(Pixmap(), "/nonexistent-folder/x.png", 9));
}

TEST_F(ImageFileTest, SaveIntoMissingFolderFails) {
    EXPECT_FALSE(platform::SavePixmapPng(GradientPixmap(), PathOf("missing/x.png"), 9));
}

TEST(ImageFile, RedBlueJpegDecodesOpaqueWithoutAlpha) {
    const std::optional<Pixmap> jpeg = DecodePixmap(samples::kRedBlueJpeg);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->Width(), 16);
    EXPECT_EQ(jpeg->Height(), 8);
    EXPECT_FALSE(jpeg->HasAlpha());
    // Sampled one pixel in from the left and right edges, in the top and the bottom row.
    for (const int y : {0, 7}) {
        ExpectNear(jpeg->ReadPixel(1, y), Argb(255, 255, 0, 0), 12);
        ExpectNear(jpeg->ReadPixel(14, y), Argb(255, 0, 0, 255), 12);
    }
}

TEST(ImageFile, PngColourTypesDecodeWithAlphaOnlyWhereTheyCarryIt) {
    struct Case {
        const char* name;
        std::span<const std::uint8_t> bytes;
        bool hasAlpha;
        std::uint32_t first;
        std::uint32_t second;
    };
    // Grey is spread over all three colour channels. The tRNS rows have no alpha channel in their
    // pixels, yet the transparency chunk alone has to make the decoded pixmap report alpha.
    const Case cases[] = {
        {"grey+alpha", samples::kGreyAlphaPng, true, Argb(128, 200, 200, 200), Argb(255, 10, 10, 10)},
        {"grey", samples::kGreyPng, false, Argb(255, 200, 200, 200), Argb(255, 10, 10, 10)},
        {"palette+tRNS", samples::kPaletteTransparentPng, true, 0, Argb(255, 0, 255, 0)},
        {"rgb+tRNS", samples::kRgbTransparentPng, true, 0, Argb(255, 4, 5, 6)},
    };
    for (const Case& c : cases) {
        const std::optional<Pixmap> decoded = DecodePixmap(c.bytes);
        ASSERT_TRUE(decoded) << c.name;
        EXPECT_EQ(decoded->HasAlpha(), c.hasAlpha) << c.name;
        // A fully transparent pixel's colour is nobody's business; only its alpha is checked.
        if (c.first == 0)
            EXPECT_EQ(platform::AlphaOf(decoded->ReadPixel(0, 0)), 0) << c.name;
        else
            EXPECT_EQ(decoded->ReadPixel(0, 0), c.first) << c.name;
        EXPECT_EQ(decoded->ReadPixel(1, 0), c.second) << c.name;
    }
}

TEST(ImageFile, FormatIsSniffedFromTheFirstBytes) {
    const std::vector<std::uint8_t> png = EncodePng(GradientPixmap(), 1);
    EXPECT_EQ(platform::SniffImageFormat(png), ImageFormat::Png);
    EXPECT_EQ(platform::SniffImageFormat(samples::kRedBlueJpeg), ImageFormat::Jpeg);
    const std::vector<std::uint8_t> bmp = {'B', 'M', 0, 0, 0, 0};
    EXPECT_EQ(platform::SniffImageFormat(bmp), ImageFormat::Unknown);
    // The PNG signature is 8 bytes long, so 7 of them are not enough to recognise it.
    EXPECT_EQ(platform::SniffImageFormat(std::span(png.data(), 7)), ImageFormat::Unknown);
}

TEST_F(ImageFileTest, FileNameDoesNotDecideTheFormat) {
    WriteFile("font16.bin", EncodePng(GradientPixmap(), 9));
    WriteFile("backdrop.png", samples::kRedBlueJpeg);
    const std::optional<Pixmap> page = LoadPixmapFile(PathOf("font16.bin"));
    ASSERT_TRUE(page);
    ExpectSamePixels(*page, GradientPixmap());
    const std::optional<Pixmap> backdrop = LoadPixmapFile(PathOf("backdrop.png"));
    ASSERT_TRUE(backdrop);
    // The width tells the two files apart: the JPEG sample is 16 wide, the gradient 64.
    EXPECT_EQ(backdrop->Width(), 16);
}

TEST_F(ImageFileTest, MissingFileOrFolderGivesNothing) {
    EXPECT_FALSE(LoadPixmapFile(PathOf("missing.png")));
    EXPECT_FALSE(LoadPixmapFile(folder_.Root()));
}

TEST(ImageFile, TruncatedPngFailsCleanly) {
    const std::vector<std::uint8_t> png = EncodePng(NoisePixmap(32, 32, true), 6);
    // The lengths cut at different depths: nothing, the 8-byte signature alone, signature and
    // header chunk (8 + 25 = 33), the middle of the data, and 20 bytes off the end. The closing
    // IEND chunk takes 12 of those 20, so the last cut also reaches 8 bytes into the chunk before
    // it.
    for (const std::size_t length :
         {std::size_t(0), std::size_t(8), std::size_t(33), png.size() / 2, png.size() - 20}) {
        EXPECT_FALSE(DecodePixmap(std::span(png.data(), length))) << "length " << length;
    }
}

TEST(ImageFile, CorruptPngFailsCleanly) {
    std::vector<std::uint8_t> badHeader = EncodePng(NoisePixmap(8, 8, true), 6);
    badHeader[20] ^= 0x40; // the width, under the header's checksum
    EXPECT_FALSE(DecodePixmap(badHeader));

    std::vector<std::uint8_t> badData = EncodePng(NoisePixmap(32, 32, true), 6);
    // Starts behind the header and stops short of the end, so that the damage lands in the pixel
    // data; noise hardly compresses, which leaves plenty of it to hit.
    for (std::size_t i = 60; i < badData.size() - 40; i += 97)
        badData[i] ^= 0x5A;
    EXPECT_FALSE(DecodePixmap(badData));

    EXPECT_FALSE(DecodePixmap(samples::kHugeClaimPng));
}

TEST(ImageFile, TruncatedOrCorruptJpegFailsCleanly) {
    const std::span<const std::uint8_t> jpeg = samples::kRedBlueJpeg;
    for (const std::size_t length : {std::size_t(3), std::size_t(20), jpeg.size() / 2, jpeg.size() - 30})
        EXPECT_FALSE(DecodePixmap(jpeg.first(length))) << "length " << length;

    // Keeps the first three bytes of the JPEG so that the data still begins like one, then fills
    // up to 200 bytes with a constant.
    std::vector<std::uint8_t> garbage(jpeg.begin(), jpeg.begin() + 3);
    garbage.resize(200, 0x37);
    EXPECT_FALSE(DecodePixmap(garbage));
}

TEST(ImageFile, SizeIsCappedBySideAndByPixelCount) {
    // Each side may be at most 16384 and the product at most 4096 x 4096 = 16,777,216, which 16384
    // x 1024 also meets exactly. 16384 x 1025 passes by its sides but not by its count, and 16385
    // x 1 the other way round. The last row guards the multiplication: in 32 bits, 0xFFFFFFFF
    // squared would wrap to 1 and look tiny.
    const struct {
        std::uint32_t width;
        std::uint32_t height;
        bool allowed;
    } cases[] = {
        {1, 1, true},
        {800, 600, true},
        {4096, 4096, true},
        {16384, 1024, true},
        {1024, 16384, true},
        {4097, 4096, false},
        {16000, 16000, false},
        {16384, 1025, false},
        {16385, 1, false},
        {1, 16385, false},
        {0, 600, false},
        {800, 0, false},
        {0xFFFFFFFF, 0xFFFFFFFF, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::PictureSizeAllowed(c.width, c.height), c.allowed) << c.width << " x " << c.height;
    }
    // A whole, well-formed picture past the pixel count is refused all the same.
    Pixmap wide(8192, 2049);
    // 8192 x 2049 = 16,785,408 pixels is a single row over the limit, while the 8192 x 2048 of
    // largest meets it exactly.
    wide.SetHasAlpha(false);
    EXPECT_FALSE(DecodePixmap(EncodePng(wide, 1)));
    Pixmap largest(8192, 2048);
    largest.SetHasAlpha(false);
    EXPECT_TRUE(DecodePixmap(EncodePng(largest, 1)));
}

TEST(ImageFile, UnknownBytesGiveNothing) {
    const std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_FALSE(DecodePixmap(text));
    EXPECT_FALSE(DecodePixmap({}));
}

TEST(PixmapConvert, Rgb24IsOpaqueKeepsColourAndSavesAsRgb) {
    Pixmap source(2, 1);
    // Alpha 0 and 77 show that the colour is taken as it stands: it is neither scaled by alpha nor
    // lost where the pixel was fully transparent.
    source.WritePixel(0, 0, Argb(0, 10, 20, 30));
    source.WritePixel(1, 0, Argb(77, 200, 100, 50));
    const Pixmap rgb = platform::ConvertToRgb24(source);
    EXPECT_FALSE(rgb.HasAlpha());
    EXPECT_EQ(rgb.ReadPixel(0, 0), Argb(255, 10, 20, 30));
    EXPECT_EQ(rgb.ReadPixel(1, 0), Argb(255, 200, 100, 50));

    const std::optional<Pixmap> saved = DecodePixmap(EncodePng(rgb, 9));
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->HasAlpha());
    ExpectSamePixels(*saved, rgb);
}
