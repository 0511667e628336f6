/*
 * Blends one frame of an image into a pixmap in memory, which is changed in place. ccDrawOnPixmap
 * checks its input before it writes anything, then works out the source and target alphas for the
 * pixels that pass its tests. It hands them with their truncated sum to BlendPixel, which unpacks
 * the channels, mixes them and packs the result. Nothing is kept between calls.
 */
#include "common/pixmaps.hpp"

#include "common/errors.hpp"
#include "platform/image.hpp"
#include "platform/pixmap.hpp"

#include <algorithm>

namespace {

int ClampByte(const int value) {
    return std::clamp(value, 0, 255);
}

// One pixel of the mask blend. The target's colour counts with the square of its share of the total alpha,
// not as ordinary "over" compositing: the collision masks were made with exactly this rule.
std::uint32_t BlendPixel(const std::uint32_t source, const std::uint32_t target, const float sourceAlpha,
                         const float targetAlpha, const float brightness, const int total) {
    // The shares are taken of the uncapped total; only the stored alpha stops at 255. With alphas
    // of 100 each, brightness 1 and colours 200 and 100, the source gives 200 x 100 / 200 = 100
    // and the target 0.5 x 50 = 25, so the channel becomes 125.
    const float t = float(total);
    const auto channel = [&](const int sourceChannel, const int targetChannel) {
        const float value = float(sourceChannel) * brightness * sourceAlpha / t +
                            (targetAlpha / t) * (float(targetChannel) * targetAlpha / t);
        // ARGB_Color adds without masking, so a channel above 255 would carry into the one above
        // it.
        return ClampByte(int(value));
    };
    return ARGB_Color(std::min(total, 255), channel(ARGB_Red(source), ARGB_Red(target)),
                      channel(ARGB_Green(source), ARGB_Green(target)),
                      channel(ARGB_Blue(source), ARGB_Blue(target)));
}

} // namespace

int ARGB_Alpha(const std::uint32_t argb) {
    return int((argb >> 24) & 255u);
}

int ARGB_Red(const std::uint32_t argb) {
    return int((argb >> 16) & 255u);
}

int ARGB_Green(const std::uint32_t argb) {
    return int((argb >> 8) & 255u);
}

int ARGB_Blue(const std::uint32_t argb) {
    return int(argb & 255u);
}

std::uint32_t ARGB_Color(const int alpha, const int red, const int green, const int blue) {
    return (std::uint32_t(alpha) << 24) + (std::uint32_t(red) << 16) + (std::uint32_t(green) << 8) +
           std::uint32_t(blue);
}

int ccDrawOnPixmap(const std::shared_ptr<platform::Image>& image, const int frame, platform::Pixmap& pixmap,
                   const int x, const int y, const float alphaFactor, const float brightness) {
    if (!image) {
        throw TRunTimeError("image doesnt exist");
    }
    if (!image->ValidFrame(frame)) {
        throw TRunTimeError("image frame doesnt exist");
    }
    const platform::Pixmap& source = image->FramePixmap(frame);
    for (int i = 0; i < source.Width(); ++i) {
        for (int j = 0; j < source.Height(); ++j) {
            if (!pixmap.Contains(x + i, y + j)) {
                continue;
            }
            const std::uint32_t s = source.ReadPixel(i, j);
            const std::uint32_t d = pixmap.ReadPixel(x + i, y + j);
            const float sourceAlpha = float(ARGB_Alpha(s)) * alphaFactor;
            if (sourceAlpha <= 0.0f) {
                continue;
            }
            // An opaque source ignores what lies beneath.
            const float targetAlpha = sourceAlpha == 255.0f ? 0.0f : float(ARGB_Alpha(d));
            const int total = int(targetAlpha + sourceAlpha);
            // A faint source over an empty pixel, such as alpha 0.4 over 0, truncates to 0, and
            // BlendPixel would divide by it.
            if (total == 0) {
                continue;
            }
            pixmap.WritePixel(x + i, y + j, BlendPixel(s, d, sourceAlpha, targetAlpha, brightness, total));
        }
    }
    return 0;
}
