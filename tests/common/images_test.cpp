/*
 * Checks the image helpers from file to screen: loading and decoding, texture creation, copying,
 * clipped drawing, pixel collision, screenshots and BMP output. Most tests build a small numbered
 * picture, pass it through one helper and read pixels back, so a wrong offset shows up as a wrong
 * number. Drawing tests inspect the calls kept by a recording backend instead. Mask colour,
 * automatic mid-handle, draw backend and collision layers are global state, so tests that touch
 * them reset them.
 */
#include "common/images.hpp"

#include "common/date_time_record.hpp"
#include "common/error_hooks.hpp"
#include "platform/collision.hpp"
#include "platform/draw_fixture.hpp"
#include "platform/image.hpp"
#include "platform/image_file.hpp"
#include "platform/image_samples.hpp"
#include "platform/memory_stream.hpp"
#include "platform/text.hpp"
#include "support/fake_game_host.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::Argb;
using platform::Image;
using platform::Pixmap;

// The mask colour in force after ResetDrawState, as the loading tests below rely on: a pixel of
// this colour is cleared when an opaque picture is loaded with automatic flags.
constexpr std::uint32_t kMaskPink = Argb(255, 250, 95, 225);

// A picture whose pixel (x, y) holds x + 16 * y in blue, so every copy can be traced to its source.
Pixmap Numbered(const int width, const int height) {
    Pixmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Blue holds 8 bits, so the numbers are unique only up to 16 by 16 pixels. Pixel (5,
            // 3) holds 5 + 48 = 53.
            picture.WritePixel(x, y, Argb(255, 0, 0, x + 16 * y));
        }
    }
    return picture;
}

// The frames lie side by side in one picture, so pixel (x, y) of frame f holds f * width + x + 16
// * y. Keep width * frames at 16 or less, or numbers repeat.
std::shared_ptr<Image> NumberedImage(const int width, const int height, const int frames = 1) {
    return Image::Create(Numbered(width * frames, height), frames, 0);
}

int BlueAt(const Image& image, const int x, const int y, const int frame = 0) {
    return platform::BlueOf(image.FramePixmap(frame).ReadPixel(x, y));
}

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A resource folder whose own name has capitals, with lower-case picture files below it.
class LoadBitmap : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.Path("Glass Fall/data/graphics"));
        Pixmap opaque(2, 1);
        // This flag is what separates the first two pictures: both start with a pink pixel, but
        // only the one without alpha is open to masking.
        opaque.SetHasAlpha(false);
        opaque.WritePixel(0, 0, kMaskPink);
        opaque.WritePixel(1, 0, Argb(255, 1, 2, 3));
        WritePng("Glass Fall/data/graphics/opaque.png", opaque);
        Pixmap withAlpha(2, 1);
        withAlpha.WritePixel(0, 0, kMaskPink);
        withAlpha.WritePixel(1, 0, Argb(128, 1, 2, 3));
        WritePng("Glass Fall/data/graphics/alpha.png", withAlpha);
        // Seen as cells of 2 x 2, this picture is 3 cells wide and 2 high, six in all.
        WritePng("Glass Fall/data/graphics/cells.png", Numbered(6, 4));
        // The file exists but cannot be decoded, which gives a second way to fail besides a
        // missing file.
        folder.Write("Glass Fall/data/graphics/broken.png", "\x89PNG not really");
        gameHost->DataPrefix = folder.Path("Glass Fall/");
        errorState().ccErrorPath = folder.Root() + "/";
        // Clears the mask colour and mid-handle setting that an earlier test may have left;
        // TearDown does the same for the tests that follow.
        platform::ResetDrawState();
    }
    void TearDown() override { platform::ResetDrawState(); }

    void WritePng(const std::string& name, const Pixmap& picture) const {
        folder.Write(name, AsText(platform::EncodePng(picture, 1)));
    }
    // Spells the folders with capitals although they are lower case on disk. On a case-sensitive
    // file system each load through this path succeeds only if the part below the prefix is
    // lower-cased.
    std::string Graphics(const std::string& name) const {
        return gameHost->DataPrefix + "Data/Graphics/" + name;
    }

    TempFolder folder;
    ErrorHooks hooks;
    HostedFake hosted;
    // Taken from `hosted`, which therefore has to be declared first.
    FakeGameHost* const gameHost = hosted.host.get();
};

