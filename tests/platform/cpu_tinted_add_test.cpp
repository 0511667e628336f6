/*
 * Compares AddTurned and AddShifted, which add a tinted picture onto a target, with pixman's own
 * ADD compositing of the same picture. Each round makes a random picture and one background held
 * twice, draws on one copy with the function tested and on the other through LibraryAdd, then
 * wants the colours equal in every pixel. The functions return true when they have drawn and false
 * when they leave the drawing to the library, so further tests hand them forms they must decline.
 * Fixed seeds make a failing round come back on the next run.
 */
#include "platform/cpu_tinted_add.hpp"
#include "platform/pixel_set.hpp"
#include "platform/pixman_image.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace platform {
namespace {

constexpr int kTargetSize = 96;

PixmanImage Bits(pixman_format_code_t format, int width, int height) {
    // With no memory given pixman allocates the pixels and clears them. The stride of four bytes a
    // pixel leaves no padding, which lets the code here index by y * width + x.
    return PixmanImage(pixman_image_create_bits(format, width, height, nullptr, width * 4));
}

// A premultiplied picture whose edge pixels are clear, as the pointer's sparkle is.
PixmanImage Sprite(std::minstd_rand& random, int width, int height) {
    PixmanImage sprite = Bits(PIXMAN_a8r8g8b8, width, height);
    std::uint32_t* pixels = pixman_image_get_data(sprite.get());
    for (int y = 1; y + 1 < height; ++y)
        for (int x = 1; x + 1 < width; ++x) {
            const std::uint32_t alpha = random() % 256;
            // Premultiplied colour may not exceed its alpha: an alpha of 100 allows channels from
            // 0 to 100, and a clear pixel has none.
            const auto channel = [&] { return alpha == 0 ? 0u : std::uint32_t(random() % (alpha + 1)); };
            pixels[y * width + x] = alpha << 24 | channel() << 16 | channel() << 8 | channel();
        }
    // Samples beyond the picture repeat its edge pixels, and as those are clear, nothing is added
    // outside the sprite.
    pixman_image_set_repeat(sprite.get(), PIXMAN_REPEAT_PAD);
    return sprite;
}

PixmanImage Background(std::minstd_rand& random) {
    PixmanImage target = Bits(PIXMAN_x8r8g8b8, kTargetSize, kTargetSize);
    std::uint32_t* pixels = pixman_image_get_data(target.get());
    for (int i = 0; i < kTargetSize * kTargetSize; ++i)
        pixels[i] = 0xFF000000u | std::uint32_t(random() % 0x1000000u);
    return target;
}

// Turned by an angle and scaled about the sprite's centre, placed at a point: from the target's pixels,
// counted from the box's top-left one, into the sprite.
pixman_transform_t Mapping(double angle, double scale, double x, double y, int width, int height,
                           const PixelBox& box) {
    pixman_f_transform mapping;
    // Each step is applied after the ones before it, so the order matters: first to the sprite's
    // centre as origin, then the turn and scale undone, last to the sprite's own pixels. With the
    // box at 10, 10 and the centre at 20, 20, box pixel 10, 10 becomes 0, 0 and, in a 16 by 16
    // sprite, ends at 8, 8.
    pixman_f_transform_init_translate(&mapping, box.left - x, box.top - y);
    // The negative angle and, below, the inverse scale are there because the mapping runs
    // backwards, from target to sprite.
    pixman_f_transform_rotate(&mapping, nullptr, std::cos(-angle), std::sin(-angle));
    pixman_f_transform_scale(&mapping, nullptr, 1.0 / scale, 1.0 / scale);
    pixman_f_transform_translate(&mapping, nullptr, width / 2.0, height / 2.0);
    pixman_transform_t fixed;
    pixman_transform_from_pixman_f_transform(&fixed, &mapping);
    return fixed;
}

// One background twice: for the drawing tested, and for the library's drawing of the same.
class Targets {
public:
    explicit Targets(std::minstd_rand& random)
        : ours_(Background(random)), library_(Bits(PIXMAN_x8r8g8b8, kTargetSize, kTargetSize)),
          before_(pixman_image_get_data(ours_.get()), pixman_image_get_data(ours_.get()) + kPixels) {
        // The members are initialised in the order they are declared, so before_ already holds the
        // background taken from ours_ when it is copied here.
        std::copy(before_.begin(), before_.end(), pixman_image_get_data(library_.get()));
    }

