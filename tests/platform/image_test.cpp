/*
 * Checks how an image is cut from a picture into frames, masked, given a handle and uploaded as
 * textures, and when its pixels may be dropped and decoded again. Many cases start from a numbered
 * strip whose blue values tell which source pixel ended up where. The drawing cases pass in a
 * counting backend that records creations, updates and the first pixel of the latest upload. Mask
 * colour and handle switch are global state read when an image is made, so the fixture resets them
 * around each test. A pixel write reaches the backend after LockPixmap, UnlockPixmap and then
 * another FrameTexture.
 */
#include "platform/image.hpp"

#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/headless_backend.hpp"
#include "platform/image_file.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace platform;

// Several tests expect this colour to be masked without calling SetMaskColor, so it has to equal
// the mask colour that ResetDrawState leaves in force.
constexpr std::uint32_t kMask = Argb(255, 250, 95, 225);
constexpr std::uint32_t kRed = Argb(255, 255, 0, 0);

// A strip whose pixel (x, y) holds x + 16 * y in blue, so every cut can be traced to its source.
Pixmap NumberedStrip(int width, int height, bool hasAlpha = true) {
    // Numbers are unique only up to 16 pixels of width, since x = 16 would equal x = 0 one row
    // down. The 6 x 4 strip ends at 5 + 16 * 3 = 53, well within the eight bits of blue.
    Pixmap strip(width, height);
    strip.SetHasAlpha(hasAlpha);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            strip.WritePixel(x, y, Argb(255, 0, 0, x + 16 * y));
    return strip;
}

class ImageTest : public ::testing::Test {
protected:
    // The reset runs on both sides of a test, so a changed mask colour or handle switch neither
    // arrives from an earlier test nor leaks into other fixtures of the same program.
    void SetUp() override { ResetDrawState(); }
    void TearDown() override { ResetDrawState(); }
};

TEST_F(ImageTest, CutsAStripIntoEqualFramesLeftToRight) {
    const auto image = Image::Create(NumberedStrip(12, 2), 3);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Frames(), 3);
    EXPECT_EQ(image->Width(), 4);
    EXPECT_EQ(image->Height(), 2);
    EXPECT_EQ(BlueOf(image->FramePixmap(0).ReadPixel(0, 0)), 0);
    // Frame 2 starts at x = 2 * 4 = 8, so its pixel (1, 1) is strip pixel (9, 1), numbered 25.
    EXPECT_EQ(BlueOf(image->FramePixmap(2).ReadPixel(1, 1)), 8 + 1 + 16);
}

TEST_F(ImageTest, RefusesStripsThatDoNotDivideIntoFrames) {
    // Ten columns leave a remainder over three frames, zero frames have no width, and an empty
    // pixmap has nothing to cut. Each gives null, not an exception.
    EXPECT_EQ(Image::Create(NumberedStrip(10, 2), 3), nullptr);
    EXPECT_EQ(Image::Create(NumberedStrip(10, 2), 0), nullptr);
    EXPECT_EQ(Image::Create(Pixmap(), 1), nullptr);
}

TEST_F(ImageTest, CutsCellsRowByRowFromTheFirstCell) {
    // 3 x 2 cells of 2 x 2: cell 4 is the middle of the second row.
    const auto image = Image::CreateCells(NumberedStrip(6, 4), 2, 2, 2, 3);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Frames(), 3);
    EXPECT_EQ(BlueOf(image->FramePixmap(0).ReadPixel(0, 0)), 4);          // cell 2 at (4, 0)
    EXPECT_EQ(BlueOf(image->FramePixmap(1).ReadPixel(1, 1)), 1 + 16 * 3); // cell 3 at (0, 2)
    EXPECT_EQ(BlueOf(image->FramePixmap(2).ReadPixel(0, 0)), 2 + 16 * 2); // cell 4 at (2, 2)
    // Three frames from cell 4 would need cells 4, 5 and 6, but numbering starts at 0 and ends at
    // 5.
    EXPECT_EQ(Image::CreateCells(NumberedStrip(6, 4), 2, 2, 4, 3), nullptr) << "only 6 cells";
}

