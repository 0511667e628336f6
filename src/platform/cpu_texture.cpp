#include "platform/cpu_texture.hpp"

#include "platform/cpu_backend.hpp"
#include "platform/image.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace platform {

namespace {

std::uint32_t Premultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 255)
        return argb;
    const auto scale = [&](int shift) { return (((argb >> shift) & 255u) * alpha + 127u) / 255u << shift; };
    return (alpha << 24) | scale(16) | scale(8) | scale(0);
}

std::uint32_t Straight(std::uint32_t premultiplied) {
    const std::uint32_t alpha = premultiplied >> 24;
    if (alpha == 255 || alpha == 0)
        return premultiplied | 0xFF000000u;
    const auto scale = [&](int shift) {
        return std::min((((premultiplied >> shift) & 255u) * 255u + alpha / 2) / alpha, 255u) << shift;
    };
    return 0xFF000000u | scale(16) | scale(8) | scale(0);
}

PixmanImage NewImage(pixman_format_code_t format, int width, int height) {
    PixmanImage image(pixman_image_create_bits(format, width, height, nullptr, width * 4));
    if (!image)
        throw std::bad_alloc();
    pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
    return image;
}

std::uint32_t* Pixels(pixman_image_t* image) {
    return pixman_image_get_data(image);
}

std::size_t Count(int width, int height) {
    return std::size_t(width) * std::size_t(height);
}

// Whether every pixel on the edge of a picture of width x height pixels, a row after another, is clear.
bool EdgesClear(const std::uint32_t* pixels, int width, int height) {
    const auto clear = [&](int x, int y) {
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] >> 24 == 0;
    };
    for (int x = 0; x < width; ++x)
        if (!clear(x, 0) || !clear(x, height - 1))
            return false;
    for (int y = 0; y < height; ++y)
        if (!clear(0, y) || !clear(width - 1, y))
            return false;
    return width > 0 && height > 0;
}

// Rows a box of a picture's ink spans: few boxes, yet the clear rows above and below a logo's letters
// left out.
constexpr int kInkRows = 16;

// Whether the row holds a texel that is not clear, and where the first and last lie.
bool RowInk(const std::uint32_t* row, int width, int& first, int& last) {
    const auto inked = [](std::uint32_t p) { return p >> 24 != 0; };
    const std::uint32_t* const from = std::find_if(row, row + width, inked);
    if (from == row + width)
        return false;
    const auto to =
        std::find_if(std::make_reverse_iterator(row + width), std::make_reverse_iterator(from), inked);
    first = std::min(first, int(from - row));
    last = std::max(last, int(to.base() - row) - 1);
    return true;
}

// Boxes over bands of rows that hold every texel not clear, each a texel wider and a row taller on every
// side, so that a texel filtered a little off its pixel still lands inside.
std::vector<PixelBox> InkBoxes(const std::uint32_t* pixels, int width, int height) {
    std::vector<PixelBox> ink;
    for (int top = 0; top < height; top += kInkRows) {
        const int bottom = std::min(top + kInkRows, height);
        int first = width, last = -1;
        bool any = false;
        for (int y = std::max(top - 1, 0); y < std::min(bottom + 1, height); ++y)
            any = RowInk(pixels + std::size_t(y) * std::size_t(width), width, first, last) || any;
        if (!any)
            continue;
        const PixelBox band{first - 1, top == 0 ? -1 : top, last + 2, bottom == height ? height + 1 : bottom};
        // Bands alike side by side make one box, as the whole of an opaque picture.
        if (!ink.empty() && ink.back().bottom == band.top && ink.back().left == band.left &&
            ink.back().right == band.right)
            ink.back().bottom = band.bottom;
        else
            ink.push_back(band);
    }
    return ink;
}

} // namespace

CpuTexture::CpuTexture(std::weak_ptr<CpuTextureOwner> owner, unsigned id, const Pixmap& pixels, int flags)
    : owner_(std::move(owner)), id_(id), filtered_((flags & kImageFiltered) != 0) {
    Store(pixels);
}

CpuTexture::~CpuTexture() {
    if (const std::shared_ptr<CpuTextureOwner> owner = owner_.lock())
        owner->backend.ReleaseTexture(*this);
}

void CpuTexture::Store(const Pixmap& pixels) {
    width_ = std::max(pixels.Width(), 1);
    height_ = std::max(pixels.Height(), 1);
    const std::size_t count = Count(pixels.Width(), pixels.Height());
    const std::uint32_t* source = pixels.Data();
    const bool opaque = std::all_of(source, source + count, [](std::uint32_t p) { return p >> 24 == 255; });
    // An opaque picture is its own opaque copy, and the compositing library takes the fast paths of
    // pictures without alpha for it.
    clearEdges_ = !opaque && EdgesClear(source, pixels.Width(), pixels.Height());
    ink_ = InkBoxes(source, pixels.Width(), pixels.Height());
    blended_ = NewImage(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, width_, height_);
    std::transform(source, source + count, Pixels(blended_.get()), Premultiplied);
    opaque_.reset();
    thresholded_.reset();
}

pixman_image_t* CpuTexture::Opaque() {
    if (pixman_image_get_format(blended_.get()) == PIXMAN_x8r8g8b8)
        return blended_.get();
    if (!opaque_) {
        opaque_ = NewImage(PIXMAN_x8r8g8b8, width_, height_);
        const std::uint32_t* source = Pixels(blended_.get());
        std::transform(source, source + Count(width_, height_), Pixels(opaque_.get()), Straight);
    }
    return opaque_.get();
}

pixman_image_t* CpuTexture::Thresholded() {
    if (!thresholded_) {
        thresholded_ = NewImage(PIXMAN_a8r8g8b8, width_, height_);
        const std::uint32_t* source = Pixels(blended_.get());
        std::transform(source, source + Count(width_, height_), Pixels(thresholded_.get()),
                       [](std::uint32_t p) { return p >> 24 >= 128 ? Straight(p) : 0u; });
    }
    return thresholded_.get();
}

} // namespace platform
