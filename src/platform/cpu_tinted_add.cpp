#include "platform/cpu_tinted_add.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// The compositing library weighs the four pixels around a sampled point in steps of 1/128.
constexpr int kWeightBits = 7;
constexpr std::uint32_t kWeightRange = 1u << kWeightBits;

// The four pixels around a sampled point, with how far the point lies from the first towards the others,
// in steps of the library's weights.
struct Around {
    std::uint32_t topLeft, topRight, bottomLeft, bottomRight;
    std::uint32_t across, down;
};

// The picture's pixels; beyond its edges what lies on them, as the library repeats its edges.
class Samples {
public:
    explicit Samples(pixman_image_t* picture)
        : pixels_(pixman_image_get_data(picture)), stride_(pixman_image_get_stride(picture) / 4),
          width_(pixman_image_get_width(picture)), height_(pixman_image_get_height(picture)) {}

    // False where the point lies so far beyond the picture, or among pixels so clear, that it samples
    // nothing.
    bool At(pixman_fixed_t x, pixman_fixed_t y, Around& around) const {
        x -= pixman_fixed_1 / 2;
        y -= pixman_fixed_1 / 2;
        const int left = pixman_fixed_to_int(x);
        const int top = pixman_fixed_to_int(y);
        if (left < -1 || top < -1 || left >= width_ || top >= height_)
            return false;
        if (left >= 0 && top >= 0 && left + 1 < width_ && top + 1 < height_) {
            const std::uint32_t* above = pixels_ + top * stride_ + left;
            around = {above[0], above[1], above[stride_], above[stride_ + 1], 0, 0};
        } else {
            const std::uint32_t* above = pixels_ + std::max(top, 0) * stride_;
            const std::uint32_t* below = pixels_ + std::min(top + 1, height_ - 1) * stride_;
            const int first = std::max(left, 0), second = std::min(left + 1, width_ - 1);
            around = {above[first], above[second], below[first], below[second], 0, 0};
        }
        if ((around.topLeft | around.topRight | around.bottomLeft | around.bottomRight) == 0)
            return false;
        around.across = Weight(x);
        around.down = Weight(y);
        return true;
    }

private:
    static std::uint32_t Weight(pixman_fixed_t at) {
        return std::uint32_t(at >> (16 - kWeightBits)) & (kWeightRange - 1);
    }

    const std::uint32_t* pixels_;
    int stride_;
    int width_;
    int height_;
};

#if defined(__SSE2__)

// A tint in the form the sums below take: each colour channel's share of 255 in a 16-bit lane, nothing of
// the alpha, which the target does not keep.
using Tint = __m128i;

Tint TintOf(const pixman_color_t& tint) {
    return _mm_setr_epi16(short(tint.blue >> 8), short(tint.green >> 8), short(tint.red >> 8), 0,
                          short(tint.blue >> 8), short(tint.green >> 8), short(tint.red >> 8), 0);
}

// Channels in 16-bit lanes, each scaled by the tint's share, rounded as the library rounds.
__m128i Tinted(__m128i channels, const Tint& tint) {
    return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(channels, tint), _mm_set1_epi16(0x80)),
                           _mm_set1_epi16(0x101));
}

// The target pixel with the four pixels weighed, tinted and added, each channel held at full; rounded at
// each step as the library rounds. The weighing in two steps, down then across, gives the same sums as the
// library's in one, as nothing is rounded between them.
std::uint32_t Added(std::uint32_t target, const Around& around, const Tint& tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(int(around.topLeft)), _mm_cvtsi32_si128(int(around.topRight))),
        zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(around.bottomLeft)),
                                                                _mm_cvtsi32_si128(int(around.bottomRight))),
                                             zero);
    const __m128i down =
        _mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(short(kWeightRange - around.down))),
                      _mm_mullo_epi16(bottom, _mm_set1_epi16(short(around.down))));
    // Each channel of the left pixel beside the same of the right one, weighed across and summed in pairs.
    const __m128i pairs = _mm_unpacklo_epi16(down, _mm_unpackhi_epi64(down, down));
    const __m128i across = _mm_set1_epi32(int(around.across << 16 | (kWeightRange - around.across)));
    const __m128i sample = _mm_srli_epi32(_mm_madd_epi16(pairs, across), 2 * kWeightBits);
    const __m128i tinted = Tinted(_mm_packs_epi32(sample, sample), tint);
    const __m128i sum = _mm_adds_epu8(_mm_cvtsi32_si128(int(target)), _mm_packus_epi16(tinted, tinted));
    return std::uint32_t(_mm_cvtsi128_si32(sum));
}

