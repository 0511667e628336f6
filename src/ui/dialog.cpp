/*
 * Sizes, places, animates and draws a box with a caption and an optional header, menu and
 * pictures. Start makes it active, SetTransitions begins the opening, and Close ends it through
 * Finalise, either at once or when the closing transition has run out in ManageTransitions.
 * Transitioning is the switch they share: 0 in place, 1 opening, 2 closing. Manage works out
 * OffsetX and OffsetY, and Draw adds them to the parts, so x and y stay the resting place. Init
 * has to come first, because later steps use Caption without a test.
 */
#include "ui/dialog.hpp"

#include "common/drawing.hpp"
#include "common/host_folders.hpp"
#include "common/host_input.hpp"
#include "common/host_sound.hpp"
#include "common/numbers.hpp"
#include "common/screen_size.hpp"
#include "common/shadow.hpp"
#include "common/text_drawing.hpp"
#include "gfx/animation.hpp"
#include "gfx/channel_array.hpp"
#include "gfx/color.hpp"
#include "gfx/game_sound.hpp"
#include "gfx/sprite.hpp"
#include "platform/audio_channel.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "platform/random.hpp"
#include "resources/game_image.hpp"
#include "ui/label.hpp"
#include "ui/menu.hpp"

#include <utility>

namespace {

// A request and not a direction: it is replaced by a number from 1 to 4, which stand for the top,
// right, bottom and left edge.
constexpr int kRandomSlide = 5;
constexpr float kHighlightAlpha = 0.5f;

// Every dialog sound goes through the game's channel pool, on whichever channel is free.
std::shared_ptr<TGameChannel> PlayThroughPool(const std::shared_ptr<TGameSound>& sound) {
    // Without a sound or a pool the result is null and the dialog stays silent, so callers that
    // keep the channel have to test it.
    TChannelArray* const pool = HostSound()->EffectChannels();
    if (!sound || pool == nullptr) {
        return nullptr;
    }
    return pool->PlayGameSound(*sound, nullptr, 1.0f, 0.0f);
}

std::unique_ptr<TAnimation> NewTransition(const int ms) {
    return TAnimation::Create(ms, 0, 0, 0, 0);
}

} // namespace

TDialog::TDialog() = default;

TDialog::~TDialog() = default;

int TDialog::Init(const std::string& caption, std::shared_ptr<platform::Image> background, const int width,
                  const int height, const int left, const int top) {
    Caption = TLabel::CreateSpecial(caption, 0.0f, 0.0f, 1, 0, 0);
    Background = std::move(background);
    DialogColor = TColor::Create(150, 150, 150, 1.0f);
    w = width;
    // A width of 0 lets CalcSize take the width from the caption, unless a background picture sets
    // it.
    FixedWidth = width != 0 ? 1 : 0;
    h = height;
    x = left;
    y = top;
    return 0;
}

int TDialog::Start() {
    CalcAll();
    MenuPosition();
    // Saved only when the dialog was inactive. A second Start would otherwise save the 1 set here,
    // and Finalise would put that back as the old setting.
    if (Active == 0) {
        int& ignoreEscape = HostInput()->EscapeKeyIgnored();
        OldIgnoreEscapeKey = ignoreEscape;
        ignoreEscape = 1;
    }
    Active = 1;
    // CalcOffset has no case for the random value, so a direction has to be drawn before it runs.
    if (Slide == kRandomSlide) {
        Slide = platform::GameRandom().Int(1, 4);
    }
    CalcOffset();
    return 0;
}

int TDialog::SetupCaption(std::shared_ptr<platform::Font> imageFont, std::shared_ptr<TColor> color,
                          std::shared_ptr<TShadow> shadow, std::shared_ptr<TBitmapFont> bitmapFont) {
    Caption->Init(std::move(imageFont), std::move(color), std::move(shadow), 0, std::move(bitmapFont),
                  nullptr, "");
    // The new font changes the caption's width and height, so the box and everything placed from
    // it are worked out again.
    CalcAll();
    MenuPosition();
    return 0;
}

