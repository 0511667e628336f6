/*
 * Gathers the arguments and the current global shadow and text alpha into one comparable look,
 * with the font compared by address, and lets the still run draw from it. Anything else that
 * changes the drawing must join TLook.
 */
#include "common/still_text.hpp"

#include "common/text_drawing.hpp"

#include <utility>

void TStillText::Draw(std::string text, const float x, const float y, TBitmapFontFace& font,
                      const int centreX, const int right, const int shadow, const int halfWidth) {
    const TTextDrawingState& shadowing = textDrawingState();
    const TLook look{std::move(text),
                     x,
                     y,
                     &font,
                     centreX,
                     right,
                     shadow,
                     halfWidth,
                     shadowing.ccShadowTextDepthX,
                     shadowing.ccShadowTextDepthY,
                     shadowing.ccShadowTextAlpha,
                     shadowing.ccTextAlpha};
    // The text was moved into the look, so the drawing has to read it from there.
    run_.Draw(look, [&] { vlDrawBitmapText(look.text, x, y, font, centreX, right, shadow, halfWidth); });
}
