/*
 * Shows rows of text, lets the player select one by click or arrow key, and reports double-clicks.
 * Manage takes the scroll position from the scroll bar, then handles clicks and keys, which all
 * end in SetIndex; Draw paints from the resulting state. TopIndex, Limit and LineHeight together
 * decide which rows are visible and where, for drawing and hit-testing alike. After Create, call
 * SetCoords and then SetupFont, because the line count comes from both the box height and the font
 * height.
 */
#include "ui/list_box.hpp"

#include "common/drawing.hpp"
#include "common/host_input.hpp"
#include "common/host_sound.hpp"
#include "common/host_timing.hpp"
#include "common/mouse_record.hpp"
#include "common/numbers.hpp"
#include "common/shadow.hpp"
#include "common/text_drawing.hpp"
#include "common/tick_delta.hpp"
#include "gfx/box.hpp"
#include "gfx/channel_array.hpp"
#include "gfx/color.hpp"
#include "gfx/game_sound.hpp"
#include "platform/audio.hpp"
#include "platform/audio_channel.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/key_table.hpp"
#include "resources/game_image.hpp"
#include "ui/bitmap_font.hpp"
#include "ui/button.hpp"
#include "ui/font_style.hpp"
#include "ui/key_repeat.hpp"
#include "ui/menu.hpp"
#include "ui/scroll_bar.hpp"

#include <algorithm>
#include <cmath>

TListBox::TListBox() = default;

TListBox::~TListBox() = default;

std::unique_ptr<TListBox> TListBox::Create(const int unused, const int gap, const int centred,
                                           const int drawBox, const int doubleClickMs) {
    auto box = std::make_unique<TListBox>();
    box->Init(unused, gap, centred, drawBox);
    // This font only holds the place, so that the other methods find an object; SetupFont fills it
    // in.
    box->Font = TFont::Create(nullptr, TColor::Create(255, 255, 255, 1.0f), nullptr, 0, nullptr, nullptr, "");
    box->Box = TBox::Create(0.0f, 0.0f, 0.0f, 0.0f, TColor::Create(0, 0, 0, 1.0f));
    box->HighlightCol = TColor::Create(0, 0, 150, 1.0f);
    // The time is converted to the unit in which Manage counts it down by Delta.
    box->DoubleClickTime = HostTiming()->CalcAnimLength(doubleClickMs);
    box->UpKeyRepeat = TKeyRepeat::Create(400, 100);
    box->DownKeyRepeat = TKeyRepeat::Create(400, 100);
    // The list needs a channel of its own only without a shared effect pool. PlayClick and Kill
    // repeat this test, so the pool's presence must not change during the list's life.
    if (HostSound()->EffectChannels() == nullptr) {
        box->ClickChannel = platform::AllocChannel();
    }
    return box;
}

// Rounds the font height and adds the gap above and below: 18.4 with a gap of 2 gives 22. With
// RoundHeight a box 100 high then shrinks to 88, exactly 4 lines. The box itself is changed, so
// its original height is lost.
int TListBox::CalcLineHeight() {
    LineHeight = ccRound(Font->H) + 2 * Gap;
    // A height of zero or less would break the divisions below.
    if (LineHeight <= 0) {
        DisplayLines = 0;
        return 0;
    }
    const float lineHeight = float(LineHeight);
    if (RoundHeight != 0) {
        Box->H = std::floor(Box->H / lineHeight) * lineHeight;
    }
    DisplayLines = ccTrunc(Box->H / lineHeight);
    return 0;
}

// The scroll position stays, so the visible rows do not jump.
int TListBox::ClearIndex() {
    Index = -1;
    Clicked = -1;
    Value.clear();
    return 0;
}