TEST_F(LoadBitmap, OpensTheLowerCasedPathBelowTheResourceFolderWithTheFlags) {
    for (const int flags : {-1, 0, platform::kImageFiltered | platform::kImageMipmapped}) {
        const std::shared_ptr<Image> image = ccLoadBitmap(Graphics("Opaque.PNG"), flags);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Width(), 2);
        EXPECT_EQ(image->Frames(), 1);
        // Flags of -1 ask for the automatic set; other values, 0 included, reach the image
        // unchanged.
        EXPECT_EQ(image->Flags(), flags == -1 ? platform::kImageAutoFlags : flags);
    }
    // Outside the resource folder the path is taken as it stands.
    std::filesystem::create_directories(folder.Path("Elsewhere"));
    // This name keeps its capitals on disk, so lower-casing it would miss the file on a
    // case-sensitive file system.
    WritePng("Elsewhere/Pic.png", Numbered(3, 3));
    EXPECT_TRUE(ccLoadBitmap(folder.Path("Elsewhere/Pic.png"), -1));
}

TEST_F(LoadBitmap, MaskColourClearsOnlyPicturesWithoutAlpha) {
    const struct {
        const char* name;
        int flags;
        // Masking needs both the automatic flags and a picture without alpha. With flags 0 the
        // pink stays, and a picture with alpha keeps its own transparency.
        std::uint32_t first; // the pink pixel after loading
    } cases[] = {
        {"opaque.png", -1, 0u},
        {"opaque.png", 0, kMaskPink},
        {"alpha.png", -1, kMaskPink},
    };
    for (const auto& c : cases) {
        const std::shared_ptr<Image> image = ccLoadBitmap(Graphics(c.name), c.flags);
        EXPECT_EQ(image->FramePixmap(0).ReadPixel(0, 0), c.first) << c.name << " " << c.flags;
        // The second pixel is not the mask colour, so its alpha must come through: 128 in
        // alpha.png, 255 in opaque.png.
        EXPECT_EQ(platform::AlphaOf(image->FramePixmap(0).ReadPixel(1, 0)), c.name[0] == 'a' ? 128 : 255);
    }
    // The second pixel's colour becomes the mask. The same file now loses that pixel and keeps the
    // pink one, so the mask is the one set at loading time.
    platform::SetMaskColor(1, 2, 3);
    const std::shared_ptr<Image> image = ccLoadBitmap(Graphics("opaque.png"), -1);
    EXPECT_EQ(image->MaskColor(), (platform::Rgb{1, 2, 3}));
    EXPECT_EQ(image->FramePixmap(0).ReadPixel(0, 0), kMaskPink);
    EXPECT_EQ(image->FramePixmap(0).ReadPixel(1, 0), 0u);
}

TEST_F(LoadBitmap, HandleFollowsTheAutomaticMidHandle) {
    EXPECT_EQ(ccLoadBitmap(Graphics("cells.png"), -1)->HandleX(), 0.0f);
    // Affects images loaded from here on: the 6 x 4 picture gets its handle at (3, 2) instead of
    // the corner.
    platform::SetAutoMidHandle(true);
    const std::shared_ptr<Image> image = ccLoadBitmap(Graphics("cells.png"), -1);
    EXPECT_EQ(image->HandleX(), 3.0f);
    EXPECT_EQ(image->HandleY(), 2.0f);
}

