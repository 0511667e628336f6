/*
 * Shows a window of StartList to EndList over Strings and tracks the selected row. The owner fills
 * Strings, then calls SetCoords before SetupFont, because working out the row height may also cut
 * the box's height. Manage finds the row under a click and selects it, timing double-clicks
 * between ticks, and Draw paints the rows and the highlight. LineHeight ties the highlight to the
 * click areas, while Index and Value carry the selection to the owner.
 */
#include "unused/ui/vl_list_box.hpp"

#include "common/drawing.hpp"
#include "common/host_input.hpp"
#include "common/host_timing.hpp"
#include "common/mouse_record.hpp"
#include "common/numbers.hpp"
#include "common/shadow.hpp"
#include "common/text_drawing.hpp"
#include "common/tick_delta.hpp"
#include "gfx/box.hpp"
#include "gfx/color.hpp"
#include "gfx/game_sound.hpp"
#include "platform/audio.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "ui/font_style.hpp"

#include <cmath>

VLListBox::VLListBox() : ClickChannel(platform::AllocChannel()) {}

std::shared_ptr<VLListBox> VLListBox::Create(const int unused, const int gap, const int centred,
                                             const int drawBox, const int doubleClickMs) {
    auto box = std::make_shared<VLListBox>();
    // Runs before Font and Box exist, so an override of Init must not touch them.
    box->Init(unused, gap, centred, drawBox);
    box->Font = TFont::Create(nullptr, TColor::Create(255, 255, 255, 1.0f), nullptr, 0, nullptr, nullptr, "");
    box->Box = TBox::Create(0.0f, 0.0f, 0.0f, 0.0f, TColor::Create(0, 0, 0, 1.0f));
    box->HighlightCol = TColor::Create(0, 0, 150, 1.0f);
    // Manage counts the window down by Delta, so the milliseconds are converted first.
    box->DoubleClickTime = HostTiming()->CalcAnimLength(doubleClickMs);
    return box;
}

int VLListBox::CalcLineHeight() {
    LineHeight = ccTrunc(Font->H + float(2 * Gap));
    // A font 16 high with a gap of 5 gives rows of 26, and a box 200 high is cut to 7 rows, 182. A
    // row height of 0 is kept out of the division.
    if (RoundHeight != 0 && LineHeight > 0) {
        const float lineHeight = float(LineHeight);
        // The cut height replaces the old one, so a later, smaller row height starts from it;
        // SetCoords has to restore the full height.
        Box->H = std::floor(Box->H / lineHeight) * lineHeight;
    }
    return 0;
}

int VLListBox::ClearIndex() {
    Index = -1;
    Clicked = -1;
    Value.clear();
    return 0;
}

int VLListBox::Draw() {
    if (DrawBox != 0) {
        Box->Draw();
    }
    const int alignment = Centred != 0 ? 1 : 0;
    const float x = float(ccTrunc(Centred != 0 ? Box->X + Box->W / 2.0f : Box->X + float(TextBorder)));
    float y = float(ccTrunc(Box->Y + float(Gap)));
    // The highlight is drawn either here or after the texts, never both; drawn last, it lies over
    // them.
    if (HighlightUnder != 0) {
        DrawHighlight();
    }
    Font->Apply();
    // A window that reaches past the list shows nothing at all, as the owner has not yet fitted it.
    if (EndList < int(Strings.size())) {
        for (int entry = StartList; entry <= EndList; ++entry) {
            // An entry outside the list still uses up its row, so with StartList at -1 the first
            // text stands in the second row.
            if (HasEntry(entry)) {
                DrawEntry(Strings[std::size_t(entry)], x, y, alignment);
            }
            // The highlight and the click test step by LineHeight, so this step has to agree with
            // it or the texts drift away from their rows.
            y += float(platform::TextHeight() + 2 * Gap);
        }
    }
    if (Font->Color) {
        Font->Color->Restore();
    }
    if (HighlightUnder == 0) {
        DrawHighlight();
    }
    return 0;
}

int VLListBox::DrawHighlight() {
    // A selection scrolled out of the window stays selected but gets no bar.
    if (Index < StartList || Index > EndList || !HighlightCol) {
        return 0;
    }
    HighlightCol->Apply();
    // With StartList 3, Index 5 and rows of 26, the bar starts 52 below the top of the box.
    ccDrawRect(Box->X, Box->Y + float((Index - StartList) * LineHeight), Box->W, float(LineHeight));
    HighlightCol->Restore();
    return 0;
}

