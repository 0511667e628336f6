/*
 * Draws and measures text made of rectangles on one page image. Create loads the page and fills
 * the glyph slots from the description; text is then decoded from UTF-8, SlotOf turns each code
 * into a slot, and the pen moves on by the glyph's advance plus CharGap. Alignment depends on
 * StringWidth and on the height of TestString. Measuring needs only the slots, so it still works
 * after Kill has dropped the page, while drawing then shows nothing.
 */
#include "ui/bitmap_font.hpp"

#include "common/drawing.hpp"
#include "common/file_helpers.hpp"
#include "common/images.hpp"
#include "common/numbers.hpp"
#include "common/text_drawing.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "platform/stream.hpp"
#include "platform/text.hpp"

#include <cmath>

namespace {

// Halves go upward for negative values too: -2.5 becomes -2, where std::round would give -3.
double HalfUp(const double value) {
    return std::floor(value + 0.5);
}

} // namespace

TBitmapFont::TBitmapFont() : Glyphs(std::size_t(kInitialSlots)) {}

std::shared_ptr<TBitmapFont> TBitmapFont::Create(const std::string& stem, const int imageFlags, int,
                                                 const int yAdjust, const std::string& imageExt) {
    auto font = std::make_shared<TBitmapFont>();
    // This comes before the load so that the page is not given a centred handle, which would shift
    // every glyph.
    platform::SetAutoMidHandle(false);
    font->Image = ccLoadBitmap(stem + imageExt, imageFlags);
    const std::unique_ptr<platform::Stream> description =
        ccLoadFile(std::string(platform::kLittleEndianPrefix) + stem + ".fnt");
    font->ReadDescription(*description, yAdjust);
    return font;
}

int TBitmapFont::CalcVRAM() const {
    if (!Image) {
        return 0;
    }
    // Four bytes per pixel: a 300 x 200 page counts as 512 x 256 x 4 = 524288 bytes.
    return ccPow2Size(Image->Width()) * ccPow2Size(Image->Height()) * 4;
}

int TBitmapFont::Draw(const std::string& text, double x, double y, const bool centreX, const bool right,
                      const int roundX, const int roundY, const int shadow, const int centreY) {
    if (text.empty()) {
        return 0;
    }
    const platform::Rgb color = platform::GetColor();
    // A call with shadow set draws only the shadow, in black and offset. The text itself takes a
    // second call with shadow 0, so the colour saved above is put back at the end.
    if (shadow != 0) {
        platform::SetColor(0, 0, 0);
        platform::SetAlpha(textDrawingState().ccShadowTextAlpha * textDrawingState().ccTextAlpha);
        x += double(textDrawingState().ccShadowTextDepthX);
        y += double(textDrawingState().ccShadowTextDepthY);
    }
    const double sx = double(platform::GetScaleX());
    const double sy = double(platform::GetScaleY());
    const double width = centreX || right ? StringWidth(text) : 0.0;
    const double halfHeight = centreY != 0 ? StringHeight(TestString) / 2.0 : 0.0;
    if (ChangeHandle != 0) {
        HandleX += (centreX ? width / 2.0 : 0.0) + (right ? width * sx : 0.0);
        HandleY += halfHeight;
    } else {
        // StringWidth includes ScaleFactor but not the drawing scale, hence the factor sx. Text
        // 100 wide centred on x 300 at drawing scale 2 starts at 300 - 100 = 200.
        x -= (centreX ? width * sx / 2.0 : 0.0) + (right ? width * sx : 0.0);
        y -= halfHeight * sy;
    }
    const float ex = float(sx * ScaleFactor);
    const float ey = float(sy * ScaleFactor);
    for (const char32_t code : platform::DecodeUtf8(text)) {
        // A character the font lacks gets the empty slot 0, which draws nothing and moves the pen
        // by CharGap alone.
        const TBitmapGlyph& glyph = Glyph(SlotOf(code));
        const double advance = glyph.xAdvance + CharGap;
        if (ChangeHandle != 0) {
            DrawGlyph(glyph, x - (HandleX - glyph.xOffset * ScaleFactor),
                      y - (HandleY - glyph.yOffset * ScaleFactor), roundX, roundY, ex, ey);
            // Glyphs are placed at x minus HandleX, so lowering the handle moves the next one
            // right while x stays put.
            HandleX -= advance * ScaleFactor;
        } else {
            DrawGlyph(glyph, x + glyph.xOffset * double(ex), y + glyph.yOffset * double(ey), roundX, roundY,
                      ex, ey);
            x += advance * double(ex);
        }
    }
    if (shadow != 0) {
        platform::SetColor(color.red, color.green, color.blue);
        platform::SetAlpha(textDrawingState().ccTextAlpha);
    }
    return 0;
}

