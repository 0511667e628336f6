#pragma once

#include <string>
#include <vector>

class TBitmapFontFace;

// Word wrap of labels, tooltips and message boxes: lines broken between words so that each, measured in
// the bitmap font (or, when it is null, in the current image font) and multiplied by the scale, is at most
// the wrap width. Words are never split, so a word wider than the width stands alone. An empty line stays
// one empty line. Any run of spaces between words counts as one space; a space at the start of a line
// stays, spaces at its end go.
std::vector<std::string> ccWordWrapArray(const std::vector<std::string>& lines, int wrapWidth,
                                         const TBitmapFontFace* font, float scale);
// As ccWordWrapArray, but the output lines from number switchLine on (counting from 1) are wrapped to
// secondWidth; a switchLine of 1 or less never switches.
std::vector<std::string> ccWordWrapArraySpecial(const std::vector<std::string>& lines, int wrapWidth,
                                                int secondWidth, int switchLine, const TBitmapFontFace* font,
                                                float scale);
