/*
 * Draws single lines and blocks of text by working out a top-left corner and passing it to the
 * drawing layer or a bitmap font. The ccDrawText calls, apart from the spaced ones, end in one
 * helper that picks a plain draw or ccShadowText, whose two passes read the offset and alphas kept
 * in textDrawingState. The vlDrawMultiLine calls split their text and place each line through the
 * single-line calls. Scale and colour come from the drawing layer's current state, so callers set
 * them first.
 */
#include "common/text_drawing.hpp"

#include "common/bitmap_font_face.hpp"
#include "common/drawing.hpp"
#include "common/numbers.hpp"
#include "common/screen_size.hpp"
#include "common/strings.hpp"
#include "platform/draw.hpp"
#include "platform/draw_geometry.hpp"
#include "platform/draw_state.hpp"
#include "platform/draw_text.hpp"
#include "platform/font.hpp"
#include "platform/image.hpp"
#include "platform/text.hpp"

#include <cmath>

namespace {

float WholePixel(const float value) {
    return float(ccRound(value));
}

// Both passes of a shadowed text; the blend and colour are the caller's to save and restore.
void DrawShadowedPasses(const std::string& text, const float x, const float y, const platform::Rgb color) {
    platform::SetColor(0, 0, 0);
    // The shadow's alpha is a product so that it fades along with the text: 0.5 x 0.4 gives 0.2.
    platform::SetAlpha(textDrawingState().ccShadowTextAlpha * textDrawingState().ccTextAlpha);
    platform::DrawText(text, x + textDrawingState().ccShadowTextDepthX,
                       y + textDrawingState().ccShadowTextDepthY);
    platform::SetColor(color.red, color.green, color.blue);
    platform::SetAlpha(textDrawingState().ccTextAlpha);
    platform::DrawText(text, x, y);
}

void DrawPlainOrShadowed(const std::string& text, const float x, const float y, const int shadow) {
    if (shadow != 0) {
        // Centre is 0 because x is already the left edge here; centring again would shift the text
        // by half its width.
        ccShadowText(x, y, text, 0);
    } else {
        platform::DrawText(text, x, y);
    }
}

// The top-left corner of the text centred on x under the drawing scale; under a vertical scale the
// text's middle stays where the unscaled text's middle would be.
platform::Point CentredOn(const std::string& text, const float x, const float y) {
    float width = float(platform::TextWidth(text));
    const float scaleX = platform::GetScaleX();
    if (scaleX != 1.0f) {
        width *= scaleX;
    }
    float top = y;
    const float scaleY = platform::GetScaleY();
    if (scaleY != 1.0f) {
        const float height = float(platform::TextHeight());
        // Half of the extra height goes above y: a height of 20 at scale 2 lifts the top by 10, so
        // the text covers y - 10 to y + 30 and its middle stays at y + 10.
        top -= (height * scaleY - height) / 2.0f;
    }
    return {x - width / 2.0f, top};
}

// Draws each glyph picture of the text with ccDrawImageArea where the drawing layer would put it, the
// character at index n moved n x spacing pixels right; `place` may adjust each glyph's corner.
template <typename Place>
void DrawSpacedGlyphs(const std::string& text, const float x, const float y, const int spacing, Place place) {
    const std::shared_ptr<platform::Font> font = platform::GetImageFont();
    if (!font) {
        return;
    }
    // The drawing calls add the origin themselves.
    platform::DrawState state = platform::CurrentDrawState();
    state.originX = 0.0f;
    state.originY = 0.0f;
    const platform::Placement pen(x, y, state);
    float advance = 0.0f;
    int index = 0;
    for (const char32_t code : platform::DecodeUtf8(text)) {
        // The index also counts characters without a glyph, though these add no advance. With
        // spacing 3 the third character moves 6 pixels even when the font lacks the second.
        const float shift = float(index++ * spacing);
        platform::Glyph* const glyph = font->GlyphFor(code);
        if (!glyph) {
            continue;
        }
        const platform::Point at = pen.Apply(advance, 0.0f);
        const std::u32string character(1, code);
        // Each character is laid out as a text of its own, so the running advance has to be kept
        // here. The shift is added after the pen has applied the drawing state, which keeps the
        // spacing in unscaled pixels.
        for (const platform::PlacedGlyph& placed :
             platform::LayoutText(*font, platform::EncodeUtf8(character), at.x + shift, at.y, state)) {
            platform::Image& image = *placed.glyph->image;
            ccDrawImageArea(image, place(placed.quad[0].x), placed.quad[0].y, 0.0f, 0.0f,
                            float(image.Width()), float(image.Height()), 0);
        }
        advance += float(glyph->advance);
    }
}

} // namespace