TEST_F(LoadBitmap, AnimStripTakesCellsRowByRowFromTheFirstCell) {
    // 3 x 2 cells of 2 x 2; cells 1 to 4 become frames 0 to 3.
    const std::shared_ptr<Image> strip = ccLoadAnimBitmap(Graphics("Cells.png"), 2, 2, 1, 4, 0);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->Frames(), 4);
    EXPECT_EQ(strip->Width(), 2);
    // The number at each cell's top left corner: cell 1 starts at (2, 0), cell 2 at (4, 0), cell 3
    // at (0, 2) and cell 4 at (2, 2). Pixel (1, 1) of a cell adds 1 + 16, so frame 3 gives 34 + 17
    // = 51.
    const int cellOrigins[] = {2, 4, 16 * 2, 16 * 2 + 2};
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(BlueAt(*strip, 1, 1, frame), cellOrigins[frame] + 1 + 16) << frame;
    }
}

TEST_F(LoadBitmap, FailedLoadsAreFatalNamingTheFileAsTheDataHasIt) {
    using Load = std::function<void(const std::string&)>;
    const Load bitmap = [](const std::string& path) { ccLoadBitmap(path, -1); };
    // Asks for cells 3 to 6, while cells.png ends at cell 5. The request fails as a whole instead
    // of returning a shorter strip.
    const Load anim = [](const std::string& path) { ccLoadAnimBitmap(path, 2, 2, 3, 4, -1); };
    const struct {
        const char* name;
        Load load;
        const char* message;
    } cases[] = {
        {"Missing.PNG", bitmap, "Error loading bitmap "},
        {"Broken.png", bitmap, "Error loading bitmap "},
        {"Missing.PNG", anim, "Error loading anim bitmap "},
        {"Cells.PNG", anim, "Error loading anim bitmap "}, // 6 cells, 3 + 4 asked for
    };
    for (const auto& c : cases) {
        const std::string path = Graphics(c.name);
        // Unlike ccLoadFile, the bitmap loaders report the lower-cased path. The prefix keeps its
        // capitals, so only the part below it is lowered here.
        const std::string named = gameHost->DataPrefix + "data/graphics/" + platform::AsciiLower(c.name);
        errorState().ccGraphicalErrors = 0;
        EXPECT_EQ(FatalMessage([&] { c.load(path); }), c.message + named);
        errorState().ccGraphicalErrors = 1;
        EXPECT_THROW(c.load(path), ProgramEnded) << path;
        ASSERT_FALSE(hooks.boxes.empty());
        // The boxes pile up over the cases, so the last one belongs to this load.
        EXPECT_EQ(hooks.boxes.back(), c.message + named);
    }
}

TEST(DecodeBitmap, DecodesBytesInMemoryAndGivesNullForBadData) {
    const std::vector<std::uint8_t> png = platform::EncodePng(Numbered(6, 4), 1);
    const std::shared_ptr<Image> image = vlDecodeBitmap(png, 0);
    ASSERT_TRUE(image);
    EXPECT_EQ(BlueAt(*image, 5, 3), 5 + 48);
    const std::shared_ptr<Image> jpeg = vlDecodeBitmap(samples::kRedBlueJpeg, -1);
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->Width(), 16);
    const std::shared_ptr<Image> strip = vlDecodeAnimBitmap(png, 3, 2, 0, 4, -1);
    ASSERT_TRUE(strip);
    // Cells of 3 x 2 divide the 6 x 4 picture into two columns and two rows. Cell 3 starts at (3,
    // 2), which holds 3 + 32 = 35.
    EXPECT_EQ(BlueAt(*strip, 0, 0, 3), 3 + 32);

    const std::vector<std::uint8_t> garbage{1, 2, 3, 4};
    EXPECT_FALSE(vlDecodeBitmap(garbage, -1));
    EXPECT_FALSE(vlDecodeBitmap({}, -1));
    // Cells 1 to 4 are asked for but only 0 to 3 exist. The memory decoders answer with null where
    // the file loaders raise a fatal error.
    EXPECT_FALSE(vlDecodeAnimBitmap(png, 3, 2, 1, 4, -1));
}

TEST(Pow2Size, IsTheSmallestPowerOfTwoNotBelow) {
    // Zero and negative sizes give 1, and an exact power of two gives itself: 64 stays 64 while 65
    // goes up to 128.
    const int cases[][2] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {5, 8}, {64, 64}, {65, 128}, {1000, 1024}};
    for (const auto& c : cases) {
        EXPECT_EQ(ccPow2Size(c[0]), c[1]) << c[0];
    }
}

