#pragma once

#include "platform/pixel_box.hpp"
#include "platform/pixman_image.hpp"
#include "platform/x_shared_image.hpp"

#include <memory>
#include <optional>
#include <vector>

struct SDL_Surface;
struct SDL_Window;

namespace platform {

// The window's pixels to send again when the logical boxes have changed: each box with the window pixels
// whose centres lie over it and, where the picture is scaled, those the filter mixes it into, clipped to
// the letterboxed picture within the window.
std::vector<PixelBox> WindowParts(const std::vector<PixelBox>& logical, int windowWidth, int windowHeight);

// Shows the logical picture in the window, scaled and letterboxed to it, and sends the display only the
// rectangles of the window that changed: through a picture the X server shares where it can, without
// waiting for it, else through SDL's window surface.
class SurfacePresenter {
public:
    explicit SurfacePresenter(SDL_Window* window);
    ~SurfacePresenter();

    // The picture the server shares, once it has read the last frame, where the window shows the logical
    // screen pixel for pixel: a frame painted straight into it is shown without a copy. Null elsewhere.
    pixman_image_t* DrawTarget();
    // Shows the parts of the picture given as logical boxes, or the whole picture when the window may not
    // hold the rest; returns whether it showed only the parts. The picture may be the draw target.
    bool Show(pixman_image_t* picture, const std::vector<PixelBox>* parts);
    // The window lost what it showed: the next picture is shown whole.
    void Forget() { shownTarget_ = nullptr; }

private:
    // The window-sized picture the frame goes into; identity tells one from another.
    struct Target {
        pixman_image_t* pixels;
        const void* identity;
    };

    std::optional<Target> TargetOf(int width, int height);
    void Send(const std::vector<PixelBox>& parts);

    SDL_Window* window_;
    std::unique_ptr<XSharedImage> shared_;
    bool sharing_ = true; // until the server has refused a shared picture
    PixmanImage surfacePixels_;
    const void* shownTarget_ = nullptr; // the picture last shown whole, with its size
    int shownWidth_ = 0;
    int shownHeight_ = 0;
};

} // namespace platform
