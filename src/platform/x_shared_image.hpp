#pragma once

#include "platform/pixel_box.hpp"
#include "platform/pixman_image.hpp"

#include <memory>
#include <string_view>
#include <vector>

struct SDL_Window;

namespace platform {

// Whether an X server of this display name may share memory with the program: one on this machine.
bool SharesMemory(std::string_view displayName);

// A picture of a window's size in memory that the X server shares, put into the window without waiting
// for the server: the next frame waits only if the server has not yet read the last one.
class XSharedImage {
public:
    // The shared picture of the window's size; null where the window is not an X11 one, the server shares
    // no memory with this program (a remote display) or its pixels are not 32-bit true colour.
    static std::unique_ptr<XSharedImage> For(SDL_Window* window, int width, int height);
    virtual ~XSharedImage() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The picture to draw into, once the server has read what was put last.
    virtual pixman_image_t* Pixels() = 0;
    // Sends the window these parts of the picture.
    virtual void Put(const std::vector<PixelBox>& parts) = 0;

protected:
    XSharedImage(int width, int height) : width_(width), height_(height) {}

private:
    int width_;
    int height_;
};

} // namespace platform