int TDialog::SetupTextHeader(const std::string& text, std::shared_ptr<platform::Font> imageFont,
                             std::shared_ptr<TColor> color, std::shared_ptr<TShadow> shadow,
                             std::shared_ptr<TBitmapFont> bitmapFont, const int left, const int top,
                             const int centreVertically) {
    TextHeader = TLabel::CreateSpecial(text, float(left), float(top), 1, 0, centreVertically);
    TextHeader->Init(std::move(imageFont), std::move(color), std::move(shadow), 0, std::move(bitmapFont),
                     nullptr, "");
    return 0;
}

int TDialog::SetSlide(const int direction, const int sine) {
    Slide = direction == kRandomSlide ? platform::GameRandom().Int(1, 4) : direction;
    SlideSine = sine;
    if (Slide > 0) {
        // Whole pixels would make a sliding text jitter against its box.
        Caption->RoundCoords = 0;
        if (TextHeader) {
            TextHeader->RoundCoords = 0;
        }
    }
    return 0;
}

int TDialog::SetTransitions(const int openMs, const int closeMs, const float dim, const int fade,
                            const int direction, const int sine) {
    SetSlide(direction, sine);
    // A time of 0 makes no transition, and the dialog stands in place from the start.
    if (openMs > 0) {
        TransitionIn = NewTransition(openMs);
        TransitionIn->Start();
        Transitioning = 1;
        // Worked out now, so that a Draw before the next Manage already shows the dialog at the
        // start of its slide.
        CalcOffset();
        PlayThroughPool(SlideInSound);
    }
    if (closeMs > 0) {
        TransitionOut = NewTransition(closeMs);
    }
    DimBackground = dim;
    FadeDialog = fade;
    return 0;
}

// The size has to come first, since the labels are placed from the box and from the caption's
// height after wrapping.
int TDialog::CalcAll() {
    CalcSize();
    SetLabelsXY();
    return 0;
}

int TDialog::CalcSize() {
    TLabel& caption = *Caption;
    caption.CalcWidth();
    caption.CalcHeight();
    // A background picture overrides the given size, even a fixed width. Without one the height
    // stays as Init was given it.
    if (Background) {
        Background->SetHandle(0.0f, 0.0f);
        w = Background->Width();
        h = Background->Height();
    } else if (FixedWidth == 0) {
        w = ccTrunc(caption.W + float(2 * Border));
    }
    if (FixedWidth != 0) {
        int wrap = 0;
        // A positive WordWrapWidth is the limit itself, 0 means the inside of the box, and a
        // negative one never wraps. With 0, a box of 300 and a border of 20, a caption of 280
        // needs 320 and is wrapped at 260.
        if (WordWrapWidth > 0 && caption.W > float(WordWrapWidth)) {
            wrap = WordWrapWidth;
        } else if (WordWrapWidth == 0 && caption.W + float(2 * Border) > float(w)) {
            wrap = w - 2 * Border;
        }
        // A caption that fits keeps whatever wrap it had.
        if (wrap != 0) {
            caption.WordWrap = wrap;
            caption.PreCalcWordWrap();
            // Wrapping changes the height, which SetLabelsXY needs for vertical centring.
            caption.CalcHeight();
        }
    }
    CalcXY();
    return 0;
}

int TDialog::CalcXY() {
    // Needs the final w and h, so it runs at the end of CalcSize. With another value of Centre, x
    // and y stay as they were given.
    if (Centre == 1) {
        x = (ScreenWidth - w) / 2;
        y = (ScreenHeight - h) / 2;
    }
    return 0;
}