// Up to four target pixels with as many of the picture's tinted and added.
__m128i AddedFour(__m128i targets, __m128i pictures, const Tint& tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = Tinted(_mm_unpacklo_epi8(pictures, zero), tint);
    const __m128i high = Tinted(_mm_unpackhi_epi8(pictures, zero), tint);
    return _mm_adds_epu8(targets, _mm_packus_epi16(low, high));
}

void AddRow(std::uint32_t* row, const std::uint32_t* picture, int count, const Tint& tint) {
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picture + x));
        // Where the picture is clear nothing is added, as over much of a logo's box.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(four, _mm_setzero_si128())) == 0xFFFF)
            continue;
        __m128i* const at = reinterpret_cast<__m128i*>(row + x);
        _mm_storeu_si128(at, AddedFour(_mm_loadu_si128(at), four, tint));
    }
    for (; x < count; ++x)
        row[x] = std::uint32_t(_mm_cvtsi128_si32(
            AddedFour(_mm_cvtsi32_si128(int(row[x])), _mm_cvtsi32_si128(int(picture[x])), tint)));
}

#else

// Each colour channel's share of 255, blue first.
using Tint = std::array<std::uint32_t, 3>;

Tint TintOf(const pixman_color_t& tint) {
    return {std::uint32_t(tint.blue >> 8), std::uint32_t(tint.green >> 8), std::uint32_t(tint.red >> 8)};
}

// A channel scaled by the tint's share, rounded as the library rounds.
std::uint32_t Tinted(std::uint32_t channel, std::uint32_t tint) {
    const std::uint32_t scaled = channel * tint + 0x80;
    return (scaled + (scaled >> 8)) >> 8;
}

// The target pixel with each colour channel of a sample, as `channelOf` gives it by number, blue first,
// tinted and added, held at full.
template <typename ChannelOf>
std::uint32_t TintedSum(std::uint32_t target, const Tint& tint, ChannelOf channelOf) {
    std::uint32_t sum = target & 0xFF000000u;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const int shift = int(channel) * 8;
        const std::uint32_t added = (target >> shift & 0xFFu) + Tinted(channelOf(shift), tint[channel]);
        sum |= std::min(added, 0xFFu) << shift;
    }
    return sum;
}

// The target pixel with the four pixels weighed, tinted and added, each channel held at full; rounded at
// each step as the library rounds.
std::uint32_t Added(std::uint32_t target, const Around& around, const Tint& tint) {
    const std::uint32_t right = around.across, below = around.down;
    const std::uint32_t pixels[4] = {around.topLeft, around.topRight, around.bottomLeft, around.bottomRight};
    const std::uint32_t shares[4] = {(kWeightRange - right) * (kWeightRange - below),
                                     right * (kWeightRange - below), (kWeightRange - right) * below,
                                     right * below};
    return TintedSum(target, tint, [&](int shift) {
        std::uint32_t sample = 0;
        for (int corner = 0; corner < 4; ++corner)
            sample += (pixels[corner] >> shift & 0xFFu) * shares[corner];
        return sample >> (2 * kWeightBits);
    });
}

void AddRow(std::uint32_t* row, const std::uint32_t* picture, int count, const Tint& tint) {
    for (int x = 0; x < count; ++x)
        row[x] = TintedSum(row[x], tint, [&](int shift) { return picture[x] >> shift & 0xFFu; });
}

