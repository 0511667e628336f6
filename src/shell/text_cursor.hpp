#pragma once

#include <string>

// A writing position for lines of text one under another, as the debug panel writes them.
class TTextCursor {
public:
    virtual ~TTextCursor() = default;

    virtual int Init(int atX, int atY, int gap);
    // Moves down one line.
    virtual int NewLine();
    // Draws the text at the cursor in the current image font, shadowed when Shadow is 1.
    virtual int Output(const std::string& text) const;
    // Output, then NewLine.
    virtual int OutputNL(const std::string& text);

    int x = 0;
    int y = 0;
    int linegap = 20; // pixels from one line to the next
    int Shadow = 0;   // 1 draws the text with the drop shadow
};
