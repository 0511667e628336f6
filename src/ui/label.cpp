/*
 * Measures, wraps and draws text at a position, using the fonts, colour and shadow inherited from
 * TFont. W and H are kept unscaled, while the measuring methods return them times Scale. A
 * word-wrapped label needs PreCalcWordWrap before Draw, and again after a change of text, font,
 * wrap width or scale, because Draw uses the stored lines. Draw combines the label's scale with
 * the current one and puts that back afterwards.
 */
#include "ui/label.hpp"

#include "common/numbers.hpp"
#include "common/shadow.hpp"
#include "common/strings.hpp"
#include "common/text_drawing.hpp"
#include "common/word_wrap.hpp"
#include "gfx/color.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "ui/bitmap_font.hpp"

std::unique_ptr<TLabel> TLabel::CreateSpecial(const std::string& text, const float x, const float y,
                                              const int alignment, const int wordWrap,
                                              const int centreVertically) {
    auto label = std::make_unique<TLabel>();
    label->Text = text;
    label->X = x;
    label->Y = y;
    label->Alignment = alignment;
    label->WordWrap = wordWrap;
    label->CentreVertically = centreVertically;
    label->Color = TColor::Create(255, 255, 255, 1.0f);
    return label;
}

float TLabel::CalcHeight() {
    if (WordWrap > 0) {
        // Before the first wrap H is left as it was, so the result is 0 only while H still has its
        // initial value.
        if (TotalLines > 0) {
            CalcWordWrappedHeight();
        }
    } else {
        TFont::CalcHeight();
    }
    return H * Scale;
}

int TLabel::AutoScale(const float maxWidth) {
    CalcWidth();
    if (W > maxWidth) {
        // W is unscaled, so the new scale replaces the old one instead of compounding: a width of
        // 200 with a limit of 150 gives 0.75.
        Scale = maxWidth / W;
    }
    return 0;
}

int TLabel::CalcSize() {
    CalcWidth();
    CalcHeight();
    return 0;
}

float TLabel::CalcWidth() {
    if (BitmapFont) {
        W = float(BitmapFont->StringWidth(Text));
    } else {
        platform::SetImageFont(ImageFont);
        W = float(platform::TextWidth(Text));
    }
    return W * Scale;
}

int TLabel::CalcWordWrappedHeight() {
    H = float(TotalLines * LineGap);
    return 0;
}

int TLabel::Draw(const float offsetX, const float offsetY, const int useColour) {
    if (Visible == 0) {
        return 0;
    }
    const float scaleX = platform::GetScaleX();
    const float scaleY = platform::GetScaleY();
    if (Scale != 1.0f) {
        // The caller's scale is kept as a factor: 2 outside and 0.5 here draw at 1.
        platform::SetScale(scaleX * Scale, scaleY * Scale);
    }
    if (!BitmapFont) {
        platform::SetImageFont(ImageFont);
    }
    float alpha = Alpha;
    if (useColour != 0 && Color) {
        Color->Apply();
        // The two alphas multiply: 0.5 and 0.5 give 0.25.
        alpha *= Color->Alpha;
    }
    if (alpha != 1.0f) {
        platform::SetAlpha(alpha);
    }
    const float x = X + offsetX;
    if (WordWrap > 0) {
        for (int i = 0; i < TotalLines; ++i) {
            // LineGap is unscaled, so the step is scaled here: a gap of 20 at scale 0.5 puts line
            // tops 10 apart.
            DrawTextLine(TextArray[std::size_t(i)], x, Y + offsetY + float(i * LineGap) * Scale, useColour);
        }
    } else if (CentreVertically != 0) {
        // An image font relies on the H last measured, so CalcHeight must have run after the font
        // was set.
        float half = H / 2.0f;
        if (BitmapFont) {
            CalcHeight();
            // The drawing scale already contains the label's Scale: an H of 20 at a combined 0.5
            // moves the text up by 5.
            half = H / 2.0f * platform::GetScaleY();
        }
        DrawTextLine(Text, x, Y - half + offsetY, useColour);
    } else {
        DrawTextLine(Text, x, Y + offsetY, useColour);
    }
    if (Scale != 1.0f) {
        platform::SetScale(scaleX, scaleY);
    }
    // What every coloured object leaves behind, whether or not this label had a colour to apply.
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(1.0f);
    return 1;
}

int TLabel::DrawTextLine(const std::string& text, const float x, const float y, const int useColour) {
    const int shadow = Shadow ? 1 : 0;
    if (Shadow) {
        Shadow->ApplyToText();
        if (useColour != 0 && Color) {
            textDrawingState().ccTextAlpha = Color->Alpha;
        }
    }
    if (!BitmapFont) {
        return ccDrawTextAligned(text, x, y, shadow, Alignment, RoundCoords);
    }
    // RoundCoords of 1 forces rounding on both axes; any other value leaves each axis to its own
    // flag. Image fonts use RoundCoords alone.
    const int roundX = RoundCoords == 1 ? 1 : RoundXCoord;
    const int roundY = RoundCoords == 1 ? 1 : RoundYCoord;
    if (shadow != 0) {
        return BitmapFont->DrawAlignedWithShadow(text, double(x), double(y), Alignment, roundX, roundY);
    }
    return BitmapFont->DrawAligned(text, double(x), double(y), Alignment, roundX, roundY, 0);
}

int TLabel::PreCalcWordWrap() {
    if (!BitmapFont) {
        // The wrap measures with the current image font, so it must be selected first.
        platform::SetImageFont(ImageFont);
    }
    TextArray = ccWordWrapArray(ccSplitStringIntoLines(Text), WordWrap, BitmapFont.get(), Scale);
    TotalLines = int(TextArray.size());
    if (LineGap == 0) {
        // Once filled in, the gap is no longer 0, so a later font change keeps it unless LineGap
        // is reset to 0 first.
        LineGap =
            BitmapFont ? ccTrunc(BitmapFont->StringHeight(BitmapFont->TestString)) : platform::TextHeight();
    }
    return CalcWordWrappedHeight();
}

int TLabel::SetLineGap(const int gap) {
    LineGap = gap;
    // H becomes lines times gap, 3 x 20 = 60 for example, and 0 when nothing has been wrapped.
    return CalcWordWrappedHeight();
}