#endif

bool Affine(const pixman_transform_t& mapping) {
    return mapping.matrix[2][0] == 0 && mapping.matrix[2][1] == 0 && mapping.matrix[2][2] == pixman_fixed_1;
}

bool Takes(pixman_image_t* target, pixman_image_t* picture) {
    return pixman_image_get_format(target) == PIXMAN_x8r8g8b8 &&
           pixman_image_get_format(picture) == PIXMAN_a8r8g8b8 && pixman_image_get_data(target) != nullptr &&
           pixman_image_get_data(picture) != nullptr;
}

} // namespace

bool AddTurned(pixman_image_t* target, const std::vector<PixelBox>& clip, const PixelBox& pixels,
               pixman_image_t* picture, const pixman_transform_t& mapping, const pixman_color_t& tint) {
    if (!Affine(mapping) || !Takes(target, picture))
        return false;
    const Samples samples(picture);
    const Tint tints = TintOf(tint);
    std::uint32_t* const rows = pixman_image_get_data(target);
    const int stride = pixman_image_get_stride(target) / 4;
    const PixelBox screen{0, 0, pixman_image_get_width(target), pixman_image_get_height(target)};
    for (const PixelBox& part : clip) {
        const PixelBox drawn = pixels.Within(part).Within(screen);
        if (drawn.Empty())
            continue;
        // From the centre of the part's first pixel, a step across the picture for each pixel and row: the
        // library maps each row's first pixel alike, rounding once, so the steps land where it does.
        pixman_vector_t first{{pixman_int_to_fixed(drawn.left - pixels.left) + pixman_fixed_1 / 2,
                               pixman_int_to_fixed(drawn.top - pixels.top) + pixman_fixed_1 / 2,
                               pixman_fixed_1}};
        if (!pixman_transform_point_3d(&mapping, &first))
            continue;
        for (int y = drawn.top; y < drawn.bottom; ++y) {
            pixman_fixed_t u = first.vector[0], v = first.vector[1];
            std::uint32_t* row = rows + std::ptrdiff_t(y) * stride;
            for (int x = drawn.left; x < drawn.right; ++x) {
                if (Around around; samples.At(u, v, around))
                    row[x] = Added(row[x], around, tints);
                u += mapping.matrix[0][0];
                v += mapping.matrix[1][0];
            }
            first.vector[0] += mapping.matrix[0][1];
            first.vector[1] += mapping.matrix[1][1];
        }
    }
    return true;
}

bool AddShifted(pixman_image_t* target, const std::vector<PixelBox>& clip, const PixelBox& pixels,
                pixman_image_t* picture, int fromX, int fromY, const pixman_color_t& tint) {
    const PixelBox taken{fromX, fromY, fromX + pixels.Width(), fromY + pixels.Height()};
    const PixelBox held{0, 0, pixman_image_get_width(picture), pixman_image_get_height(picture)};
    if (!Takes(target, picture) || taken.Within(held) != taken)
        return false;
    const Tint tints = TintOf(tint);
    std::uint32_t* const rows = pixman_image_get_data(target);
    const int stride = pixman_image_get_stride(target) / 4;
    const std::uint32_t* const from = pixman_image_get_data(picture);
    const int fromStride = pixman_image_get_stride(picture) / 4;
    const PixelBox screen{0, 0, pixman_image_get_width(target), pixman_image_get_height(target)};
    for (const PixelBox& part : clip) {
        const PixelBox drawn = pixels.Within(part).Within(screen);
        for (int y = drawn.top; y < drawn.bottom; ++y)
            AddRow(rows + std::ptrdiff_t(y) * stride + drawn.left,
                   from + std::ptrdiff_t(y - pixels.top + fromY) * fromStride +
                       (drawn.left - pixels.left + fromX),
                   drawn.Width(), tints);
    }
    return true;
}

} // namespace platform