int TListBox::Draw() {
    if (Background) {
        platform::DrawImage(*Background->image, Box->X + float(BackgroundOffsetX),
                            Box->Y + float(BackgroundOffsetY), 0);
    }
    if (DrawBox != 0) {
        Box->Draw();
    }
    const int alignment = Centred != 0 ? 1 : 0;
    // Centred text gets the middle of the scaled box: X 100, W 200 and Scale 0.5 give 150.
    const float x = Centred != 0 ? Box->X + Box->W / 2.0f * Scale : Box->X + float(TextBorder) * Scale;
    float y = Box->Y + float(Gap + LineYOffset) * Scale;
    if (HighlightUnder != 0) {
        DrawHighlight();
    }
    Font->Apply();
    if (Font->BitmapFont) {
        // The bitmap font is shared, so its scale is put back after the rows. The value restored
        // is the one SetupFont recorded, not the one found here.
        Font->BitmapFont->ScaleFactor = double(Scale * FontScale);
    } else {
        platform::SetScale(Scale, Scale);
    }
    for (int row = TopIndex; row < GetTempLimit(); ++row) {
        // A negative TopIndex leaves blank lines at the top: the row is skipped but y still
        // advances.
        if (row >= 0) {
            DrawRow(row, x, y, alignment);
        }
        y += float(LineHeight) * Scale;
    }
    if (Font->BitmapFont) {
        Font->BitmapFont->ScaleFactor = OldScale;
    } else {
        platform::SetScale(1.0f, 1.0f);
    }
    if (Font->Color) {
        Font->Color->Restore();
    }
    // Drawn after the rows, the highlight lies over the text; with HighlightUnder it was drawn
    // before them.
    if (HighlightUnder == 0) {
        DrawHighlight();
    }
    if (ScrollBar) {
        ScrollBar->Draw();
    }
    return 0;
}

int TListBox::DrawHighlight() {
    if (Index == -1 || Index < TopIndex || Index >= GetTempLimit() || !HighlightCol) {
        return 0;
    }
    HighlightCol->Apply();
    const float top = RowTop(Index) + float(HighlightTopBorder);
    // The borders are not scaled: a 22-pixel row with borders of 1 and 1 gives a bar 20 high,
    // starting 1 below the row's top.
    const float height = float(LineHeight) * Scale - float(HighlightTopBorder + HighlightBottomBorder);
    ccDrawRect(Box->X, top, Box->W * Scale, height);
    HighlightCol->Restore();
    return 0;
}

// Reading clears the value, so each double-click is reported once; -1 means none.
int TListBox::GetDoubleClicked() {
    const int row = DoubleClicked;
    DoubleClicked = -1;
    return row;
}

// The result is not clipped to the box: a row scrolled out above gives a position above it.
int TListBox::GetIndexY() const {
    return Index == -1 ? 0 : ccTrunc(RowTop(Index));
}

// The end is exclusive, and a Limit of 0 means no limit. With TopIndex 5 and Limit 10, 30 rows
// give 15 and 12 rows give 12.
int TListBox::GetTempLimit() const {
    const int end = TopIndex + Limit;
    return Limit == 0 || end > RowCount() ? RowCount() : end;
}

int TListBox::Init(int /*unused*/, const int gap, const int centred, const int drawBox) {
    Gap = gap;
    Centred = centred;
    DrawBox = drawBox;
    return 0;
}

int TListBox::Kill() {
    Box->Kill();
    Font->Kill();
    Strings.clear();
    HighlightCol = nullptr;
    // Only the list's own channel is stopped; pool channels may be playing other sounds.
    if (HostSound()->EffectChannels() == nullptr && ClickChannel) {
        ClickChannel->Stop();
    }
    ClickChannel = nullptr;
    return 0;
}

int TListBox::Manage() {
    // The bar's value replaces TopIndex before the click is tested, so the hit test uses the
    // current scroll position.
    if (ScrollBar) {
        ScrollBar->Manage();
        TopIndex = ScrollBar->Value;
    }
    // The hits are taken even when no row is hit, so a click on the list never reaches what lies behind.
    if (HostInput()->MouseRecord()->GetMh(1) != 0) {
        if (const int row = RowUnderPointer(); row != -1) {
            ClickRow(row);
        }
    }
    if (ArrowKeysMoveHighlight != 0) {
        ManageArrowKeys();
    }
    if (DoubleClickCounter > 0.0f) {
        DoubleClickCounter -= Delta();
    }
    return 0;
}

