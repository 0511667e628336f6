#pragma once

#include <string>

// What the text helpers need of a bitmap font: measuring a line and drawing it. The game's bitmap fonts
// (glyphs cut from one page image) implement it.
class TBitmapFontFace {
public:
    virtual ~TBitmapFontFace() = default;

    // The advance width of the text at the font's own scale; the drawing scale is not applied.
    virtual double StringWidth(const std::string& text) const = 0;
    // Draws one line with its top at y. centreX centres it on x and right ends it at x (each shift scaled
    // by the drawing scale); roundX and roundY put glyphs on whole pixels at an effective scale of 1;
    // centreY centres it on y. With shadow set only the black shadow pass is drawn, at the global text
    // shadow's offset and at ccShadowTextAlpha x ccTextAlpha, after which the colour is put back and the
    // alpha set to ccTextAlpha. An empty text draws nothing and changes nothing.
    virtual int Draw(const std::string& text, double x, double y, bool centreX, bool right, int roundX,
                     int roundY, int shadow, int centreY) = 0;
};
