#include "common/still_text.hpp"

#include "common/text_drawing.hpp"

void TStillText::Draw(const std::string& text, const float x, const float y, TBitmapFontFace& font,
                      const int centreX, const int right, const int shadow, const int halfWidth) {
    const TTextDrawingState& shadowing = textDrawingState();
    const TLook look{text,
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
    run_.Draw(look, [&] { vlDrawBitmapText(text, x, y, font, centreX, right, shadow, halfWidth); });
}