int TDialog::CalcOffset() {
    OffsetX = 0.0f;
    OffsetY = 0.0f;
    // The offset was cleared above, so a finished transition or a dialog without a slide sits
    // exactly at x, y.
    if (Transitioning <= 0 || Slide <= 0) {
        return 0;
    }
    // b runs from 1 (beyond the screen edge) to 0 (in place) while opening, and back while closing.
    float b = 1.0f;
    if (Transitioning == 1 && TransitionIn) {
        // The sine ratios run the opposite way from what b needs, hence the subtraction.
        b = SlideSine != 0 ? 1.0f - TransitionIn->GetRatioInvSine() : TransitionIn->GetRatio();
    } else if (Transitioning == 2 && TransitionOut) {
        b = SlideSine != 0 ? 1.0f - TransitionOut->GetRatioSine() : TransitionOut->GetRatioInv();
    }
    const float extra = float(SlideExtra);
    switch (Slide) {
    case 1:
        // With y at 200, h at 100 and SlideExtra at 20 the slide starts at -320, which puts the
        // bottom edge 20 pixels above the screen.
        OffsetY = -(float(y + h) + extra) * b;
        break;
    case 2:
        // Measured from the left edge of the box, so at b = 1 the whole box is past the right side
        // by SlideExtra.
        OffsetX = (float(ScreenWidth - x) + extra) * b;
        break;
    case 3:
        OffsetY = (float(ScreenHeight - y) + extra) * b;
        break;
    case 4:
        OffsetX = -(float(x + w) + extra) * b;
        break;
    default:
        break;
    }
    return 0;
}

int TDialog::CaptionGetCentredX() {
    return x + w / 2;
}

int TDialog::HeaderLoad(const std::string& name, const float px, const float py) {
    Header = TSprite::Create(TGameImage::Create(HostFolders()->ImageFolder() + name + Ext, -1, 1), px, py);
    return 0;
}

int TDialog::SetLabelsXY() {
    TLabel& caption = *Caption;
    // Both at 0 means automatic placing. Otherwise they are screen positions and not distances
    // from the box; the caption offsets below are added either way.
    if (CaptionOX == 0 && CaptionOY == 0) {
        caption.X = float(CaptionGetCentredX());
        if (caption.WordWrap > 0 || CaptionCentreVert != 0) {
            // Puts the middle of the text on the middle of the box: y at 100, h at 200 and a
            // caption 40 high at scale 1 give 180.
            caption.Y = float(y + h / 2) - caption.H / 2.0f * caption.Scale;
        } else {
            caption.Y = float(y + Border);
        }
    } else {
        caption.X = float(CaptionOX);
        caption.Y = float(CaptionOY);
    }
    caption.X += float(CaptionOffsetX);
    caption.Y += float(CaptionOffsetY);
    return 0;
}

int TDialog::MenuPosition() {
    if (Menu) {
        Menu->ManageNoSound(OffsetX, OffsetY);
    }
    return 0;
}

int TDialog::MenuGetCentredX() {
    // Needs a Menu, unlike MenuPosition, which does nothing without one.
    return x + (w - Menu->CalcWidth()) / 2;
}

int TDialog::Manage() {
    return ManageCore();
}

int TDialog::ManageCore() {
    if (Active == 0) {
        return 0;
    }
    // The dialog has just closed in this tick, so its menu must not be managed any more. The
    // result is still 1; 0 comes only from a dialog that was already inactive.
    if (ManageTransitions() == 1) {
        return 1;
    }
    if (!Menu) {
        return 1;
    }
    // A disabled or closing dialog lets the menu's fixed glow run on but takes no clicks. While it
    // opens, an enabled dialog does not manage its menu at all.
    if (Disabled != 0 || Transitioning == 2) {
        Menu->ManageFixedGlowOnly();
    } else if (Transitioning == 0) {
        Menu->Manage(0.0f, 0.0f);
    }
    return 1;
}

int TDialog::ManageTransitions() {
    if (TransitionIn && TransitionIn->Manage() == 1) {
        Transitioning = 0;
        if (FadeDialog != 0) {
            // Draw hands out the alpha only while it differs from 1, so without this the parts
            // would keep the last partial value of the fade.
            SetAlphas(1.0f);
        }
        if (ActivateSound) {
            FadeChannel = PlayThroughPool(ActivateSound);
        }
        ccFlushAll();
    }
    if (TransitionOut) {
        if (TransitionOut->Manage() == 1) {
            if (FadeDialog != 0) {
                SetAlphas(0.0f);
            }
            Transitioning = 0;
            ccFlushAll();
            // Runs only now, so the dialog stays active and drawn, and CloseResult unset by this
            // Close, until the closing transition is over.
            Finalise();
            FadeOutActivateSound(0.0f);
            return 1;
        }
        if (Transitioning == 2) {
            // The ratio falls from 1 to 0 while closing, so the activation sound fades out along
            // with the dialog.
            FadeOutActivateSound(TransitionOut->GetRatio());
        }
    }
    // Follows the end of the transitions above, so the labels are back on whole pixels in the very
    // tick the dialog comes to rest.
    RoundLabels();
    CalcOffset();
    return 0;
}

