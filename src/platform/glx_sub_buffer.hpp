#pragma once

#include <memory>

struct SDL_Window;

namespace platform {

// Shows a rectangle of the window's back buffer without swapping the whole window, through
// GLX_MESA_copy_sub_buffer: under a software renderer a swap sends every pixel of the window to the X
// server. The back buffer keeps its pixels.
class GlxSubBuffer {
public:
    // Null unless the window is an X11 window whose OpenGL context, current, has the extension.
    static std::unique_ptr<GlxSubBuffer> For(SDL_Window* window);
    virtual ~GlxSubBuffer() = default;

    // Window pixels, rows counted from the window's bottom; returns at once, without waiting for the
    // display.
    virtual void Show(int x, int y, int width, int height) const = 0;
};

} // namespace platform