// A recording backend that counts the textures it is asked to make.
class CountingBackend : public platform::RecordingBackend {
public:
    std::unique_ptr<platform::Texture> CreateTexture(const Pixmap& pixels, const int flags) override {
        ++textures;
        // Still makes the recorder's texture, so the code under test gets a usable result while
        // being counted.
        return RecordingBackend::CreateTexture(pixels, flags);
    }
    int textures = 0;
};

TEST(CreateFrames, MakesATextureForEveryFrameAndIgnoresAbsentImages) {
    auto backend = std::make_unique<CountingBackend>();
    // Taken before the pointer is moved away. The backend belongs to the draw layer afterwards, so
    // the count has to be read before the backend is replaced.
    CountingBackend& counting = *backend;
    platform::SetDrawBackend(std::move(backend));
    EXPECT_EQ(ccCreateFrames(NumberedImage(2, 2, 3).get()), 0);
    EXPECT_EQ(counting.textures, 3);
    EXPECT_EQ(ccCreateFrames(nullptr), 0);
    platform::SetDrawBackend(nullptr);
}

TEST(ImageCopies, CopyKeepsEverythingAndOwnsItsPixels) {
    platform::ResetDrawState();
    // The image takes its mask colour from the layer when created. The layer is changed again
    // below, so the copy can only get (9, 8, 7) from the original.
    platform::SetMaskColor(9, 8, 7);
    const std::shared_ptr<Image> original = Image::Create(Numbered(6, 2), 2, platform::kImageFiltered);
    original->SetHandle(1.5f, 0.5f);
    platform::SetMaskColor(250, 95, 225);

    const std::shared_ptr<Image> copy = ccCopyImage(original.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Width(), 3);
    EXPECT_EQ(copy->Frames(), 2);
    EXPECT_EQ(copy->Flags(), platform::kImageFiltered);
    EXPECT_EQ(copy->HandleX(), 1.5f);
    EXPECT_EQ(copy->HandleY(), 0.5f);
    EXPECT_EQ(copy->MaskColor(), (platform::Rgb{9, 8, 7}));
    EXPECT_EQ(platform::GetMaskColor(), (platform::Rgb{250, 95, 225})) << "the layer's mask colour is kept";
    // Pixel (2, 1) of frame 1 lies at column 3 + 2 = 5 of the whole strip, hence 5 + 16 = 21.
    EXPECT_EQ(BlueAt(*copy, 2, 1, 1), 5 + 16);
    // Clears one pixel of the copy. If the two shared pixels, the original's opaque black at that
    // spot would be gone too.
    copy->LockPixmap(0).WritePixel(0, 0, 0u);
    EXPECT_EQ(original->FramePixmap(0).ReadPixel(0, 0), Argb(255, 0, 0, 0));
    EXPECT_FALSE(ccCopyImage(nullptr));
}

// The blue values of the target's first row and column after a copy into a blank 4 x 3 target; -1 where
// the target stayed transparent.
std::vector<int> TargetRows(const Image& target) {
    std::vector<int> values;
    // Covers every pixel, row by row, so a 4 x 3 target gives 12 values and (x, y) lands at index
    // y * 4 + x.
    for (int y = 0; y < target.Height(); ++y) {
        for (int x = 0; x < target.Width(); ++x) {
            const std::uint32_t pixel = target.FramePixmap(0).ReadPixel(x, y);
            // The test is on the whole pixel, not on blue: source pixel (0, 0) has blue 0 but is
            // opaque, and must not count as blank.
            values.push_back(pixel == 0u ? -1 : platform::BlueOf(pixel));
        }
    }
    return values;
}