// The glyph's rectangle of the page drawn into a rectangle ScaleFactor times its size with its top-left
// corner at (left, top); the drawing scale then applies about that corner.
void TBitmapFont::DrawGlyph(const TBitmapGlyph& glyph, double left, double top, const int roundX,
                            const int roundY, const float ex, const float ey) const {
    // Spaces end here, and so does all drawing after Kill. The size test also keeps the divisions
    // by width and height below from dividing by zero.
    if (!Image || glyph.width <= 0.0 || glyph.height <= 0.0) {
        return;
    }
    double width = glyph.width * ScaleFactor;
    double height = glyph.height * ScaleFactor;
    // Rounding to whole pixels applies only when the drawing scale times ScaleFactor is exactly 1;
    // at other scales position and size stay fractional.
    if (roundX != 0 && ex == 1.0f) {
        left = HalfUp(left);
        width = HalfUp(width);
    }
    if (roundY != 0 && ey == 1.0f) {
        top = HalfUp(top);
        height = HalfUp(height);
    }
    const float sx = platform::GetScaleX();
    const float sy = platform::GetScaleY();
    // The scale is chosen so that the page rectangle comes out at the wanted size. A glyph 20 wide
    // with ScaleFactor 0.5 and drawing scale 3 has width 10, so the scale is 3 x 10 / 20 = 1.5 and
    // it covers 30 pixels.
    platform::SetScale(float(double(sx) * width / glyph.width), float(double(sy) * height / glyph.height));
    platform::DrawImageRect(
        *Image, float(left), float(top),
        platform::Rect{float(glyph.xPos), float(glyph.yPos), float(glyph.width), float(glyph.height)});
    // The next glyph reads the scale again, so without this the factors would multiply up along
    // the text.
    platform::SetScale(sx, sy);
}

int TBitmapFont::DrawAligned(const std::string& text, const double x, const double y, const int alignment,
                             const int roundX, const int roundY, const int shadow) {
    switch (alignment) {
    case 0:
        return Draw(text, x, y, false, false, roundX, roundY, shadow, 0);
    case 1:
        return Draw(text, x, y, true, false, roundX, roundY, shadow, 0);
    case 2:
        return Draw(text, x, y, false, true, roundX, roundY, shadow, 0);
    case 3:
        return Draw(text, x, y, true, false, roundX, roundY, shadow, 1);
    default:
        return 0;
    }
}

int TBitmapFont::DrawAlignedWithShadow(const std::string& text, const double x, const double y,
                                       const int alignment, const int roundX, const int roundY) {
    // The shadow goes first so that the text lies over it.
    DrawAligned(text, x, y, alignment, roundX, roundY, 1);
    return DrawAligned(text, x, y, alignment, roundX, roundY, 0);
}

int TBitmapFont::DrawStringArray(const std::vector<std::string>& lines, const double x, const double y,
                                 const bool centreX, const bool right, const int roundX, const int roundY,
                                 const int shadow, const int lineHeight, const int centreY) {
    const int step = lineHeight != 0 ? lineHeight : ccTrunc(StringHeight(TestString));
    double lineY = y;
    if (centreY != 0) {
        lineY -= double(ccRound(float(step) * float(lines.size()) / 2.0f));
    }
    for (const std::string& line : lines) {
        if (shadow != 0) {
            Draw(line, x, lineY, centreX, right, roundX, roundY, 1, 0);
        }
        Draw(line, x, lineY, centreX, right, roundX, roundY, 0, 0);
        lineY += double(step);
    }
    return 0;
}

