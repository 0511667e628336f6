#pragma once

#include "platform/pixel_box.hpp"
#include "platform/pixman_image.hpp"

#include <vector>

struct SDL_Surface;
struct SDL_Window;

namespace platform {

// The window's pixels to send again when the logical boxes have changed: each box with the window pixels
// whose centres lie over it and, where the picture is scaled, those the filter mixes it into, clipped to
// the letterboxed picture within the window.
std::vector<PixelBox> WindowParts(const std::vector<PixelBox>& logical, int windowWidth, int windowHeight);

// Shows the logical picture in the window's own surface, scaled and letterboxed to the window, and sends
// the display only the rectangles of the window that changed (on X11 a shared-memory put of each).
class SurfacePresenter {
public:
    explicit SurfacePresenter(SDL_Window* window);

    // Shows the parts of the picture given as logical boxes, or the whole picture when the window may not
    // hold the rest; returns whether it showed only the parts.
    bool Show(pixman_image_t* picture, const std::vector<PixelBox>* parts);
    // The window lost what it showed: the next picture is shown whole.
    void Forget() { shownSurface_ = nullptr; }

private:
    SDL_Window* window_;
    const SDL_Surface* shownSurface_ = nullptr; // the surface last shown whole, with its size
    int shownWidth_ = 0;
    int shownHeight_ = 0;
};

} // namespace platform
