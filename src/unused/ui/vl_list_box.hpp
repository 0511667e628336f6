#pragma once

#include <memory>
#include <string>
#include <vector>

class TBox;
class TColor;
class TFont;
class TGameSound;
class TShadow;

namespace platform {
class Channel;
class Font;
} // namespace platform

// The save-file list: a window of consecutive entries, StartList to EndList, that the owner moves to
// scroll, with mouse selection, double-click detection, a box, a highlight bar and a click sound. Whatever
// the owner sets StartList, EndList or Index to, nothing past either end of Strings is ever read.
class VLListBox {
public:
    static constexpr int LastItemInList = 7;

    // With a channel of its own for the click sound.
    VLListBox();
    virtual ~VLListBox() = default;

    // A list box in white text on a black box with the highlight (0, 0, 150). `unused` has no effect; the
    // double-click window is given in milliseconds.
    static std::shared_ptr<VLListBox> Create(int unused, int gap, int centred, int drawBox,
                                             int doubleClickMs);

    // The row height from the font's height and the gap; with RoundHeight the box is cut to whole rows.
    virtual int CalcLineHeight();
    // No entry selected; a pending double-click stays.
    virtual int ClearIndex();
    virtual int Draw();
    virtual int DrawHighlight();
    virtual int Init(int unused, int gap, int centred, int drawBox);
    // Drops the list, the box's and the font's parts and the channel, which is not stopped.
    virtual int Kill();
    // One logic tick: a click on a row (the tick's hits are taken whether or not a row was hit) and the
    // double-click window.
    virtual int Manage();
    virtual int SetCoords(float x, float y, float w, float h);
    // Selects the entry (-1: none) without scrolling; an index outside the list selects no text.
    virtual int SetIndex(int index);
    virtual int SetupBox(std::shared_ptr<TColor> color);
    virtual int SetupFont(std::shared_ptr<platform::Font> imageFont, std::shared_ptr<TColor> color,
                          std::shared_ptr<TShadow> shadow);

    std::shared_ptr<TFont> Font;
    int DrawBox = 1;
    std::shared_ptr<TBox> Box;
    int TextBorder = 10; // the text's left margin
    int Gap = 5;         // above and below the text of each row
    int LineHeight = 0;
    int Centred = 0;                  // 1: the texts are centred on the box's middle
    std::vector<std::string> Strings; // the entries, written by the owner
    int Index = -1;                   // the selected entry; -1 for none
    std::string Value;                // the selected entry's text
    int Clicked = -1;                 // kept for the owner; only ClearIndex sets it
    std::shared_ptr<TColor> HighlightCol;
    int HighlightUnder = 1;         // 1: the highlight bar lies under the texts
    int DoubleClicked = -1;         // the double-clicked entry; the owner reads and resets it
    float DoubleClickTime = 500.0f; // logic ticks
    float DoubleClickCounter = 0.0f;
    int RoundHeight = 1;                    // 1: CalcLineHeight cuts the box to whole rows
    std::shared_ptr<TGameSound> ClickSound; // none: silent
    std::shared_ptr<platform::Channel> ClickChannel;
    int StartList = 0;            // the entry in the top row
    int EndList = LastItemInList; // the entry in the last row, inclusive

private:
    bool HasEntry(int entry) const;
    // The entry whose row is under the pointer, -1 when none; a row with no entry behind it counts as none.
    int EntryUnderPointer() const;
    void ClickEntry(int entry);
    void DrawEntry(const std::string& text, float x, float y, int alignment) const;
};