    pixman_image_t* Ours() const { return ours_.get(); }
    pixman_image_t* Library() const { return library_.get(); }
    // How many of the tested drawing's pixels changed; a failure at the first pixel unlike the library's.
    int Changed(int round) const {
        const std::uint32_t* ours = pixman_image_get_data(ours_.get());
        const std::uint32_t* library = pixman_image_get_data(library_.get());
        int changed = 0;
        for (int i = 0; i < kPixels; ++i) {
            // The top byte of an x8r8g8b8 pixel carries no colour, so it is left out of the
            // comparison.
            if ((ours[i] & 0xFFFFFFu) != (library[i] & 0xFFFFFFu)) {
                ADD_FAILURE() << "round " << round << ", pixel " << i % kTargetSize << ", " << i / kTargetSize
                              << ": " << std::hex << ours[i] << " where the library has " << library[i];
                // Stopping at the first difference keeps one fault from filling the log with
                // thousands of pixels.
                return changed;
            }
            changed += ours[i] != before_[std::size_t(i)] ? 1 : 0;
        }
        return changed;
    }

private:
    static constexpr int kPixels = kTargetSize * kTargetSize;

    PixmanImage ours_;
    PixmanImage library_;
    std::vector<std::uint32_t> before_;
};

// The compositing library's own drawing of the same, through a solid mask as the canvas makes it: through
// the mapping where there is one, else from the picture's pixel at `from`.
void LibraryAdd(pixman_image_t* target, const std::vector<PixelBox>& clip, const PixelBox& box,
                pixman_image_t* sprite, const pixman_transform_t* mapping, const pixman_color_t& tint,
                int fromX = 0, int fromY = 0) {
    const bool grey = tint.red == tint.green && tint.green == tint.blue;
    // A grey tint becomes a plain alpha mask, its red value standing in all four channels and its
    // own alpha ignored: 0x8080 with alpha 0xC0C0 scales by 128/255, not 192/255.
    const pixman_color_t colour = grey ? pixman_color_t{tint.red, tint.red, tint.red, tint.red} : tint;
    const PixmanImage mask(pixman_image_create_solid_fill(&colour));
    // With component alpha each colour channel is scaled by its own mask channel; without it the
    // mask's alpha scales them all.
    pixman_image_set_component_alpha(mask.get(), !grey);
    pixman_image_set_transform(sprite, mapping);
    pixman_image_set_filter(sprite, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // The clip is in the target's pixels, while the source position passed below counts from the
    // box's corner, as Mapping expects.
    pixman_image_set_clip_region32(target, PixelSet(clip).Region());
    pixman_image_composite32(PIXMAN_OP_ADD, sprite, mask.get(), target, fromX, fromY, 0, 0, box.left, box.top,
                             box.Width(), box.Height());
    // The clip and mapping are taken off again, since both stay with the pictures and would alter
    // later drawing.
    pixman_image_set_clip_region32(target, nullptr);
    pixman_image_set_transform(sprite, nullptr);
}

// Sparkles of every size the trail gives and beyond, turned every way, at points between pixels, in every
// kind of tint, cut by two boxes and the target's edge: the same pixels as the library's.
TEST(CpuTurnedAdd, AddsWhatTheCompositingLibraryAddsPixelForPixel) {
    std::minstd_rand random(7);
    const std::vector<pixman_color_t> tints = {{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
                                               {0x8080, 0x8080, 0x8080, 0xC0C0},
                                               {0xFFFF, 0x6464, 0xC8C8, 0xFFFF},
                                               {0x1E1E, 0xB4B4, 0x0000, 0x7F7F}};
    // The two boxes meet at row 40 but differ in width, so a sprite lying across that row is cut
    // differently above and below it.
    const std::vector<PixelBox> clip = {{0, 0, 50, 40}, {10, 40, 96, 96}};
    int changed = 0;
    for (int round = 0; round < 200; ++round) {
        const int width = 8 + int(random() % 40), height = 8 + int(random() % 40);
        const PixmanImage sprite = Sprite(random, width, height);
        const double angle = double(random() % 3600) / 10.0 * M_PI / 180.0;
        const double scale = 0.2 + double(random() % 200) / 100.0;
        const double x = double(random() % 11000) / 100.0 - 5.0, y = double(random() % 11000) / 100.0 - 5.0;
        // Half the scaled diagonal holds the sprite whichever way it is turned, and one pixel more
        // leaves room for the filter's soft edge.
        const double reach = std::hypot(width, height) * scale / 2.0 + 1.0;
        const PixelBox box{int(std::floor(x - reach)), int(std::floor(y - reach)), int(std::ceil(x + reach)),
                           int(std::ceil(y + reach))};
        const pixman_transform_t mapping = Mapping(angle, scale, x, y, width, height, box);
        const pixman_color_t& tint = tints[std::size_t(round) % tints.size()];

        const Targets targets(random);
        // The answer must be true as well: a drawing declined would leave the background as it
        // was.
        ASSERT_TRUE(AddTurned(targets.Ours(), clip, box, sprite.get(), mapping, tint));
        LibraryAdd(targets.Library(), clip, box, sprite.get(), &mapping, tint);
        changed += targets.Changed(round);
        // Changed reports a difference without ending the test, so this stops it at the first
        // failing round.
        ASSERT_FALSE(HasFailure());
    }
    // Two targets left untouched would also be equal; the count proves that pixels really changed,
    // on average over 100 a round.
    EXPECT_GT(changed, 20000) << "the sparkles were drawn";
}

TEST(CpuTurnedAdd, LeavesToTheLibraryAMappingThatIsNotAffineAndPicturesOfOtherForms) {
    std::minstd_rand random(3);
    const PixmanImage sprite = Sprite(random, 16, 16);
    const PixmanImage target = Background(random);
    const std::vector<PixelBox> clip = {{0, 0, kTargetSize, kTargetSize}};
    const PixelBox box{10, 10, 30, 30};
    const pixman_color_t white{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    pixman_transform_t projective = Mapping(0.3, 1.0, 20, 20, 16, 16, box);
    // An affine mapping has 0, 0, 1 as its bottom row. This entry makes the divisor grow with x,
    // from 1 at x = 0 to 1.25 at x = 16.
    projective.matrix[2][0] = pixman_fixed_1 / 64;
    EXPECT_FALSE(AddTurned(target.get(), clip, box, sprite.get(), projective, white));
    const pixman_transform_t mapping = Mapping(0.3, 1.0, 20, 20, 16, 16, box);
    // The sprite's format has no alpha channel here, and further down it is the target's format
    // that has one.
    const PixmanImage opaqueSprite = Bits(PIXMAN_x8r8g8b8, 16, 16);
    EXPECT_FALSE(AddTurned(target.get(), clip, box, opaqueSprite.get(), mapping, white));
    const PixmanImage alphaTarget = Bits(PIXMAN_a8r8g8b8, 16, 16);
    EXPECT_FALSE(AddTurned(alphaTarget.get(), clip, box, sprite.get(), mapping, white));
}

// Pictures with clear patches, moved by whole pixels, in every kind of tint, cut by two boxes and the
// target's edge: the same pixels as the library's.
TEST(CpuShiftedAdd, AddsWhatTheCompositingLibraryAddsPixelForPixel) {
    std::minstd_rand random(11);
    const std::vector<pixman_color_t> tints = {{0x8080, 0x8080, 0x8080, 0xC0C0},
                                               {0x0101, 0x0101, 0x0101, 0x0101},
                                               {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF},
                                               {0xFFFF, 0x6464, 0xC8C8, 0xFFFF}};
    const std::vector<PixelBox> clip = {{0, 0, 50, 40}, {10, 40, 96, 96}};
    int changed = 0;
    for (int round = 0; round < 100; ++round) {
        const int width = 1 + int(random() % 60), height = 1 + int(random() % 60);
        const PixmanImage picture = Sprite(random, width + 2, height + 2);
        // The picture is two pixels larger each way than the box, so a start of 0 to 2 never reads
        // beyond it.
        const int fromX = int(random() % 3), fromY = int(random() % 3);
        // From -20 to 99, so boxes hang over the target's edges or miss it altogether.
        const int left = int(random() % 120) - 20, top = int(random() % 120) - 20;
        const PixelBox box{left, top, left + width, top + height};
        const pixman_color_t& tint = tints[std::size_t(round) % tints.size()];

        const Targets targets(random);
        ASSERT_TRUE(AddShifted(targets.Ours(), clip, box, picture.get(), fromX, fromY, tint));
        LibraryAdd(targets.Library(), clip, box, picture.get(), nullptr, tint, fromX, fromY);
        changed += targets.Changed(round);
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_GT(changed, 20000) << "the pictures were drawn";
}

TEST(CpuShiftedAdd, LeavesToTheLibraryPixelsBeyondThePictureAndPicturesOfOtherForms) {
    std::minstd_rand random(5);
    const PixmanImage picture = Sprite(random, 16, 16);
    const PixmanImage target = Background(random);
    const std::vector<PixelBox> clip = {{0, 0, kTargetSize, kTargetSize}};
    const pixman_color_t white{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
    // A box 16 wide read from column 1 needs columns 1 to 16, but the picture ends at 15; the next
    // call needs row -1.
    EXPECT_FALSE(AddShifted(target.get(), clip, {10, 10, 26, 26}, picture.get(), 1, 0, white));
    EXPECT_FALSE(AddShifted(target.get(), clip, {10, 10, 26, 26}, picture.get(), 0, -1, white));
    const PixmanImage opaquePicture = Bits(PIXMAN_x8r8g8b8, 16, 16);
    EXPECT_FALSE(AddShifted(target.get(), clip, {10, 10, 26, 26}, opaquePicture.get(), 0, 0, white));
    const PixmanImage alphaTarget = Bits(PIXMAN_a8r8g8b8, 16, 16);
    EXPECT_FALSE(AddShifted(alphaTarget.get(), clip, {0, 0, 16, 16}, picture.get(), 0, 0, white));
}

} // namespace
} // namespace platform
