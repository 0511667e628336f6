#pragma once

#include "platform/draw_state.hpp"
#include "platform/pixmap.hpp"

// Keeps the logical screen and the drawing state while something borrows the screen outside a frame to
// draw and grab pictures (the level thumbnails), and puts both back when it goes, so that whatever stood on
// the screen (the off-screen target in the OpenGL backend) is there again.
class TKeptScreen {
public:
    TKeptScreen();
    ~TKeptScreen();
    TKeptScreen(const TKeptScreen&) = delete;
    TKeptScreen& operator=(const TKeptScreen&) = delete;

private:
    const platform::DrawState state_;
    const platform::Pixmap pixels_;
};