TEST(ImageCopies, RectangleCopiesClipAndMirror) {
    // Source 3 x 2: row 0 holds 0 1 2, row 1 holds 16 17 18.
    const struct {
        const char* what;
        // Flip 1 mirrors left to right, 2 top to bottom, 3 both; another value copies nothing. So
        // does a start outside either image, a negative one included, even where part of the
        // rectangle would overlap.
        int sx, sy, w, h, tx, ty, flip;
        // Cutting comes before mirroring. A 3 x 2 copy to (2, 2) has room for two columns and one
        // row, so 0 1 is kept and lands as 1 0; mirroring first would give 2 1. From (1, 1), a 9 x
        // 9 request shrinks to the 2 x 1 pixels 17 18.
        std::vector<int> target; // 4 x 3
    } cases[] = {
        {"as is", 0, 0, 3, 2, 1, 1, 0, {-1, -1, -1, -1, -1, 0, 1, 2, -1, 16, 17, 18}},
        {"left to right", 0, 0, 3, 2, 0, 0, 1, {2, 1, 0, -1, 18, 17, 16, -1, -1, -1, -1, -1}},
        {"top to bottom", 0, 0, 3, 2, 0, 0, 2, {16, 17, 18, -1, 0, 1, 2, -1, -1, -1, -1, -1}},
        {"both", 1, 0, 2, 2, 0, 1, 3, {-1, -1, -1, -1, 18, 17, -1, -1, 2, 1, -1, -1}},
        {"cut to the source", 1, 1, 9, 9, 0, 0, 0, {17, 18, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"cut to the target, then mirrored",
         0,
         0,
         3,
         2,
         2,
         2,
         1,
         {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 0}},
        {"source start outside", 3, 0, 1, 1, 0, 0, 0, std::vector<int>(12, -1)},
        {"target start outside", 0, 0, 1, 1, 0, 3, 0, std::vector<int>(12, -1)},
        {"negative start", -1, 0, 2, 2, 0, 0, 0, std::vector<int>(12, -1)},
        {"unknown flip mode", 0, 0, 3, 2, 0, 0, 4, std::vector<int>(12, -1)},
    };
    const std::shared_ptr<Image> source = NumberedImage(3, 2);
    for (const auto& c : cases) {
        const std::shared_ptr<Image> target = Image::CreateBlank(4, 3, 1, 0);
        ccCopyImageToImage(source.get(), c.sx, c.sy, c.w, c.h, target.get(), c.tx, c.ty, c.flip);
        EXPECT_EQ(TargetRows(*target), c.target) << c.what;
        // The raw copy takes no flip argument but must clip in the same way, so it is held to the
        // unflipped results.
        if (c.flip == 0) {
            const std::shared_ptr<Image> raw = Image::CreateBlank(4, 3, 1, 0);
            ccCopyImageRect(source.get(), c.sx, c.sy, c.w, c.h, raw.get(), c.tx, c.ty);
            EXPECT_EQ(TargetRows(*raw), c.target) << c.what << " (raw copy)";
        }
    }
    EXPECT_EQ(ccCopyImageRect(nullptr, 0, 0, 1, 1, source.get(), 0, 0), 0);
}

TEST(ImageCopies, WindowCopyIsANewImageWithTheAutomaticFlags) {
    // The window covers source columns 1 to 3 and rows 2 to 4, but the source ends at row 3. The
    // new image keeps the full 3 x 3 size, with its last row empty.
    const std::shared_ptr<Image> window = vlCopyImage(NumberedImage(4, 4).get(), 1, 2, 3, 3);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Flags(), platform::kImageAutoFlags);
    EXPECT_EQ(window->Width(), 3);
    EXPECT_EQ(BlueAt(*window, 0, 0), 1 + 32);
    EXPECT_EQ(BlueAt(*window, 2, 1), 3 + 48);
    EXPECT_EQ(window->FramePixmap(0).ReadPixel(0, 2), 0u) << "below the source is transparent";
    EXPECT_FALSE(vlCopyImage(NumberedImage(4, 4).get(), 0, 0, 0, 2));
    EXPECT_FALSE(vlCopyImage(nullptr, 0, 0, 2, 2));
}