TEST_F(ImageTest, HandleIsTopLeftOrCentreByTheAutomaticSwitchAtCreation) {
    const auto plain = Image::Create(NumberedStrip(10, 5), 2);
    EXPECT_EQ(plain->HandleX(), 0.0f);
    EXPECT_EQ(plain->HandleY(), 0.0f);
    SetAutoMidHandle(true);
    const auto centred = Image::Create(NumberedStrip(10, 5), 2);
    // Frames are 5 x 5, so the centre is 5 / 2 = 2.5; the handle is not rounded to a whole pixel.
    EXPECT_EQ(centred->HandleX(), 2.5f);
    EXPECT_EQ(centred->HandleY(), 2.5f);
    SetAutoMidHandle(false);
    EXPECT_EQ(centred->HandleX(), 2.5f) << "the switch acts only on images made while it is on";
    centred->MidHandle(false);
    EXPECT_EQ(centred->HandleX(), 0.0f);
    // A handle may lie outside the frame: -2 is above the top edge and is kept as given.
    centred->SetHandle(1.5f, -2.0f);
    EXPECT_EQ(centred->HandleX(), 1.5f);
    EXPECT_EQ(centred->HandleY(), -2.0f);
}

TEST_F(ImageTest, DefaultFlagsAreMaskedAndFiltered) {
    // -1 asks for the default flags, while 0 is a real value that means no flags at all.
    EXPECT_EQ(Image::Create(NumberedStrip(2, 2), 1, -1)->Flags(), kImageMasked | kImageFiltered);
    EXPECT_EQ(Image::Create(NumberedStrip(2, 2), 1, 0)->Flags(), 0);
}

TEST_F(ImageTest, MaskColourBecomesTransparentOnlyInMaskedPicturesWithoutAlpha) {
    // Masking needs both the masked flag and a picture without alpha. The last row has the default
    // flags, which include masking, yet its mask-coloured pixel stays at 255.
    const struct {
        bool hasAlpha;
        int flags;
        bool transparent;
    } cases[] = {
        {false, -1, true}, {false, kImageMasked, true}, {false, kImageFiltered, false}, {true, -1, false}};
    for (const auto& c : cases) {
        Pixmap picture(2, 1, kMask);
        picture.WritePixel(1, 0, kRed & 0xFFFFFFu); // a loader may leave the alpha of opaque pictures at 0
        picture.SetHasAlpha(c.hasAlpha);
        const auto image = Image::Create(picture, 1, c.flags);
        const std::uint32_t masked = image->FramePixmap(0).ReadPixel(0, 0);
        EXPECT_EQ(AlphaOf(masked), c.transparent ? 0 : 255) << c.hasAlpha << " " << c.flags;
        // This pixel went in with alpha 0, so equality with kRed shows that alpha is filled in to
        // 255, even in the row where masking is off.
        if (!c.hasAlpha) {
            EXPECT_EQ(image->FramePixmap(0).ReadPixel(1, 0), kRed) << "opaque without alpha of its own";
        }
    }
}

TEST_F(ImageTest, MaskColourIsTheOneInForceWhenTheImageIsMade) {
    SetMaskColor(255, 0, 0);
    Pixmap picture(2, 1, kMask);
    picture.WritePixel(1, 0, kRed);
    picture.SetHasAlpha(false);
    const auto image = Image::Create(picture);
    // Switching back before the checks shows that the image keeps its own mask colour: the pixel
    // matching today's colour stays opaque and the red one is cleared.
    SetMaskColor(250, 95, 225);
    EXPECT_EQ(image->MaskColor(), (Rgb{255, 0, 0}));
    EXPECT_EQ(AlphaOf(image->FramePixmap(0).ReadPixel(0, 0)), 255);
    EXPECT_EQ(AlphaOf(image->FramePixmap(0).ReadPixel(1, 0)), 0);
}

TEST_F(ImageTest, AFramesPixmapMakesTheSameImageAgainWithoutASecondMasking) {
    Pixmap picture(2, 1, kMask);
    picture.WritePixel(1, 0, kRed);
    picture.SetHasAlpha(false);
    const auto image = Image::Create(picture);
    // The frame's pixmap has to count as a picture with alpha. Otherwise its cleared pixel would
    // be filled in as opaque again, as happens to pictures without alpha.
    const auto copy = Image::Create(image->FramePixmap(0));
    EXPECT_EQ(copy->FramePixmap(0).ReadPixel(0, 0), image->FramePixmap(0).ReadPixel(0, 0));
    EXPECT_EQ(AlphaOf(copy->FramePixmap(0).ReadPixel(0, 0)), 0);
}

