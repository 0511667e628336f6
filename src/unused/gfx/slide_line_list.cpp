/*
 * Starts, ticks and draws a group of text lines together, in one colour object that the list
 * shares with them.
 */
#include "unused/gfx/slide_line_list.hpp"

#include "gfx/color.hpp"
#include "platform/draw_state.hpp"

TSlideLineList::TSlideLineList() : Color(std::make_shared<TColor>()) {}

std::shared_ptr<TSlideLine> TSlideLineList::Add(const std::string& text, const int startX, const int startY,
                                                const int endX, const int endY, const int ms) {
    auto line = std::make_shared<TSlideLine>();
    line->InitLine(text, startX, startY, endX, endY, ms);
    // Replaces the line's own colour by the shared object, so changing that object recolours the
    // lines using it. Giving the list a different object affects only lines added later.
    line->Color = Color;
    Add(line);
    return line;
}

int TSlideLineList::Start() {
    for (const auto& line : Elements()) {
        line->Start();
    }
    return 0;
}

int TSlideLineList::Manage() {
    for (const auto& line : Elements()) {
        line->Manage();
    }
    return 0;
}

int TSlideLineList::Draw() const {
    for (const auto& line : Elements()) {
        line->Draw();
    }
    // Set here too, so that an empty list also leaves white behind.
    platform::SetColor(255, 255, 255);
    return 0;
}