TEST(ImageHandles, MidhandleMovesTheHandleToTheCentreOrTheCorner) {
    const std::shared_ptr<Image> image = NumberedImage(6, 4);
    ccMidhandle(image.get(), 1);
    EXPECT_EQ(image->HandleX(), 3.0f);
    EXPECT_EQ(image->HandleY(), 2.0f);
    ccMidhandle(image.get(), 0);
    EXPECT_EQ(image->HandleX(), 0.0f);
    EXPECT_EQ(ccMidhandle(nullptr, 1), 0);
}

using ImageDrawing = platform::test::DrawTest;

TEST_F(ImageDrawing, CopyRectDrawsThroughAViewportAndPutsTheScreenBack) {
    const std::shared_ptr<Image> image = NumberedImage(8, 8, 2);
    // The frame is 8 x 8 but only 5 x 6 of it may show. The whole frame is drawn and the viewport
    // does the cutting, so the viewport must be back to the full screen afterwards.
    ccCopyRect(image.get(), 10, 20, 5, 6, 1);
    ASSERT_EQ(recorder->Calls().size(), 1u);
    const platform::DrawCall& call = recorder->Calls()[0];
    EXPECT_EQ(call.op, platform::DrawOp::Image);
    EXPECT_EQ(call.frame, 1);
    EXPECT_EQ(call.x, 10.0f);
    EXPECT_EQ(call.y, 20.0f);
    EXPECT_EQ(call.state.viewport, (platform::Rect{10, 20, 5, 6}));
    EXPECT_EQ(platform::GetViewport(), (platform::Rect{0, 0, 800, 600}));
}

TEST_F(ImageDrawing, ClipToViewportDrawsOnlyThePartInsideWithoutANewImage) {
    // A 10 x 8 image; the clip rectangle is (100, 100, 20, 20).
    const struct {
        const char* what;
        float x, y;
        bool drawn;
        // At (97, 96) the image starts 3 left of and 4 above the clip rectangle, so those columns
        // and rows are skipped and 7 x 4 remain. At (115, 115) only 5 columns and 5 rows fit
        // before 120.
        platform::Rect source;
        // The clipped corner plus the offset: 97 is moved in to 100, and dx = 1 makes it 101.
        float atX, atY; // with dx = 1, dy = 2
    } cases[] = {
        {"inside", 105, 106, true, {0, 0, 10, 8}, 106, 108},
        {"over the left and top edges", 97, 96, true, {3, 4, 7, 4}, 101, 102},
        {"over the right and bottom edges", 115, 115, true, {0, 0, 5, 5}, 116, 117},
        {"left of it", 80, 105, false, {}, 0, 0},
        {"below it", 105, 120, false, {}, 0, 0},
    };
    const std::shared_ptr<Image> image = NumberedImage(10, 8);
    for (const auto& c : cases) {
        // Drops the previous case's call, since the count below must be 0 or 1 for this case
        // alone.
        recorder->Clear();
        ccClipImageToViewport(image.get(), c.x, c.y, 100, 100, 20, 20, 1, 2);
        ASSERT_EQ(recorder->Calls().size(), c.drawn ? 1u : 0u) << c.what;
        if (c.drawn) {
            const platform::DrawCall& call = recorder->Calls()[0];
            EXPECT_EQ(call.op, platform::DrawOp::ImageRect) << c.what;
            EXPECT_EQ(call.image, image.get()) << c.what;
            EXPECT_EQ(call.source, c.source) << c.what;
            EXPECT_EQ(call.handle, (platform::Point{0, 0})) << c.what;
            EXPECT_EQ(call.x, c.atX) << c.what;
            EXPECT_EQ(call.y, c.atY) << c.what;
        }
    }
}