TEST_F(ImageTest, PixelAccessToAMissingFrameIsAnError) {
    const auto image = Image::Create(NumberedStrip(4, 1), 2);
    // Frames count from 0, so index 2 is the first one past the end. FrameTexture differs here: it
    // answers a missing frame with null.
    EXPECT_THROW(image->LockPixmap(2), std::out_of_range);
    EXPECT_THROW(image->FramePixmap(-1), std::out_of_range);
}

// Counts what the drawing layer asks of textures.
class CountingBackend : public HeadlessBackend {
public:
    struct CountedTexture : Texture {};
    std::unique_ptr<Texture> CreateTexture(const Pixmap& pixels, int) override {
        ++created;
        lastPixel = pixels.ReadPixel(0, 0);
        return std::make_unique<CountedTexture>();
    }
    // Turning this off makes existing textures look lost, so FrameTexture has to create a new one
    // instead of reusing or updating the old.
    bool TextureUsable(const Texture&) const override { return usable; }
    void UpdateTexture(Texture&, const Pixmap& pixels, int) override {
        ++updated;
        lastPixel = pixels.ReadPixel(0, 0);
    }
    // Answering true lets an image made from a file drop a frame's pixels once they are uploaded.
    bool KeepsImagePixels() const override { return keepsPixels; }
    int created = 0;
    int updated = 0;
    // Set by creation and update alike; on a numbered strip it tells which frame was sent last.
    std::uint32_t lastPixel = 0;
    bool usable = true;
    bool keepsPixels = false;
};

// The numbered strip as a PNG file's bytes, opaque so that the mask applies.
EncodedPicture NumberedFile(int width, int height) {
    // The bytes are shared and constant, so an image can hold on to them and decode them again
    // after its pixels are gone.
    return std::make_shared<const std::vector<std::uint8_t>>(
        EncodePng(NumberedStrip(width, height, false), 1));
}

TEST_F(ImageTest, TexturesAreMadeOnceAndReuploadedAfterAnUnlock) {
    CountingBackend backend;
    const auto image = Image::Create(NumberedStrip(4, 1), 2);
    EXPECT_NE(image->FrameTexture(1, backend), nullptr);
    image->FrameTexture(1, backend);
    EXPECT_EQ(backend.created, 1);
    EXPECT_EQ(backend.updated, 0);
    image->LockPixmap(1).WritePixel(0, 0, kRed);
    image->UnlockPixmap(1);
    // The first draw after the unlock uploads the changed pixels, and the second finds nothing
    // new, so the update count stays at 1.
    image->FrameTexture(1, backend);
    image->FrameTexture(1, backend);
    EXPECT_EQ(backend.updated, 1);
    EXPECT_EQ(backend.lastPixel, kRed);
    EXPECT_EQ(image->FrameTexture(5, backend), nullptr);
}

TEST_F(ImageTest, HeadlessImagesKeepTheirPixmapsAndGrabsGiveOpaqueBlack) {
    // With a null backend, creating frames and grabbing must still work: the pixmap stays readable
    // and opaque black.
    SetDrawBackend(nullptr);
    const auto image = Image::CreateBlank(3, 2);
    CreateFrames(*image);
    GrabImage(*image, 10, 10);
    EXPECT_EQ(image->FramePixmap(0).ReadPixel(2, 1), Argb(255, 0, 0, 0));
    const Pixmap grab = GrabPixmap(0, 0, 800, 600);
    EXPECT_EQ(grab.Width(), 800);
    EXPECT_FALSE(grab.HasAlpha());
}

TEST_F(ImageTest, APictureFromAFileLetsItsPixelsGoOnlyToABackendThatKeepsACopy) {
    for (const bool keeps : {false, true}) {
        CountingBackend backend;
        backend.keepsPixels = keeps;
        // Both images show the same pixels, but only this one has encoded bytes to return to. Its
        // drawn frame may therefore go, and only when the backend keeps a copy.
        const auto fromFile = Image::CreateFromFile(NumberedFile(4, 1), 2);
        const auto fromPixels = Image::Create(NumberedStrip(4, 1), 2);
        fromFile->FrameTexture(1, backend);
        fromPixels->FrameTexture(1, backend);
        EXPECT_EQ(fromFile->HoldsPixels(1), !keeps) << keeps;
        EXPECT_TRUE(fromFile->HoldsPixels(0)) << "a frame not drawn yet";
        EXPECT_TRUE(fromPixels->HoldsPixels(1)) << "nothing to make the pixels again from";
        EXPECT_EQ(BlueOf(backend.lastPixel), 2);
    }
}