int TDialog::Draw() {
    if (Active == 0) {
        return 0;
    }
    Alpha = 1.0f;
    float dim = DimBackground;
    if (Transitioning == 1 && TransitionIn) {
        if (FadeDialog != 0) {
            Alpha = TransitionIn->GetRatioInv();
        }
        if (DimBackground != 0.0f) {
            // The dimming follows the transition even without FadeDialog: a DimBackground of 0.6
            // stands at 0.3 halfway through.
            dim = TransitionIn->GetRatioInv() * DimBackground;
        }
    } else if (Transitioning == 2 && TransitionOut) {
        if (FadeDialog != 0) {
            Alpha = TransitionOut->GetRatio();
        }
        if (DimBackground != 0.0f) {
            dim = TransitionOut->GetRatio() * DimBackground;
        }
    }
    if (dim > 0.0f) {
        ccDimScreen(dim);
    }
    platform::SetAlpha(Alpha);
    if (Alpha != 1.0f) {
        SetAlphas(Alpha);
    }
    DrawBox();
    DoDrawHighlight(Alpha);
    if (Header) {
        Header->UseOffset = Slide != 0 ? 1 : 0;
        if (Slide != 0) {
            Header->offx = OffsetX;
            Header->offy = OffsetY;
        }
        Header->Draw();
    }
    if (TextHeader) {
        TextHeader->Draw(OffsetX, OffsetY, 1);
    }
    Caption->Draw(OffsetX, OffsetY, 1);
    // Put back to full, so the alpha of the labels does not carry over into text drawn later.
    textDrawingState().ccTextAlpha = 1.0f;
    // MenuShow only hides the menu; ManageCore still runs it.
    if (Menu && MenuShow != 0) {
        Menu->Draw(OffsetX, OffsetY);
    }
    if (Picture) {
        DrawPicture(*Picture, PictureX, PictureY, PictureScale, PictureAngle, PictureShadow);
    }
    if (Picture2) {
        DrawPicture(*Picture2, Picture2X, Picture2Y, Picture2Scale, Picture2Angle, Picture2Shadow);
    }
    platform::SetAlpha(1.0f);
    return 1;
}

// Picture and Picture2 are left out because DrawPicture uses the dialog's Alpha directly.
int TDialog::SetAlphas(const float alpha) {
    if (Header) {
        Header->Alpha = alpha;
    }
    if (Menu) {
        Menu->SetAlpha(alpha);
    }
    Caption->Alpha = alpha;
    if (TextHeader) {
        TextHeader->Alpha = alpha;
    }
    return 0;
}

// Takes effect at the next CalcSize, so it belongs before Start or SetupCaption.
int TDialog::SetWordWrap(const int width) {
    FixedWidth = 1;
    WordWrapWidth = width;
    return 0;
}

int TDialog::DoDrawHighlight(const float alpha) {
    if (DrawHighlight == 0) {
        return 0;
    }
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(kHighlightAlpha * alpha);
    const float left = float(x) + OffsetX;
    const float top = float(y) + OffsetY;
    // Only the top and left edges are drawn. The 1 taken off ends the line on the last pixel of
    // the box: from 100 with a width of 50 it ends at 149.
    platform::DrawLine(left, top, left + float(w - 1), top);
    platform::DrawLine(left, top, left, top + float(h - 1));
    platform::SetAlpha(alpha);
    return 0;
}

