#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Font;
}
class TBitmapFontFace;

// Text drawing in the drawing layer's current image font, and in bitmap fonts, with the one drop shadow
// that every shadowed text of the game shares. Positions are the top-left corner of the text. Flags are
// ints, 0 off. Alignment: 0 left at x, 1 centred on x, 2 right end at x; any other draws nothing.
//
// Without a shadow a text is drawn in the current colour, alpha and blend, and the state is untouched.
// A shadowed text is drawn in two passes, both with the alpha blend: black at ccShadowTextAlpha x
// ccTextAlpha moved by the shadow's offset, then the caller's colour at ccTextAlpha. Afterwards blend and
// colour are as before and the alpha is ccTextAlpha.

// The shadow and alpha that every shadowed text shares, in one place so that it can be put back to the
// start of a fresh game at once.
struct TTextDrawingState {
    // Every member back to the value it had when the game started.
    void Reset() { *this = TTextDrawingState(); }

    // The shadow's offset in pixels (right, down) and alpha.
    float ccShadowTextDepthX = 1.0f;
    float ccShadowTextDepthY = 1.0f;
    float ccShadowTextAlpha = 0.5f;
    // The alpha of a shadowed text's own pass; styles and fading screens set it before they draw.
    float ccTextAlpha = 1.0f;
};

TTextDrawingState& textDrawingState();

// The pixels between the lines of vlDrawMultiLineText.
inline constexpr int ccMultiLineGap = 25;

int ccShadowTextSet(float depthX, float depthY, float alpha);
// With centre set the text is centred on x.
int ccShadowText(float x, float y, const std::string& text, int centre);
// Each line shadowed, lineHeight apart (0: the font's height), each centred on x by its own width.
int ccShadowTextWrapped(float x, float y, const std::vector<std::string>& lines, int centre, int lineHeight);

// wholePixel rounds the position half up first.
int ccDrawText(const std::string& text, float x, float y, int shadow, int wholePixel);
int ccDrawTextAligned(const std::string& text, float x, float y, int shadow, int alignment, int wholePixel);
// Centred on x by the scaled width; under a vertical scale the text's middle stays where the unscaled
// text's middle would be.
int ccDrawTextCentred(const std::string& text, float x, float y, int shadow, int wholePixel);
// Centred across the logical screen.
int ccDrawTextCentre(const std::string& text, float y, int shadow, int wholePixel);
// Right end at x, by the unscaled width.
int ccDrawTextRight(const std::string& text, float x, float y, int shadow, int wholePixel);
// Centred on the logical screen both ways, on whole pixels, unscaled measures.
int ccDrawTextCentreAll(const std::string& text, int shadow, int wholePixel);
// As ccDrawTextCentred with x always rounded and y never.
int ccDrawTextCentredRoundX(const std::string& text, float x, float y, int shadow);
// Glyph by glyph, the character at index n moved n x spacing pixels further right, unturned.
int ccDrawTextSpaced(const std::string& text, float x, float y, int spacing);
// As ccDrawTextSpaced with each glyph's x rounded down to a whole pixel.
int ccDrawTextSpacedRounded(const std::string& text, float x, float y, int spacing);

// The text's lines ccMultiLineGap apart, always shadowed, in the font given (which stays current); white
// sets the colour to white first. moveUp raises the block so its last line stands at y. x = -1 centres
// each line across the screen, ignoring the alignment. An empty text draws nothing and changes nothing.
int vlDrawMultiLineText(const std::string& text, float x, float y,
                        const std::shared_ptr<platform::Font>& font, int white, int moveUp, int wholePixel,
                        int alignment);

// One line in a bitmap font at whole pixels; halfWidth moves x left by half the font's own width of the
// text. Shadowed: the shadow pass, then the text at ccTextAlpha in the current colour.
int vlDrawBitmapText(const std::string& text, float x, float y, TBitmapFontFace& font, int centreX, int right,
                     int shadow, int halfWidth);
// The text's lines ccMultiLineGap apart in a bitmap font. moveUp raises the block so its last line stands
// at y; else a height other than 0 centres (lines - 1) x height on y. x = -1 centres each line across the
// screen.
int vlDrawMultiLineTextBitmapFont(const std::string& text, float x, float y, TBitmapFontFace& font,
                                  int moveUp, int halfWidth, int shadow, int height);