TEST(ImageRectCollide, HitsOnlySolidPixelsOfThePlacedFrame) {
    platform::ResetDrawState();
    // 4 x 4, the left half transparent, drawn with its handle at its centre.
    Pixmap picture(4, 4);
    for (int y = 0; y < 4; ++y) {
        picture.WritePixel(2, y, Argb(255, 9, 9, 9));
        picture.WritePixel(3, y, Argb(255, 9, 9, 9));
    }
    const std::shared_ptr<Image> image = Image::Create(picture, 1, 0);
    // The handle becomes (2, 2), so a frame placed at (50, 50) covers 48 to 51 both ways, and its
    // solid half is columns 50 and 51.
    image->MidHandle(true);
    const struct {
        const char* what;
        // The rectangle at 51 with width 2 reaches solid column 51. The one at 48 with width 2
        // covers only columns 48 and 49, which are transparent, so overlapping the frame is not
        // enough for a hit.
        float rx, ry, rw, rh;
        int hit;
    } cases[] = {
        {"over the solid half", 51, 49, 2, 2, 1},
        {"over the transparent half only", 48, 48, 2, 4, 0},
        {"covering the whole frame", 0, 0, 100, 100, 1},
        {"beside the frame", 60, 48, 5, 5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ccImageRectCollide(image, 50, 50, 0, c.rx, c.ry, c.rw, c.rh), c.hit) << c.what;
    }
    EXPECT_EQ(ccImageRectCollide(image, 50, 50, 1, 0, 0, 100, 100), 0) << "a missing frame";
    EXPECT_EQ(ccImageRectCollide(nullptr, 50, 50, 0, 0, 0, 100, 100), 0);
    // Each test starts from empty layers: the earlier frame at (50, 50) is forgotten.
    EXPECT_EQ(ccImageRectCollide(image, 300, 300, 0, 51, 49, 2, 2), 0);
    platform::ResetCollisions();
}

// The screenshot names a clock reading between `before` and `after` may give.
std::vector<std::string> ScreenShotNames(const TDateTime& before, const TDateTime& after) {
    std::vector<std::string> names;
    // The bound is inclusive: equal times give one name, and a clock that ticks once during the
    // shot gives two.
    for (int second = 0; second <= TDateTime::Diff("S", before, after); ++second) {
        names.push_back(
            TDateTime::Get_String(*TDateTime::Add("S", second, before), "YYYY-MM-DD HHNNSS screenshot.png"));
    }
    return names;
}