int TListBox::PlayClick() {
    if (!ClickSound) {
        return 0;
    }
    if (TChannelArray* const pool = HostSound()->EffectChannels()) {
        pool->PlayGameSound(*ClickSound, nullptr, 1.0f, 0.0f);
    } else {
        ClickSound->PlayInChannel(ClickChannel, 0.0f);
    }
    return 0;
}

int TListBox::SetClickSound(std::shared_ptr<TGameSound> sound) {
    ClickSound = std::move(sound);
    // The arrow buttons get the sound only if the scroll bar and its menu are already attached.
    if (!ScrollBar || !ScrollBar->Menu) {
        return 0;
    }
    for (const std::string& name : {ScrollBar->UpName, ScrollBar->DownName}) {
        if (const auto button = ScrollBar->Menu->FindButton(name)) {
            button->SoundClick2 = ClickSound;
        }
    }
    return 0;
}

// Neither the line count nor the rounded height is updated here; CalcLineHeight does that.
int TListBox::SetCoords(const float x, const float y, const float w, const float h) {
    Box->X = x;
    Box->Y = y;
    Box->W = w;
    Box->H = h;
    return 0;
}

int TListBox::SetIndex(const int index) {
    Index = index;
    if (index < 0) {
        Value.clear();
        return 0;
    }
    // An index past the end is kept, but its Value is empty.
    Value = index < RowCount() ? Strings[std::size_t(index)] : std::string();
    if (Index < TopIndex) {
        TopIndex = Index;
    }
    // Scrolls down just far enough to make the row the last visible one: with Limit 10 and
    // TopIndex 3, index 14 moves TopIndex to 5.
    if (Limit > 0 && TopIndex < Index - (Limit - 1)) {
        TopIndex = Index - (Limit - 1);
    }
    // The bar must follow, or the next Manage would copy its old value back over TopIndex.
    if (ScrollBar) {
        ScrollBar->SliderSetPosition(double(TopIndex));
        ScrollBar->ValueCalc();
        ScrollBar->DisableButtons();
    }
    return 0;
}

// Holds the last page full: 30 rows with Limit 10 turn index 25 into 20. When the rows do not fill
// a page the difference is negative, so the second clamp returns it to 0. With a scroll bar
// attached, Manage later takes TopIndex from the bar.
int TListBox::SetTopIndex(const int index) {
    TopIndex = std::max(0, index);
    if (TopIndex + Limit > RowCount() - 1) {
        TopIndex = RowCount() - Limit;
    }
    TopIndex = std::max(0, TopIndex);
    return 0;
}

int TListBox::SetupBox(std::shared_ptr<TColor> color) {
    Box->Color = std::move(color);
    return 0;
}

int TListBox::SetupFont(std::shared_ptr<platform::Font> imageFont, std::shared_ptr<TColor> color,
                        std::shared_ptr<TShadow> shadow, std::shared_ptr<TBitmapFont> bitmapFont,
                        std::shared_ptr<TColor> inverseColor) {
    Font->Init(std::move(imageFont), std::move(color), std::move(shadow), 0, std::move(bitmapFont),
               std::move(inverseColor), "");
    // Init has just measured the font's height, which the line height is built from.
    CalcLineHeight();
    if (Font->BitmapFont) {
        OldScale = Font->BitmapFont->ScaleFactor;
    }
    return 0;
}

int TListBox::RowCount() const {
    return int(Strings.size());
}

// Row 7 with TopIndex 5, LineHeight 22, Scale 1 and a box at Y 100 starts at 144. The text offsets
// are left out, so this is the row's edge, not the text's.
float TListBox::RowTop(const int row) const {
    return Box->Y + float((row - TopIndex) * LineHeight) * Scale;
}