int ccShadowTextSet(const float depthX, const float depthY, const float alpha) {
    textDrawingState().ccShadowTextDepthX = depthX;
    textDrawingState().ccShadowTextDepthY = depthY;
    textDrawingState().ccShadowTextAlpha = alpha;
    return 0;
}

int ccShadowText(float x, const float y, const std::string& text, const int centre) {
    if (centre != 0) {
        // Half the unscaled width; CentredOn is the helper that takes the drawing scale into
        // account.
        x -= float(platform::TextWidth(text)) / 2.0f;
    }
    const platform::BlendMode blend = platform::GetBlend();
    platform::SetBlend(platform::BlendMode::Alpha);
    // The colour is read before the passes start, since the first pass sets black.
    DrawShadowedPasses(text, x, y, platform::GetColor());
    platform::SetBlend(blend);
    return 0;
}

int ccShadowTextWrapped(const float x, float y, const std::vector<std::string>& lines, const int centre,
                        const int lineHeight) {
    const float step = float(lineHeight != 0 ? lineHeight : platform::TextHeight());
    const platform::BlendMode blend = platform::GetBlend();
    platform::SetBlend(platform::BlendMode::Alpha);
    const platform::Rgb color = platform::GetColor();
    for (const std::string& line : lines) {
        const float left = centre != 0 ? x - float(platform::TextWidth(line)) / 2.0f : x;
        DrawShadowedPasses(line, left, y, color);
        y += step;
    }
    platform::SetBlend(blend);
    return 0;
}

int ccDrawText(const std::string& text, float x, float y, const int shadow, const int wholePixel) {
    if (wholePixel != 0) {
        x = WholePixel(x);
        y = WholePixel(y);
    }
    DrawPlainOrShadowed(text, x, y, shadow);
    return 0;
}

int ccDrawTextAligned(const std::string& text, const float x, const float y, const int shadow,
                      const int alignment, const int wholePixel) {
    switch (alignment) {
    case 0:
        return ccDrawText(text, x, y, shadow, wholePixel);
    case 1:
        return ccDrawTextCentred(text, x, y, shadow, wholePixel);
    case 2:
        return ccDrawTextRight(text, x, y, shadow, wholePixel);
    default:
        return 0;
    }
}

int ccDrawTextCentred(const std::string& text, const float x, const float y, const int shadow,
                      const int wholePixel) {
    // Centring comes before rounding, so it is the left edge that lands on a whole pixel: x 100
    // with a width of 25 gives 87.5, drawn at 88 when wholePixel is set.
    const platform::Point at = CentredOn(text, x, y);
    return ccDrawText(text, at.x, at.y, shadow, wholePixel);
}

int ccDrawTextCentre(const std::string& text, const float y, const int shadow, const int wholePixel) {
    return ccDrawTextCentred(text, float(ScreenWidth) / 2.0f, y, shadow, wholePixel);
}

int ccDrawTextRight(const std::string& text, float x, float y, const int shadow, const int wholePixel) {
    // Here x is rounded before the width comes off. Widths are whole numbers, so the left edge is
    // whole as well: 100.5 rounds to 101, and a width of 25 puts the text at 76.
    if (wholePixel != 0) {
        x = WholePixel(x);
        y = WholePixel(y);
    }
    DrawPlainOrShadowed(text, x - float(platform::TextWidth(text)), y, shadow);
    return 0;
}

int ccDrawTextCentreAll(const std::string& text, const int shadow, int) {
    // Whole-number division drops a half, so a free width of 101 leaves 50 on the left. The last
    // argument is ignored because the position is already whole.
    const int x = (ScreenWidth - platform::TextWidth(text)) / 2;
    const int y = (ScreenHeight - platform::TextHeight()) / 2;
    DrawPlainOrShadowed(text, float(x), float(y), shadow);
    return 0;
}

