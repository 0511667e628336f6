/*
 * Keeps a pen position for lines of text. Output leaves it alone and OutputNL moves it down: from
 * y 10 with linegap 20, three OutputNL calls draw at 10, 30 and 50.
 */
#include "shell/text_cursor.hpp"

#include "common/text_drawing.hpp"

int TTextCursor::Init(const int atX, const int atY, const int gap) {
    x = atX;
    y = atY;
    linegap = gap;
    return 0;
}

int TTextCursor::NewLine() {
    y += linegap;
    return 0;
}

int TTextCursor::Output(const std::string& text) const {
    return ccDrawText(text, static_cast<float>(x), static_cast<float>(y), Shadow == 1 ? 1 : 0, 0);
}

int TTextCursor::OutputNL(const std::string& text) {
    Output(text);
    return NewLine();
}
