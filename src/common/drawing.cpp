/*
 * Draws images, rectangles, screen dimming and digit strips through the platform layer, and clears
 * and flips the screen. Colour, alpha and blend are global there, so each helper sets what it
 * needs before drawing and several put back a fixed state, not the caller's, afterwards. The
 * clearing helpers build on ccClsNoFlip and differ in how they flip, and the dimming and centring
 * helpers work out a position or size and hand on to a general one. Digit texts are decoded to
 * characters, mapped to strip frames and drawn from left to right.
 */
#include "common/drawing.hpp"

#include "common/input.hpp"
#include "common/numbers.hpp"
#include "common/screen_size.hpp"
#include "common/shadow.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "platform/text.hpp"

#include <cstddef>

namespace {

// The setting's numbers as the display takes them: any positive value waits, any negative one paces.
platform::FlipSync FlipSyncOf(const int setting) {
    if (setting > 0) {
        return platform::FlipSync::VerticalBlank;
    }
    return setting < 0 ? platform::FlipSync::Paced : platform::FlipSync::Immediate;
}

// Changes the colour alone; callers that also need a known alpha or blend set those themselves.
void SetWhite() {
    platform::SetColor(255, 255, 255);
}

// The strip frame that shows a digit character; anything else shows frame 0.
int DigitFrame(const char32_t character) {
    return character >= U'0' && character <= U'9' ? int(character - U'0') : 0;
}

// Guards against tables shorter than ten entries. The digit comes from DigitFrame, so it is 0 to 9
// and the cast cannot meet a negative number.
int Entry(const std::vector<int>& values, const int digit) {
    return std::size_t(digit) < values.size() ? values[std::size_t(digit)] : 0;
}

} // namespace

int ccDrawImage(platform::Image& image, const float x, const float y, const TShadow* const shadow) {
    // The shadow goes first so that the image covers it where they overlap. Restore has to come
    // before the second draw, or the image would be drawn with the shadow's settings.
    if (shadow) {
        shadow->Apply();
        platform::DrawImage(image, x + shadow->X, y + shadow->Y);
        shadow->Restore();
    }
    platform::DrawImage(image, x, y);
    return 0;
}

int ccDrawImageArea(platform::Image& image, const float x, const float y, const float sx, const float sy,
                    const float w, const float h, const int frame) {
    platform::DrawImageRect(image, x, y, platform::Rect{sx, sy, w, h}, frame);
    return 0;
}

int ccDrawImageRect(platform::Image& image, const int x, const int y, const int sx, const int sy, const int w,
                    const int h) {
    // Drawn straight from the frame's texture instead of through a new picture for every call; the handle
    // is where such a picture's handle would be.
    const platform::Point handle =
        platform::GetAutoMidHandle() ? platform::Point{float(w) * 0.5f, float(h) * 0.5f} : platform::Point{};
    platform::DrawImageRect(image, float(x), float(y),
                            platform::Rect{float(sx), float(sy), float(w), float(h)}, 0, handle);
    return 0;
}

int ccDrawRect(const float x, const float y, const float w, const float h, const TShadow* const shadow) {
    if (shadow) {
        // Read before Apply, which may change the colour; the rectangle must appear in the
        // caller's colour.
        const platform::Rgb color = platform::GetColor();
        shadow->Apply();
        platform::DrawRect(x + shadow->X, y + shadow->Y, w, h);
        platform::SetAlpha(1.0f);
        platform::SetColor(color.red, color.green, color.blue);
    }
    platform::DrawRect(x, y, w, h);
    return 0;
}

int ccDrawRectOutline(const int x, const int y, const int w, const int h) {
    const float left = float(x);
    const float top = float(y);
    // The last pixel column inside the rectangle: x 10 and w 5 cover 10 to 14, so right is 14.
    const float right = float(x + w - 1);
    const float bottom = float(y + h - 1);
    // The lines run round in one direction, each starting where the one before ended. The corner
    // pixel that a line leaves out is therefore drawn by the next; turning one line round would
    // leave a gap.
    platform::DrawLine(left, top, right, top);
    platform::DrawLine(right, top, right, bottom);
    platform::DrawLine(right, bottom, left, bottom);
    platform::DrawLine(left, bottom, left, top);
    return 0;
}

int ccDimScreen(const float alpha) {
    return ccDimArea(alpha, 0, 0, ScreenWidth, ScreenHeight);
}

int ccDimArea(const float alpha, const int x, const int y, const int w, const int h) {
    // Under the solid blend the alpha would not make the black see-through, so the blend is set
    // before drawing.
    platform::SetBlend(platform::BlendMode::Alpha);
    platform::SetColor(0, 0, 0);
    platform::SetAlpha(alpha);
    platform::DrawRect(float(x), float(y), float(w), float(h));
    SetWhite();
    platform::SetAlpha(1.0f);
    return 0;
}