int ccDrawTextCentredRoundX(const std::string& text, const float x, const float y, const int shadow) {
    const platform::Point at = CentredOn(text, x, y);
    DrawPlainOrShadowed(text, WholePixel(at.x), at.y, shadow);
    return 0;
}

int ccDrawTextSpaced(const std::string& text, const float x, const float y, const int spacing) {
    DrawSpacedGlyphs(text, x, y, spacing, [](const float left) { return left; });
    return 0;
}

int ccDrawTextSpacedRounded(const std::string& text, const float x, const float y, const int spacing) {
    // Floor goes down on both sides of zero: 10.9 becomes 10 and -0.5 becomes -1.
    DrawSpacedGlyphs(text, x, y, spacing, [](const float left) { return std::floor(left); });
    return 0;
}

int vlDrawMultiLineText(const std::string& text, const float x, const float y,
                        const std::shared_ptr<platform::Font>& font, const int white, const int moveUp,
                        const int wholePixel, const int alignment) {
    if (text.empty()) {
        return 0;
    }
    if (white != 0) {
        platform::SetColor(255, 255, 255);
    }
    platform::SetImageFont(font);
    const std::vector<std::string> lines = ccSplitStringIntoLines(text);
    // Three lines raise the block by 2 x 25 = 50, so with y at 200 they stand at 150, 175 and 200.
    const float raise = moveUp != 0 ? float((int(lines.size()) - 1) * ccMultiLineGap) : 0.0f;
    // The fraction is dropped once, before the loop, so the gaps between lines stay equal.
    int lineY = ccTrunc(y - raise);
    for (const std::string& line : lines) {
        if (x == -1.0f) {
            ccDrawTextCentre(line, float(lineY), 1, wholePixel);
        } else {
            ccDrawTextAligned(line, x, float(lineY), 1, alignment, wholePixel);
        }
        lineY += ccMultiLineGap;
    }
    return 0;
}

int vlDrawBitmapText(const std::string& text, const float x, const float y, TBitmapFontFace& font,
                     const int centreX, const int right, const int shadow, const int halfWidth) {
    if (text.empty()) {
        // Nothing to draw, but a shadowed text leaves the text alpha behind all the same, as the font's
        // shadow pass would.
        if (shadow != 0) {
            platform::SetAlpha(textDrawingState().ccTextAlpha);
        }
        return 0;
    }
    // Halving as a double keeps the half pixel of an odd width.
    const double left = double(x) - (halfWidth != 0 ? font.StringWidth(text) / 2.0 : 0.0);
    // The shadow pass has to come first, or it would cover the text; only the second last argument
    // tells the two calls apart.
    if (shadow != 0) {
        font.Draw(text, left, double(y), centreX != 0, right != 0, 1, 1, 1, 0);
    }
    font.Draw(text, left, double(y), centreX != 0, right != 0, 1, 1, 0, 0);
    return 0;
}

int vlDrawMultiLineTextBitmapFont(const std::string& text, const float x, const float y,
                                  TBitmapFontFace& font, const int moveUp, const int halfWidth,
                                  const int shadow, const int height) {
    const std::vector<std::string> lines = ccSplitStringIntoLines(text);
    const int gaps = int(lines.size()) - 1;
    float top = y;
    if (moveUp != 0) {
        top -= float(gaps * ccMultiLineGap);
    } else if (height != 0) {
        // Multiplied before the halving, in whole numbers: with height 25, two lines raise the
        // block by 12 and three by 25. The height only places the block; the lines stay
        // ccMultiLineGap apart.
        top -= float(gaps * height / 2);
    }
    int lineY = ccTrunc(top);
    for (const std::string& line : lines) {
        if (x == -1.0f) {
            // The font does the centring here, so halfWidth is passed as 0; otherwise the line
            // would move left twice.
            vlDrawBitmapText(line, float(ScreenWidth / 2), float(lineY), font, 1, 0, shadow, 0);
        } else {
            vlDrawBitmapText(line, x, float(lineY), font, 0, 0, shadow, halfWidth);
        }
        lineY += ccMultiLineGap;
    }
    return 0;
}
