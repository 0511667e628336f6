#pragma once

#include "platform/pixel_box.hpp"

#include <memory>
#include <vector>

struct SDL_Window;

namespace platform {

// Shows rectangles of the window's back buffer without swapping the whole window, through
// GLX_MESA_copy_sub_buffer: under a software renderer a swap sends every pixel of the window to the X
// server. The back buffer keeps its pixels.
class GlxSubBuffer {
public:
    // Null unless the window is an X11 window whose OpenGL context, current, has the extension.
    static std::unique_ptr<GlxSubBuffer> For(SDL_Window* window);
    virtual ~GlxSubBuffer() = default;

    // Whether the window on the display has this size. While it is resized or made full screen, it can
    // differ for a while from the size the window reports, and parts placed for that size would miss.
    virtual bool Sized(int width, int height) const = 0;
    // Window pixels, rows counted from the window's bottom; returns without waiting for the display to
    // show them. False when the display refused a copy: what the window shows is then unknown, and only a
    // whole frame mends it.
    virtual bool Show(const std::vector<PixelBox>& parts) const = 0;
};

} // namespace platform