TEST_F(ImageTest, PixelsThatWentComeBackCutAndMaskedAsMadeAndThenStay) {
    // 3 x 2 cells of 2 x 2, cells 2 to 4; the mask colour of the picture's making holds, not today's.
    SetMaskColor(0, 0, 2 + 16 * 2);
    const auto image = Image::CreateCellsFromFile(NumberedFile(6, 4), 2, 2, 2, 3);
    // The mask was blue 34, the number of strip pixel (2, 2). If decoding again used the colour
    // set here, that pixel would come back opaque.
    SetMaskColor(250, 95, 225);
    CountingBackend backend;
    backend.keepsPixels = true;
    for (int frame = 0; frame < 3; ++frame)
        image->FrameTexture(frame, backend);
    // The pixels must really be gone at this point, or the reads below would not test decoding
    // them again.
    EXPECT_FALSE(image->HoldsPixels(0) || image->HoldsPixels(1) || image->HoldsPixels(2));

    EXPECT_EQ(BlueOf(image->FramePixmap(1).ReadPixel(1, 1)), 1 + 16 * 3); // cell 3 at (0, 2)
    EXPECT_EQ(image->FramePixmap(2).ReadPixel(0, 0), 0u) << "cell 4 at (2, 2) is the mask colour";
    EXPECT_EQ(BlueOf(image->FramePixmap(0).ReadPixel(0, 0)), 4); // cell 2 at (4, 0)
    // Reading frame 0 brought its pixels back, and this draw must not drop them a second time
    // although the backend would allow it.
    image->FrameTexture(0, backend);
    EXPECT_TRUE(image->HoldsPixels(0)) << "a picture that was read keeps its pixels";
}

TEST_F(ImageTest, ReleasedPixelsComeBackForANewTextureAWriteAndAGrab) {
    CountingBackend backend;
    backend.keepsPixels = true;
    const auto image = Image::CreateFromFile(NumberedFile(4, 2), 2);
    // Dropped before any texture exists, so the first draw below has to decode the file.
    image->ReleasePixels();
    EXPECT_FALSE(image->HoldsPixels(0));
    image->FrameTexture(1, backend);
    EXPECT_EQ(BlueOf(backend.lastPixel), 2) << "drawn first after the release";
    backend.usable = false; // the context that held the texture went
    image->FrameTexture(1, backend);
    // The lost texture is replaced, not updated. Its pixels had been dropped after the first
    // upload, so they are decoded again for the second and then dropped once more.
    EXPECT_EQ(backend.created, 2);
    EXPECT_EQ(BlueOf(backend.lastPixel), 2);
    EXPECT_FALSE(image->HoldsPixels(1));

    // The release took frame 0's pixels too, so the lock has to restore them before the write can
    // land.
    image->LockPixmap(0).WritePixel(0, 0, kRed);
    image->UnlockPixmap(0);
    EXPECT_EQ(BlueOf(image->FramePixmap(1).ReadPixel(1, 1)), 3 + 16) << "the other frame came back too";
    backend.usable = true;
    image->FrameTexture(0, backend);
    EXPECT_EQ(backend.lastPixel, kRed);
    // A written frame no longer matches the file, so dropping it would lose the red pixel.
    EXPECT_TRUE(image->HoldsPixels(0));

    const auto grabbed = Image::CreateFromFile(NumberedFile(2, 1));
    grabbed->ReleasePixels();
    // Replacing a whole frame counts as a write: the new pixels must win over those in the file,
    // also after a draw.
    grabbed->SetFramePixels(0, Pixmap(2, 1, kRed));
    grabbed->FrameTexture(0, backend);
    EXPECT_EQ(grabbed->FramePixmap(0).ReadPixel(1, 0), kRed);
}

TEST_F(ImageTest, PicturesFromFilesAreRefusedAsFromPixels) {
    EXPECT_EQ(Image::CreateFromFile(nullptr), nullptr);
    // Unreadable bytes are refused at creation, not at the first draw, so the data has to be
    // examined straight away.
    EXPECT_EQ(Image::CreateFromFile(std::make_shared<const std::vector<std::uint8_t>>(8, 0x89)), nullptr);
    EXPECT_EQ(Image::CreateFromFile(NumberedFile(10, 2), 3), nullptr);
    EXPECT_EQ(Image::CreateCellsFromFile(NumberedFile(6, 4), 2, 2, 4, 3), nullptr);
}

} // namespace
