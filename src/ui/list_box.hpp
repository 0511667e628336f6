#pragma once

#include <memory>
#include <string>
#include <vector>

class TBitmapFont;
class TBox;
class TColor;
class TFont;
class TGameImage;
class TGameSound;
class TKeyRepeat;
class TScrollBar;
class TShadow;

namespace platform {
class Channel;
class Font;
} // namespace platform

// The selectable text list of the player dialog: one row per string in a box, a highlight bar on the
// selected row, selection by a mouse click or the Up and Down keys with auto-repeat, double-click
// detection, rows that can be locked and drawn in a colour of their own, an optional background picture,
// a scale, and an optional scroll bar that decides the first visible row. The owner fills Strings, places
// the box, runs Manage once per logic tick and Draw once per frame, and calls Kill when it closes.
class TListBox {
public:
    TListBox();
    virtual ~TListBox();

    // A list box in white text on a black box with the highlight (0, 0, 150). `unused` has no effect; the
    // double-click window is given in milliseconds.
    static std::unique_ptr<TListBox> Create(int unused, int gap, int centred, int drawBox, int doubleClickMs);

    // The row height from the font's height and the gap; with RoundHeight the box is cut to whole rows.
    virtual int CalcLineHeight();
    // No row selected; the first visible row and a pending double-click stay.
    virtual int ClearIndex();
    virtual int Draw();
    virtual int DrawHighlight();
    // The pending double-clicked row, which is taken; -1 when none.
    virtual int GetDoubleClicked();
    // The top of the selected row, visible or not; 0 with none selected.
    virtual int GetIndexY() const;
    // One past the last visible row.
    virtual int GetTempLimit() const;
    virtual int Init(int unused, int gap, int centred, int drawBox);
    // Drops the list, the box's and the font's parts and the own channel; a killed list box is not used
    // again.
    virtual int Kill();
    // One logic tick: the scroll bar, a click on a row (its hits are taken whether or not a row was hit),
    // the arrow keys and the double-click window.
    virtual int Manage();
    virtual int PlayClick();
    // The click sound of the rows, the arrow keys and the scroll bar's repeating arrows.
    virtual int SetClickSound(std::shared_ptr<TGameSound> sound);
    // The box; the row height is not measured again.
    virtual int SetCoords(float x, float y, float w, float h);
    // Selects the row (-1: none) and scrolls so that it is visible.
    virtual int SetIndex(int index);
    virtual int SetTopIndex(int index);
    virtual int SetupBox(std::shared_ptr<TColor> color);
    // The rows' font, then the row height measured with it.
    virtual int SetupFont(std::shared_ptr<platform::Font> imageFont, std::shared_ptr<TColor> color,
                          std::shared_ptr<TShadow> shadow, std::shared_ptr<TBitmapFont> bitmapFont,
                          std::shared_ptr<TColor> inverseColor);

    std::unique_ptr<TFont> Font;
    int DrawBox = 1;
    std::shared_ptr<TBox> Box;
    std::shared_ptr<TGameImage> Background; // drawn behind everything
    int BackgroundOffsetX = 0;              // from the box's top-left corner
    int BackgroundOffsetY = 0;
    int TextBorder = 10; // the text's left margin in a row
    int Gap = 5;         // above and below the text of each row
    int LineYOffset = 0; // moves every row's text down
    int LineHeight = 0;
    int Centred = 0;                  // 1: each row's text is centred on the box's middle
    std::vector<std::string> Strings; // the rows, written by the owner
    int Index = -1;                   // the selected row; -1 for none
    int TopIndex = 0;                 // the first visible row
    std::string Value;                // the selected row's text
    int Clicked = -1;                 // kept for the owner; only ClearIndex sets it
    std::shared_ptr<TColor> HighlightCol;
    int HighlightUnder = 1; // 1: the highlight bar lies under the texts
    int HighlightTopBorder = 0;
    int HighlightBottomBorder = 0;
    int DoubleClicked = -1;         // a double-clicked row, pending until GetDoubleClicked takes it
    float DoubleClickTime = 100.0f; // logic ticks
    float DoubleClickCounter = 0.0f;
    int Limit = 0;       // the most rows visible at once; 0: no limit
    int RoundHeight = 1; // 1: CalcLineHeight cuts the box to whole rows
    int DisplayLines = 0;
    std::shared_ptr<TGameSound> ClickSound;          // none: silent
    std::shared_ptr<platform::Channel> ClickChannel; // only when the game has no channel pool
    int NoShadowOnHighlighted = 0;
    int ArrowKeysMoveHighlight = 1;
    std::vector<int> LockedArray; // per row: not 0 marks the row locked
    std::shared_ptr<TColor> LockedColor;
    std::unique_ptr<TScrollBar> ScrollBar; // its value is the first visible row
    float Scale = 1.0f;                    // of the rows and their text; the box itself is drawn unscaled
    float FontScale = 1.0f;                // on a bitmap font's scale
    double OldScale = 0.0;                 // the bitmap font's own scale, put back after drawing
    std::unique_ptr<TKeyRepeat> UpKeyRepeat;
    std::unique_ptr<TKeyRepeat> DownKeyRepeat;
    int RoundTextX = 1; // a bitmap font's rounding at the scale 1
    int RoundTextY = 1;

private:
    int RowCount() const;
    float RowTop(int row) const;
    // The visible row under the pointer, -1 when none; the line between two rows belongs to neither.
    int RowUnderPointer() const;
    void ClickRow(int row);
    void ManageArrowKeys();
    void DrawRow(int row, float x, float y, int alignment);
    bool IsLocked(int row) const;
};
