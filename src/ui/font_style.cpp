/*
 * Puts a text style into the global drawing state and measures its line height. Init stores the
 * parts and measures; Apply and its variants then set colour, shadow and font before text is
 * drawn. A bitmap font takes precedence throughout, and its scale lives in the shared font object,
 * so ApplyScale and RestoreScale must be paired around the drawing.
 */
#include "ui/font_style.hpp"

#include "common/shadow.hpp"
#include "common/text_drawing.hpp"
#include "gfx/color.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/font.hpp"
#include "ui/bitmap_font.hpp"

std::unique_ptr<TFont> TFont::Create(std::shared_ptr<platform::Font> imageFont, std::shared_ptr<TColor> color,
                                     std::shared_ptr<TShadow> shadow, const int fixedWidth,
                                     std::shared_ptr<TBitmapFont> bitmapFont,
                                     std::shared_ptr<TColor> inverseColor, const std::string& name) {
    auto font = std::make_unique<TFont>();
    font->Init(std::move(imageFont), std::move(color), std::move(shadow), fixedWidth, std::move(bitmapFont),
               std::move(inverseColor), name);
    return font;
}

int TFont::Apply() {
    return ApplyCustomColor(Color);
}

int TFont::ApplyCustomColor(const std::shared_ptr<TColor>& color) {
    if (color) {
        color->Apply();
    }
    if (Shadow) {
        Shadow->ApplyToText();
        if (color) {
            // Written after ApplyToText so that the colour's alpha is the one that stands. Without
            // a colour, the shadow's own setting is left.
            textDrawingState().ccTextAlpha = color->Alpha;
        }
    }
    MakeImageFontCurrent();
    return 0;
}

int TFont::ApplyInverse() {
    if (InverseColor) {
        InverseColor->Apply();
    }
    MakeImageFontCurrent();
    return 0;
}

int TFont::ApplyScale(const float scale) {
    if (!BitmapFont) {
        platform::SetScale(scale, scale);
        return 0;
    }
    // There is one saved scale, so calls do not nest: from 1, ApplyScale(2) then ApplyScale(3)
    // saves 2, and RestoreScale returns to 2.
    OldScale = BitmapFont->ScaleFactor;
    BitmapFont->ScaleFactor = double(scale);
    return 0;
}

// Measuring an image font also makes it the current one, which later drawing will see.
float TFont::CalcHeight() {
    if (BitmapFont) {
        H = float(BitmapFont->StringHeight(BitmapFont->TestString));
    } else {
        platform::SetImageFont(ImageFont);
        H = float(platform::TextHeight());
    }
    return H;
}

int TFont::Kill() {
    ImageFont = nullptr;
    BitmapFont = nullptr;
    Color = nullptr;
    InverseColor = nullptr;
    Shadow = nullptr;
    return 0;
}

int TFont::Init(std::shared_ptr<platform::Font> imageFont, std::shared_ptr<TColor> color,
                std::shared_ptr<TShadow> shadow, const int fixedWidth,
                std::shared_ptr<TBitmapFont> bitmapFont, std::shared_ptr<TColor> inverseColor,
                const std::string& name) {
    ImageFont = std::move(imageFont);
    BitmapFont = std::move(bitmapFont);
    Color = std::move(color);
    Shadow = std::move(shadow);
    FixedWidth = fixedWidth;
    InverseColor = std::move(inverseColor);
    Name = name;
    // The call is virtual: a one-line TLabel measures here, while a word-wrapped one not yet
    // wrapped keeps its old H.
    CalcHeight();
    return 0;
}

// The branch depends on the font held now, so BitmapFont must not be set or cleared between
// ApplyScale and this call.
int TFont::RestoreScale() {
    if (!BitmapFont) {
        platform::SetScale(1.0f, 1.0f);
        return 0;
    }
    BitmapFont->ScaleFactor = OldScale;
    return 0;
}

void TFont::MakeImageFontCurrent() const {
    if (!BitmapFont) {
        platform::SetImageFont(ImageFont);
    }
}
