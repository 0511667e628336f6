/*
 * Reads the window's pixels back from the X server and repacks them as an opaque Pixmap, scaling
 * each colour channel by the image's own masks so that different pixel layouts give the same
 * format. Where SDL has no X11 support, the result is none.
 */
#include "platform/shown_window.hpp"

#include "platform/window_link.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// One colour channel of an X pixel, scaled to eight bits.
int Channel(unsigned long pixel, unsigned long mask) {
    // Without this, an empty mask would lead to an oversized shift and a division by zero.
    if (mask == 0)
        return 0;
    const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    const unsigned long largest = mask >> std::countr_zero(mask);
    // With mask 0xF800 the largest value is 31, so 16 becomes 16 * 255 / 31 = 131 and 31 becomes
    // 255.
    return int(value * 255 / largest);
}

} // namespace

std::optional<Pixmap> GrabShownWindow() {
    SDL_Window* const window = CurrentWindowLink().window;
    SDL_SysWMinfo info;
    // SDL reads this version to learn which layout of the structure the caller has, so it must be
    // set before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    Display* const display = info.info.x11.display;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes))
        return std::nullopt;
    // The size comes from the server just before, because XGetImage fails for an area reaching
    // outside the window.
    XImage* const image = XGetImage(display, info.info.x11.window, 0, 0, unsigned(attributes.width),
                                    unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    Pixmap pixels(attributes.width, attributes.height);
    pixels.SetHasAlpha(false);
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            pixels.WritePixel(x, y,
                              Argb(255, Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                                   Channel(pixel, image->blue_mask)));
        }
    XDestroyImage(image);
    return pixels;
}

#else

std::optional<Pixmap> GrabShownWindow() {
    return std::nullopt;
}

#endif

} // namespace platform