// With a closing transition the return value is 0, and the result appears in CloseResult once
// Finalise has run. Without one the dialog is finished on return and the result is handed back
// directly.
int TDialog::Close(const int result) {
    CloseResultTemp = result;
    if (TransitionOut) {
        TransitionOut->Start();
        Transitioning = 2;
        PlayThroughPool(SlideOutSound);
        return 0;
    }
    Finalise();
    return CloseResultTemp;
}

int TDialog::Finalise() {
    Active = 0;
    if (ReenableEscapeKey != 0) {
        // Puts back the saved value and not 0, so a dialog closed on top of another leaves Escape
        // ignored for the one below.
        HostInput()->EscapeKeyIgnored() = OldIgnoreEscapeKey;
    }
    CloseResult = CloseResultTemp;
    return 0;
}

int TDialog::Kill() {
    // A dialog dropped while active still has to give the Escape setting back.
    if (Active != 0) {
        Finalise();
    }
    // The caption is emptied but its object stays, unlike the parts set to null below.
    Caption->Kill();
    if (Menu) {
        Menu->Kill();
    }
    Background = nullptr;
    Shadow = nullptr;
    DialogColor = nullptr;
    Menu = nullptr;
    Picture = nullptr;
    Picture2 = nullptr;
    ActivateSound = nullptr;
    SlideInSound = nullptr;
    SlideOutSound = nullptr;
    return 0;
}

void TDialog::RoundLabels() {
    int round = 1;
    int roundX = 0;
    int roundY = 0;
    if (Slide > 0) {
        // The axis the dialog slides along is left unrounded while it moves, so the text glides with it.
        const int still = Transitioning == 0 ? 1 : 0;
        round = 0;
        if (Slide == 1 || Slide == 3) {
            roundX = 1;
            roundY = still;
        } else if (Slide == 2 || Slide == 4) {
            roundX = still;
            roundY = 1;
        }
    }
    for (TLabel* const label : {Caption.get(), TextHeader.get()}) {
        if (label != nullptr) {
            label->RoundCoords = round;
            label->RoundXCoord = roundX;
            label->RoundYCoord = roundY;
        }
    }
}

void TDialog::FadeOutActivateSound(const float ratio) {
    if (!FadeChannel) {
        return;
    }
    FadeChannel->OriginalVolume = ratio;
    if (FadeChannel->Channel) {
        // Scales the game's effects volume, given in percent: 80 at a ratio of 0.5 sets 0.4.
        FadeChannel->Channel->SetVolume(float(HostSound()->EffectsVolume()) / 100.0f * ratio);
    }
}

void TDialog::DrawBox() {
    const float left = float(x) + OffsetX;
    const float top = float(y) + OffsetY;
    if (Background) {
        ccDrawImage(*Background, left, top, Shadow.get());
        return;
    }
    if (DialogColor) {
        DialogColor->Apply();
    }
    ccDrawRect(left, top, float(w), float(h), Shadow.get());
    TColor().Restore();
    // Set again after the colour and shadow calls, so the parts drawn next start from the dialog's
    // own alpha.
    platform::SetAlpha(Alpha);
}

void TDialog::DrawPicture(const TGameImage& picture, const int px, const int py, const float scale,
                          const float angle, const std::shared_ptr<TShadow>& shadow) {
    platform::SetScale(scale, scale);
    platform::SetRotation(angle);
    // Picture positions are screen positions: only the slide offset is added, not x or y.
    const float left = float(px) + OffsetX;
    const float top = float(py) + OffsetY;
    if (shadow) {
        // Kept so the fade is applied to the shadow once per draw. Otherwise a shadow alpha of 0.5
        // under an Alpha of 0.5 would be 0.25 in one frame and 0.125 in the next.
        const float ownAlpha = shadow->Alpha;
        shadow->Alpha *= Alpha;
        shadow->Apply();
        picture.Draw(left + shadow->X, top + shadow->Y);
        shadow->Restore();
        shadow->Alpha = ownAlpha;
    }
    platform::SetAlpha(Alpha);
    picture.Draw(left, top);
    platform::SetScale(1.0f, 1.0f);
    platform::SetRotation(0.0f);
}
