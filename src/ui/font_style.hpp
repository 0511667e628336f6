#pragma once

#include <memory>
#include <string>

namespace platform {
class Font;
} // namespace platform
class TBitmapFont;
class TColor;
class TShadow;

// The style a widget draws its text in: a bitmap font, or else an image font, with a colour, an inverse
// colour for highlighted text and an optional drop shadow. The colour, shadow and fonts are shared, not
// copied: a change to one shows in every style that holds it.
class TFont {
public:
    virtual ~TFont() = default;

    // A new style on which Init has run.
    static std::unique_ptr<TFont> Create(std::shared_ptr<platform::Font> imageFont,
                                         std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                                         int fixedWidth, std::shared_ptr<TBitmapFont> bitmapFont,
                                         std::shared_ptr<TColor> inverseColor, const std::string& name);

    // The colour into the drawing state, the shadow into the global text shadow (with ccTextAlpha the
    // colour's alpha) and, without a bitmap font, the image font made current. Parts not set are skipped.
    virtual int Apply();
    // As Apply with the colour given (none: the colour is skipped).
    virtual int ApplyCustomColor(const std::shared_ptr<TColor>& color);
    // The inverse colour and the image font; the shadow and ccTextAlpha stay as they are.
    virtual int ApplyInverse();
    // Draws at that scale until RestoreScale: the drawing scale for an image font, the shared bitmap
    // font's own scale (replaced, not multiplied) for a bitmap font.
    virtual int ApplyScale(float scale);
    // H = the height of one line: the image font's text height, or the bitmap font's StringHeight of its
    // TestString.
    virtual float CalcHeight();
    // Drops the fonts, colours and shadow; the name stays.
    virtual int Kill();
    // Stores the parts, then measures H through CalcHeight.
    virtual int Init(std::shared_ptr<platform::Font> imageFont, std::shared_ptr<TColor> color,
                     std::shared_ptr<TShadow> shadow, int fixedWidth, std::shared_ptr<TBitmapFont> bitmapFont,
                     std::shared_ptr<TColor> inverseColor, const std::string& name);
    // Undoes ApplyScale: the bitmap font gets its old scale back; an image font leaves the drawing scale
    // at 1, whatever it was before.
    virtual int RestoreScale();

    std::shared_ptr<TBitmapFont> BitmapFont; // takes precedence over ImageFont
    std::shared_ptr<TColor> Color;
    int FixedWidth = 0; // kept for the owner; nothing reads it
    std::shared_ptr<platform::Font> ImageFont;
    std::shared_ptr<TColor> InverseColor;
    std::string Name;                // kept for the owner; nothing reads it
    std::shared_ptr<TShadow> Shadow; // none: the text has no shadow
    float H = 0.0f;                  // as CalcHeight last measured it
    double OldScale = 0.0;           // the bitmap font's scale that ApplyScale replaced

private:
    void MakeImageFontCurrent() const;
};
