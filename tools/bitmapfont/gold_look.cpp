#include "gold_look.hpp"

#include "platform/pixmap.hpp"

#include <algorithm>
#include <cmath>

namespace bitmapfont {

namespace {

struct Colour {
    double r, g, b;
};

constexpr Colour kGoldTop{255, 247, 204};
constexpr Colour kGoldBottom{246, 172, 40};
constexpr Colour kOutline{64, 32, 6};

double CoverageAt(const platform::Pixmap& coverage, int x, int y) {
    return platform::AlphaOf(coverage.ReadPixel(x, y)) / 255.0;
}

// The outline's alpha at a pixel of the grown picture: the strongest coverage within the outline's
// radius, softened over the last pixel so the outline's rim stays smooth.
double OutlineAt(const platform::Pixmap& coverage, int x, int y, int outline) {
    double strongest = 0;
    for (int dy = -outline - 1; dy <= outline + 1; ++dy) {
        for (int dx = -outline - 1; dx <= outline + 1; ++dx) {
            const double reach = std::clamp(outline + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
            strongest = std::max(strongest, reach * CoverageAt(coverage, x + dx, y + dy));
        }
    }
    return strongest;
}

Colour GoldAt(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {kGoldTop.r + (kGoldBottom.r - kGoldTop.r) * t, kGoldTop.g + (kGoldBottom.g - kGoldTop.g) * t,
            kGoldTop.b + (kGoldBottom.b - kGoldTop.b) * t};
}

// Gold fill over the outline, straight (not premultiplied) alpha as the page is stored.
std::uint32_t Blend(double fillAlpha, const Colour& fill, double outlineAlpha) {
    const double alpha = fillAlpha + outlineAlpha * (1 - fillAlpha);
    if (alpha <= 0)
        return GoldClearColour();
    const auto channel = [&](double f, double o) {
        return int(std::lround((f * fillAlpha + o * outlineAlpha * (1 - fillAlpha)) / alpha));
    };
    return platform::Argb(int(std::lround(alpha * 255)), channel(fill.r, kOutline.r),
                          channel(fill.g, kOutline.g), channel(fill.b, kOutline.b));
}

// The grown picture; `top` is its top edge below the line's top and `base` the baseline's.
platform::Pixmap GoldPicture(const platform::Pixmap& coverage, int outline, int top, int base) {
    platform::Pixmap picture(coverage.Width() + 2 * outline, coverage.Height() + 2 * outline);
    for (int y = 0; y < picture.Height(); ++y) {
        const Colour fill = GoldAt(double(top + y) / base);
        for (int x = 0; x < picture.Width(); ++x) {
            const int sourceX = x - outline;
            const int sourceY = y - outline;
            picture.WritePixel(x, y,
                               Blend(CoverageAt(coverage, sourceX, sourceY), fill,
                                     OutlineAt(coverage, sourceX, sourceY, outline)));
        }
    }
    return picture;
}

} // namespace

std::uint32_t GoldClearColour() {
    return platform::Argb(0, int(kOutline.r), int(kOutline.g), int(kOutline.b));
}

void ApplyGoldLook(RenderedFont& font, const int outline) {
    font.line.height += 2 * outline;
    font.line.base += outline;
    for (SheetGlyph& glyph : font.glyphs) {
        glyph.advance += outline;
        if (glyph.pixmap.Empty())
            continue;
        glyph.pixmap = GoldPicture(glyph.pixmap, outline, glyph.yOffset, font.line.base);
    }
}

} // namespace bitmapfont