int TBitmapFont::ExpandArrays() {
    // ArraySize and the vector must grow together, since StoreGlyph tests ArraySize before it
    // indexes Glyphs. Resizing may move the slots, so references obtained from Glyph do not
    // outlive this call.
    ArraySize += kSlotsAddedAtOnce;
    Glyphs.resize(std::size_t(ArraySize));
    return 0;
}

int TBitmapFont::FindChar(const std::string& character) const {
    const std::u32string codes = platform::DecodeUtf8(character);
    // Only the extra slots are searched, so a character below 256 gives 0 even when the font has
    // it; SlotOf handles both ranges.
    return codes.empty() ? 0 : FindExtraSlot(codes.front());
}

int TBitmapFont::Kill() {
    Image = nullptr;
    return 0;
}

int TBitmapFont::Precache() {
    return Image ? ccCreateFrames(Image.get()) : 0;
}

int TBitmapFont::ResetHandle() {
    // Draw adds to the handle and does not zero it, so this is what clears the accumulated shift;
    // it also returns alignment to moving the position.
    ChangeHandle = 0;
    HandleX = 0.0;
    HandleY = 0.0;
    if (Image) {
        Image->SetHandle(0.0f, 0.0f);
    }
    return 0;
}

double TBitmapFont::StringHeight(const std::string& text) const {
    double sum = 0.0;
    int count = 0;
    for (const char32_t code : platform::DecodeUtf8(text)) {
        const double height = Glyph(SlotOf(code)).height;
        if (height > 0.0) {
            sum += height;
            ++count;
        }
    }
    if (count == 0) {
        return 0.0;
    }
    // With a single measured glyph there is no "one less" to divide by: its own height is the answer.
    const int divisor = UseBuggedStringHeight != 0 && count > 1 ? count - 1 : count;
    // Six glyphs 20 high sum to 120; with UseBuggedStringHeight on, that is divided by 5 and gives
    // 24 at ScaleFactor 1, not 20.
    return sum / double(divisor) * ScaleFactor;
}

double TBitmapFont::StringWidth(const std::string& text) const {
    double sum = 0.0;
    for (const char32_t code : platform::DecodeUtf8(text)) {
        sum += Glyph(SlotOf(code)).xAdvance + CharGap;
    }
    if (sum > 0.0) {
        // The last character has no gap after it. Advances 10, 12 and 8 with CharGap 2 add up to
        // 36, less 2 gives 34.
        sum -= CharGap;
    }
    return sum * ScaleFactor;
}

std::string TBitmapFont::TruncateString(const std::string& text, const int maxWidth) const {
    // StringWidth is scaled as well, so maxWidth counts in page pixels: with ScaleFactor 0.5, a
    // maxWidth of 200 gives a limit of 100, which 200 page pixels of text just meet.
    const double limit = double(maxWidth) * ScaleFactor;
    std::string fitting;
    for (const char32_t code : platform::DecodeUtf8(text)) {
        // Adding whole decoded characters means the cut never falls inside a UTF-8 sequence.
        std::string longer = fitting + platform::EncodeUtf8(std::u32string(1, code));
        if (StringWidth(longer) > limit) {
            break;
        }
        fitting = std::move(longer);
    }
    return fitting;
}

int TBitmapFont::SlotOf(const char32_t code) const {
    return code < char32_t(kFirstExtraSlot) ? int(code) : FindExtraSlot(code);
}

bool TBitmapFont::HasGlyph(const char32_t code) const {
    const int slot = SlotOf(code);
    // Slots below 256 exist whether or not the description filled them, so the stored ID decides.
    // Slot 0 is ruled out first, because its ID of 0 would match code 0.
    return slot != 0 && Glyph(slot).ID == int(code);
}

int TBitmapFont::FindExtraSlot(const char32_t code) const {
    // Only the slots filled so far are searched, in order, so a code listed twice resolves to its
    // first entry.
    for (int slot = kFirstExtraSlot; slot < kFirstExtraSlot + int(NumExtraChars); ++slot) {
        if (Glyph(slot).ID == int(code)) {
            return slot;
        }
    }
    return 0;
}