int ccClsNoFlip(const int red, const int green, const int blue) {
    // Must precede Cls, which fills with the clear colour set at that moment.
    platform::SetClearColor(red, green, blue);
    platform::Cls();
    return 0;
}

int ccClsVSync(const int red, const int green, const int blue) {
    ccClsNoFlip(red, green, blue);
    platform::Flip(platform::FlipSync::VerticalBlank);
    return 0;
}

int ccCls(const int red, const int green, const int blue) {
    ccClsNoFlip(red, green, blue);
    return ccFlip();
}

int ccFlip() {
    // The setting is read at every flip, so a change takes effect from the next one.
    platform::Flip(FlipSyncOf(ccFlipSync()));
    return 0;
}

int ccFlushAll() {
    FlushKeys();
    FlushMouse();
    return 0;
}

int ccRestoreSolidMode() {
    platform::SetBlend(platform::BlendMode::Solid);
    platform::SetAlpha(1.0f);
    SetWhite();
    return 0;
}

int ccDrawImageCentred(platform::Image& image, const TShadow* const shadow) {
    // Whole-number division keeps the image on whole pixels. An image larger than the screen gets
    // a negative position and overhangs on both sides.
    const int x = (ScreenWidth - image.Width()) / 2;
    const int y = (ScreenHeight - image.Height()) / 2;
    return ccDrawImage(image, float(x), float(y), shadow);
}

int ccDrawImageLight(platform::Image& image, const float x, const float y, const float intensity,
                     const float redRatio, const float greenRatio, const float blueRatio, const int frame) {
    platform::SetBlend(platform::BlendMode::Light);
    // Scales the ratios to colour levels: intensity 0.5 with ratio 1 gives 127.5 before ccTrunc.
    // Brightness is carried by the colour, which is why the caller's alpha can stay as it is.
    const float level = intensity * 255.0f;
    platform::SetColor(ccTrunc(level * redRatio), ccTrunc(level * greenRatio), ccTrunc(level * blueRatio));
    platform::DrawImage(image, x, y, frame);
    platform::SetBlend(platform::BlendMode::Alpha);
    SetWhite();
    return 0;
}

int ccDrawNumbers(const std::string& digits, float x, const float y, platform::Image& strip, float cellWidth,
                  const int centre, const int wholePixel) {
    if (cellWidth == 0.0f) {
        cellWidth = float(strip.Width());
    }
    // Decoded first so that the centring below counts characters and not bytes.
    const std::u32string characters = platform::DecodeUtf8(digits);
    if (centre != 0) {
        // Half the text's width to the left: three digits in cells of 10 centred on 100 start at
        // 85.
        x -= cellWidth * float(characters.size()) / 2.0f;
        // Only the starting edge is rounded; with a fractional cell width later digits can still
        // fall between pixels.
        if (wholePixel != 0) {
            x = float(ccRound(x));
        }
    }
    for (const char32_t character : characters) {
        platform::DrawImage(strip, x, y, DigitFrame(character));
        x += cellWidth;
    }
    return 0;
}

int ccDrawNumbersVariableWidth(const std::string& digits, float x, const float y, platform::Image& strip,
                               const std::vector<int>& widths, const std::vector<int>& offsets,
                               const float spacing, const int centre, const int wholePixel,
                               const float scale) {
    // Measured by the same function callers can use, so centring and the returned width agree with
    // it.
    const float drawnWidth = ccDrawNumbersVariableWidthCalcWidth(digits, widths, offsets, spacing, scale);
    if (centre != 0) {
        x -= drawnWidth / 2.0f;
        if (wholePixel != 0) {
            x = float(ccRound(x));
        }
    }
    const float gap = spacing * scale;
    for (const char32_t character : platform::DecodeUtf8(digits)) {
        const int digit = DigitFrame(character);
        // The offset moves only this digit's picture to the left; x itself advances by the digit's
        // width, so the following digits are unaffected.
        platform::DrawImage(strip, x - float(Entry(offsets, digit)) * scale, y, digit);
        x += float(Entry(widths, digit)) * scale + gap;
    }
    return ccRound(drawnWidth);
}

// The offsets are ignored because they do not change how far the text advances; keep this sum in
// step with the advance in ccDrawNumbersVariableWidth.
float ccDrawNumbersVariableWidthCalcWidth(const std::string& digits, const std::vector<int>& widths,
                                          const std::vector<int>&, const float spacing, const float scale) {
    const float gap = spacing * scale;
    float width = 0.0f;
    for (const char32_t character : platform::DecodeUtf8(digits)) {
        width += float(Entry(widths, DigitFrame(character))) * scale + gap;
    }
    // The loop adds a gap after every digit, so the last one is taken off: widths 10 and 20 with
    // spacing 2 at scale 1 give 12 + 22 - 2 = 32.
    return width - gap;
}