// Directory order is unspecified, so callers have to search the result and not rely on positions.
std::vector<std::string> FolderNames(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(ScreenShot, WritesADatedPngOfTheLogicalScreenIntoTheFolderOrTheCurrentOne) {
    TempFolder folder;
    std::filesystem::create_directories(folder.Path("shots"));
    const std::filesystem::path previous = std::filesystem::current_path();
    // An empty target means the current folder, so the second pass writes into the temporary root.
    std::filesystem::current_path(folder.Root());
    for (const std::string& target : {folder.Path("shots/"), std::string()}) {
        TDateTime before;
        before.Set_DateTimeCurrent();
        ccScreenShot(target);
        TDateTime after;
        after.Set_DateTimeCurrent();
        // The listing does not go into subfolders, so the first pass's picture in shots/ cannot
        // stand in for the second one.
        const std::vector<std::string> written = FolderNames(target.empty() ? folder.Root() : target);
        const std::vector<std::string> expected = ScreenShotNames(before, after);
        const auto shot =
            std::find_first_of(written.begin(), written.end(), expected.begin(), expected.end());
        ASSERT_NE(shot, written.end()) << "no screenshot in " << target;
        const std::string bytes = folder.Read(target.empty() ? *shot : "shots/" + *shot);
        const std::optional<Pixmap> picture =
            platform::DecodePixmap({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), 800);
        EXPECT_EQ(picture->Height(), 600);
        EXPECT_FALSE(picture->HasAlpha());
    }
    // Leaves the temporary folder before `folder` goes out of scope.
    std::filesystem::current_path(previous);
}

TEST(ScreenShot, NameFollowsTheDateTemplate) {
    TDateTime date;
    date.Set_DateTimeSerial(2026, 2, 3, 17, 5, 9);
    EXPECT_EQ(ScreenShotNames(date, date), std::vector<std::string>{"2026-02-03 170509 screenshot.png"});
}

// Little-endian fields of a written BMP.
int Field(const std::vector<std::uint8_t>& bytes, const std::size_t offset, const int size) {
    int value = 0;
    // Starts at the highest byte, so 78 0 0 0 reads as 78. A four-byte field fits an int only
    // while its top byte is below 128.
    for (int i = size - 1; i >= 0; --i) {
        value = value * 256 + bytes[offset + std::size_t(i)];
    }
    return value;
}

TEST(WriteBmp, WritesA24BitFileWithPaddedRowsBottomUp) {
    Pixmap pixmap(3, 2);
    // Alpha 0 does not blank this pixel: the file has no alpha, and its colours are expected among
    // the rows below.
    pixmap.WritePixel(0, 0, Argb(0, 10, 20, 30));
    pixmap.WritePixel(2, 1, Argb(255, 40, 50, 60));
    platform::MemoryStream stream;
    ccWriteBMP(stream, pixmap);
    const std::vector<std::uint8_t>& bytes = stream.Bytes();
    // Each row has 3 * 3 = 9 bytes of colour, padded to 12. Two rows make 24, and the header
    // before them takes 54.
    ASSERT_EQ(bytes.size(), 78u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    const struct {
        std::size_t offset;
        int size;
        int value;
    } fields[] = {{2, 4, 78},  {6, 4, 0},  {10, 4, 54}, {14, 4, 40},   {18, 4, 3},    {22, 4, 2}, {26, 2, 1},
                  {28, 2, 24}, {30, 4, 0}, {34, 4, 24}, {38, 4, 2834}, {42, 4, 2834}, {46, 4, 0}, {50, 4, 0}};
    for (const auto& f : fields) {
        EXPECT_EQ(Field(bytes, f.offset, f.size), f.value) << "offset " << f.offset;
    }
    const std::vector<std::uint8_t> rows(bytes.begin() + 54, bytes.end());
    // The bottom row comes first and each pixel is stored blue, green, red, so (2, 1) appears as
    // 60 50 40 followed by three padding bytes.
    const std::vector<std::uint8_t> expected{0,  0,  0,  0, 0, 0, 60, 50, 40, 0, 0, 0,
                                             30, 20, 10, 0, 0, 0, 0,  0,  0,  0, 0, 0};
    EXPECT_EQ(rows, expected);
}

TEST(SaveImage, WritesFrameZeroAsBmpAndSkipsWhatCannotBeWritten) {
    TempFolder folder;
    const std::shared_ptr<Image> image = NumberedImage(3, 2, 2);
    ccSaveImage(image.get(), folder.Path("out.bmp"));
    // The expected file is written from frame 0 alone; a save of the whole two-frame strip would
    // be wider and differ.
    platform::MemoryStream expected;
    ccWriteBMP(expected, image->FramePixmap(0));
    EXPECT_EQ(folder.Read("out.bmp"), AsText(expected.Bytes()));

    EXPECT_EQ(ccSaveImage(image.get(), folder.Path("no/such/folder/out.bmp")), 0);
    EXPECT_EQ(ccSaveImage(nullptr, folder.Path("none.bmp")), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.Path("none.bmp")));
}

TEST(ConvertJpgToBmp, SavesTheDecodedPictureAndSkipsAMissingSource) {
    TempFolder folder;
    folder.Write("Photo.JPG",
                 {reinterpret_cast<const char*>(samples::kRedBlueJpeg), sizeof samples::kRedBlueJpeg});
    ccConvertJPGToBMP(folder.Path("Photo.JPG"), folder.Path("photo.bmp"));
    const std::string bmp = folder.Read("photo.bmp");
    // The picture is 16 x 8: a row takes 16 * 3 = 48 bytes, already a multiple of four, so there
    // is no padding.
    ASSERT_EQ(bmp.size(), 54u + 48u * 8u);
    // Byte 2 of a pixel is red. JPEG is lossy, so a threshold is used instead of an exact value.
    EXPECT_GT(std::uint8_t(bmp[54 + 2]), 200) << "red in the left half";
    EXPECT_GT(std::uint8_t(bmp[54 + 15 * 3]), 200) << "blue in the right half";

    // A source that cannot be read must not leave an empty target behind.
    ccConvertJPGToBMP(folder.Path("missing.jpg"), folder.Path("missing.bmp"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path("missing.bmp")));
}

} // namespace