int VLListBox::Init(int /*unused*/, const int gap, const int centred, const int drawBox) {
    Gap = gap;
    Centred = centred;
    DrawBox = drawBox;
    return 0;
}

int VLListBox::Kill() {
    // Box and Font are told to drop their parts but stay allocated. Index and Value keep their
    // last selection.
    Box->Kill();
    Font->Kill();
    Strings.clear();
    HighlightCol = nullptr;
    ClickChannel = nullptr;
    return 0;
}

int VLListBox::Manage() {
    if (HostInput()->MouseRecord()->GetMh(1) != 0) {
        if (const int entry = EntryUnderPointer(); entry != -1) {
            ClickEntry(entry);
        }
    }
    // Counted down after the click is handled, so the tick of the click already uses up part of
    // the window.
    if (DoubleClickCounter > 0.0f) {
        DoubleClickCounter -= Delta();
    }
    return 0;
}

int VLListBox::SetCoords(const float x, const float y, const float w, const float h) {
    Box->X = x;
    Box->Y = y;
    Box->W = w;
    Box->H = h;
    return 0;
}

int VLListBox::SetIndex(const int index) {
    // Stored unchecked, so code that reads Index must test it before using it on Strings.
    Index = index;
    Value = HasEntry(index) ? Strings[std::size_t(index)] : std::string();
    return 0;
}

int VLListBox::SetupBox(std::shared_ptr<TColor> color) {
    Box->Color = std::move(color);
    return 0;
}

int VLListBox::SetupFont(std::shared_ptr<platform::Font> imageFont, std::shared_ptr<TColor> color,
                         std::shared_ptr<TShadow> shadow) {
    Font->Init(std::move(imageFont), std::move(color), std::move(shadow), 0, nullptr, nullptr, "");
    // A new font changes the row height, so it is worked out again at once.
    return CalcLineHeight();
}

bool VLListBox::HasEntry(const int entry) const {
    // The comparison is signed, which catches negative entries before callers cast them to an
    // unsigned index.
    return entry >= 0 && entry < int(Strings.size());
}

int VLListBox::EntryUnderPointer() const {
    const TMouseRecord& mouse = *HostInput()->MouseRecord();
    const float mx = float(mouse.x);
    const float my = float(mouse.y);
    if (mx < Box->X || mx >= Box->X + Box->W) {
        return -1;
    }
    // If EndList lies below StartList the loop does not run and no row is found.
    for (int slot = 0; slot <= EndList - StartList; ++slot) {
        const float top = Box->Y + float(slot * LineHeight);
        // Both edges are excluded: with the box at y 100 and rows of 26, row 0 takes 101 to 125
        // and a pointer at exactly 126 hits nothing. While LineHeight is 0, no row can be hit.
        if (top < my && my < top + float(LineHeight)) {
            const int entry = StartList + slot;
            return HasEntry(entry) ? entry : -1;
        }
    }
    return -1;
}

void VLListBox::ClickEntry(const int entry) {
    // Compares with the previous selection, so it must come before SetIndex. The second click of a
    // pair makes no sound.
    if (DoubleClickCounter > 0.0f && Index == entry) {
        DoubleClicked = entry;
    } else if (ClickSound) {
        ClickSound->PlayInChannel(ClickChannel, 0.0f);
    }
    SetIndex(entry);
    // The second click of a pair restarts the window too, so a quick third click on the same entry
    // counts as another double-click.
    DoubleClickCounter = DoubleClickTime;
}

void VLListBox::DrawEntry(const std::string& text, const float x, const float y, const int alignment) const {
    // A font without a colour draws its text fully opaque.
    const float alpha = Font->Color ? Font->Color->Alpha : 1.0f;
    if (Font->Shadow) {
        Font->Shadow->ApplyToText();
        // Shadowed text takes its opacity from ccTextAlpha, while the plain branch sets the
        // platform's alpha instead.
        textDrawingState().ccTextAlpha = alpha;
        ccDrawTextAligned(text, x, y, 1, alignment, 1);
    } else {
        platform::SetAlpha(alpha);
        ccDrawTextAligned(text, x, y, 0, alignment, 1);
    }
}
