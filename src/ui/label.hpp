#pragma once

#include "ui/font_style.hpp"

#include <memory>
#include <string>
#include <vector>

// A positioned piece of text in a font style: one line, one line centred on its position, or a text
// word-wrapped to a width and drawn as lines a fixed gap apart. Buttons draw their captions with it, and
// dialogs their caption and header texts.
class TLabel : public TFont {
public:
    // A white label that is neither measured nor given fonts yet: TFont::Init follows.
    static std::unique_ptr<TLabel> CreateSpecial(const std::string& text, float x, float y, int alignment,
                                                 int wordWrap, int centreVertically);

    // The scaled height: of the wrapped lines for a word-wrapped label (0 before its first wrap), else of
    // one line of the font.
    float CalcHeight() override;
    // Shrinks Scale so that the label is at most maxWidth wide; a narrower label keeps its scale.
    virtual int AutoScale(float maxWidth);
    virtual int CalcSize();
    // W = the unscaled width of the whole text on one line; returns W x Scale.
    virtual float CalcWidth();
    virtual int CalcWordWrappedHeight();
    // Draws at the position moved by the offset; useColour applies Color first. Leaves white at alpha 1.
    // Returns 1, or 0 for a hidden label.
    virtual int Draw(float offsetX, float offsetY, int useColour);
    // One line at (x, y) in the label's font, alignment, rounding and shadow.
    virtual int DrawTextLine(const std::string& text, float x, float y, int useColour);
    // Splits Text at line feeds, wraps each line to WordWrap pixels at the label's scale, and measures the
    // lines; a LineGap of 0 becomes the font's line height.
    virtual int PreCalcWordWrap();
    virtual int SetLineGap(int gap);

    float Alpha = 1.0f;       // multiplied with the colour's alpha when the colour is used
    int CentreVertically = 0; // a one-line label is centred on Y
    int LineGap = 0;          // between the tops of wrapped lines, unscaled; 0: the font's line height
    float Scale = 1.0f;       // multiplies the drawing scale and the measures
    float X = 0.0f;           // the alignment's reference point, relative to the owner's offset
    float Y = 0.0f;           // the first line's top, or the middle with CentreVertically
    int RoundCoords = 1;      // 1: whole pixels
    int RoundXCoord = 0;      // a bitmap-font label with RoundCoords not 1: whole pixels across
    int RoundYCoord = 0;      // the same down
    int Visible = 1;
    float W = 0.0f;    // as CalcWidth last measured it, unscaled
    int Alignment = 0; // 0 left at X, 1 centred on X, 2 right end at X, 3 centred on X and Y (bitmap font)
    std::string Text;  // lines end at LF
    std::vector<std::string> TextArray; // the wrapped lines
    int TotalLines = 0;
    int WordWrap = 0; // the wrap width in pixels; above 0 makes the label word-wrapped
};