int TListBox::RowUnderPointer() const {
    const TMouseRecord& mouse = *HostInput()->MouseRecord();
    const float mx = float(mouse.x);
    const float my = float(mouse.y);
    if (mx < Box->X || mx >= Box->X + Box->W * Scale) {
        return -1;
    }
    for (int row = std::max(TopIndex, 0); row < GetTempLimit(); ++row) {
        // Both edges are exclusive: a pointer exactly on the line between two rows hits neither.
        if (RowTop(row) < my && my < RowTop(row + 1)) {
            return row;
        }
    }
    return -1;
}

void TListBox::ClickRow(const int row) {
    // Tested before SetIndex, which would make Index equal to row for any click. A quick click on
    // another row therefore counts as a first click.
    if (DoubleClickCounter > 0.0f && Index == row) {
        DoubleClicked = row;
    } else {
        PlayClick();
    }
    SetIndex(row);
    // While a double-click waits to be read, no further one is counted.
    DoubleClickCounter = DoubleClicked == -1 ? DoubleClickTime : 0.0f;
}

// With nothing selected, Index is -1: Up does nothing and Down selects row 0. In an empty list
// neither moves.
void TListBox::ManageArrowKeys() {
    // Both repeats are asked on every tick, so their timing runs on at the ends of the list too.
    if (UpKeyRepeat->GetKey(platform::key::Up) != 0 && Index > 0) {
        PlayClick();
        SetIndex(Index - 1);
    }
    if (DownKeyRepeat->GetKey(platform::key::Down) != 0 && Index < RowCount() - 1) {
        PlayClick();
        SetIndex(Index + 1);
    }
}

void TListBox::DrawRow(const int row, const float x, const float y, const int alignment) {
    const std::string& text = Strings[std::size_t(row)];
    const bool selected = row == Index;
    // Selection wins over locking, so a selected locked row takes the selected look.
    const bool locked = !selected && IsLocked(row);
    if (selected && Font->InverseColor) {
        Font->InverseColor->Apply();
    } else if (locked) {
        LockedColor->Apply();
    }
    const bool shadow = Font->Shadow && !(NoShadowOnHighlighted == 1 && selected);
    // A selected row uses the font colour's alpha even when it is drawn in the inverse colour.
    const float alpha = locked ? LockedColor->Alpha : Font->Color ? Font->Color->Alpha : 1.0f;
    // Rounding would make spacing uneven at other scales, so the flags count only at scale 1.
    const int roundX = Scale == 1.0f ? RoundTextX : 0;
    const int roundY = Scale == 1.0f ? RoundTextY : 0;
    TBitmapFont* const bitmapFont = Font->BitmapFont.get();
    if (shadow) {
        Font->Shadow->ApplyToText();
        textDrawingState().ccTextAlpha = alpha;
        if (bitmapFont != nullptr) {
            bitmapFont->DrawAlignedWithShadow(text, double(x), double(y), alignment, roundX, roundY);
        } else {
            ccDrawTextAligned(text, x, y, 1, alignment, 1);
        }
    } else {
        platform::SetAlpha(alpha);
        if (bitmapFont != nullptr) {
            bitmapFont->DrawAligned(text, double(x), double(y), alignment, roundX, roundY, 0);
        } else {
            ccDrawTextAligned(text, x, y, 0, alignment, 1);
        }
    }
    // Draw applies the font's colour once before the loop, so a row that changed it must put it
    // back for the next.
    if ((selected || locked) && Font->Color) {
        Font->Color->Apply();
    }
}

// Only the upper bound is tested; Draw passes no negative row.
bool TListBox::IsLocked(const int row) const {
    // A row the locked array does not reach, or a lock without its colour, draws as an ordinary row.
    return LockedColor && row < int(LockedArray.size()) && LockedArray[std::size_t(row)] != 0;
}
