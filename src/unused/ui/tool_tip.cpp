/*
 * Times how long the pointer rests on a target and shows a captioned picture after that. Collide
 * does the work of each tick: it counts, sets Visible once the limit is passed, places the tip and
 * lets FadeStep move FadeLevel and clear Visible again. Draw paints from that state without
 * advancing it. The owner must set the picture and the font first, and call SetText for the lines
 * to draw.
 */
#include "unused/ui/tool_tip.hpp"

#include "common/host_input.hpp"
#include "common/host_sound.hpp"
#include "common/host_timing.hpp"
#include "common/mouse_record.hpp"
#include "common/numbers.hpp"
#include "common/screen_size.hpp"
#include "common/strings.hpp"
#include "common/text_drawing.hpp"
#include "common/tick_delta.hpp"
#include "common/word_wrap.hpp"
#include "gfx/channel_array.hpp"
#include "gfx/color.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "resources/game_image.hpp"
#include "ui/bitmap_font.hpp"
#include "ui/font_style.hpp"

#include <algorithm>
#include <stdexcept>

int TToolTip::Collide(const int hovering) {
    // Taken before Visible can change, so the sound plays only on the tick the tip comes up. A tip
    // still fading out counts as visible and returns without a sound.
    const bool wasVisible = Visible != 0;
    bool shown = false;
    if (hovering == 0) {
        // Leaving the target loses the time counted so far, so the rest has to be unbroken.
        CollideCounter = 0.0f;
    } else {
        CollideCounter += Delta();
        // With the default 50 and a Delta of 1, the tip comes up on the 51st tick. The counter is
        // then held at 50, so the next tick passes the limit again.
        if (CollideCounter > float(CollideCounterMax)) {
            Visible = 1;
            CollideCounter = float(CollideCounterMax);
            shown = true;
            TChannelArray* const pool = HostSound()->EffectChannels();
            if (!wasVisible && ToolTipSound && pool != nullptr) {
                pool->PlayGameSound(*ToolTipSound, nullptr, 1.0f, 0.0f);
            }
        }
    }
    // A hidden tip is placed on each hovering tick, including the one on which it comes up; after
    // that it stays put unless SetCoordsOnceOnly is 0.
    if (hovering != 0 && DrawUnderMouseCursor != 0 && (SetCoordsOnceOnly == 0 || !wasVisible)) {
        PlaceAtPointer();
    }
    FadeStep(shown);
    return 0;
}

int TToolTip::Kill() {
    ToolTipSound = nullptr;
    return 0;
}

int TToolTip::Draw() {
    if (Visible == 0) {
        return 0;
    }
    TBitmapFont& bitmapFont = TextFont();
    if (Fade != 0) {
        platform::SetAlpha(FadeLevel);
        if (Font->Color) {
            Font->Color->Alpha = FadeLevel;
        }
    }
    const TGameImage& picture = Picture();
    platform::DrawImage(*picture.image, x, y, 0);
    Font->Apply();
    // The bitmap font may serve other text too, so its scale is changed for this call and then put
    // back.
    const double oldScale = bitmapFont.ScaleFactor;
    bitmapFont.ScaleFactor = double(FontScale);
    bitmapFont.DrawStringArray(TextWrapped, double(x + picture.w2),
                               double(y + picture.h2 + float(TextYOffset)), true, false, 1, 0,
                               Font->Shadow ? 1 : 0, 0, 1);
    bitmapFont.ScaleFactor = oldScale;
    if (Font->Color) {
        Font->Color->Restore();
    }
    if (Fade != 0) {
        platform::SetAlpha(1.0f);
        textDrawingState().ccTextAlpha = 1.0f;
    }
    return 1;
}

int TToolTip::SetCollideCounterMax(const int ms) {
    // The fraction is cut off, so the limit is a whole number of ticks.
    CollideCounterMax = ccTrunc(HostTiming()->CalcAnimLength(ms));
    return 0;
}

int TToolTip::SetText(const std::string& text) {
    if (Fade != 0 && FadeLevel > 0.0f) {
        return 0;
    }
    Text = text;
    // Wrapping happens only here, so a later change of TextDrawWidth or Font needs another
    // SetText.
    TextWrapped = ccWordWrapArray(ccSplitStringIntoLines(text), TextDrawWidth, &TextFont(), 1.0f);
    return 1;
}

void TToolTip::PlaceAtPointer() {
    const TMouseRecord& mouse = *HostInput()->MouseRecord();
    const TGameImage& picture = Picture();
    const int below = mouse.y + mouse.h + GapFromMouse;
    // On a screen 600 high, a pointer at y 560 with h 20 and a gap of 5 gives 585. A picture 40
    // high would reach 625, so it goes above the pointer, at 515.
    if (AlwaysShowAboveMouse != 0 || below + picture.h >= ScreenHeight) {
        y = float(mouse.y - GapFromMouse - picture.h);
    } else {
        y = float(below);
    }
    // On a screen 800 wide, a picture 200 wide with the pointer at 650 would reach 850, so it is
    // set at 600.
    x = mouse.x + picture.w >= ScreenWidth ? float(ScreenWidth - picture.w) : float(mouse.x + XOffset);
}

// At the default speeds and a Delta of 1, a full fade-in takes about 50 ticks and a full fade-out
// about 25.
void TToolTip::FadeStep(const bool shown) {
    if (Fade == 0) {
        Visible = shown ? Visible : 0;
        return;
    }
    if (shown) {
        FadeLevel = std::min(1.0f, FadeLevel + FadeInSpeed * Delta());
        return;
    }
    FadeLevel -= FadeOutSpeed * Delta();
    // This branch also runs for a tip that is not up, so the level is held at 0 rather than
    // sinking further.
    if (FadeLevel <= 0.0f) {
        FadeLevel = 0.0f;
        Visible = 0;
    }
}

const TGameImage& TToolTip::Picture() const {
    // PlaceAtPointer calls this while the tip is still hidden, so a missing picture shows up on
    // the first hovering tick, not at the first Draw.
    if (!image) {
        throw std::logic_error("TToolTip: the tip has no picture");
    }
    return *image;
}

TBitmapFont& TToolTip::TextFont() const {
    // SetText measures with this font, so the font has to be set before the text.
    if (!Font || !Font->BitmapFont) {
        throw std::logic_error("TToolTip: the tip's text needs a font with a bitmap font");
    }
    return *Font->BitmapFont;
}
