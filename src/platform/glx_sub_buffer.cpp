/*
 * Copies rectangles of the back buffer to an X11 window through a GLX function looked up at run
 * time. GlxSubBuffer::For checks the window system, both function pointers and the extension list
 * before it builds the object. Show then sends its copies between two round trips to the server
 * and compares the number of refused requests before and after. A build without SDL's X11 driver
 * gets null from For.
 */
#include "platform/glx_sub_buffer.hpp"

#include "platform/x_handlers.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <cstdint>
#include <string_view>
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

using QueryExtensionsString = const char* (*)(Display*, int);
using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);

template <typename F> F Function(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

// Compares whole names between spaces, since a substring search would also accept a longer name
// that contains the wanted one. A null list counts as empty.
bool Lists(const char* extensions, std::string_view name) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const std::size_t space = rest.find(' ');
        if (rest.substr(0, space) == name)
            return true;
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    return false;
}

// The copy on the X11 window the context draws to.
class X11SubBuffer : public GlxSubBuffer {
public:
    X11SubBuffer(Display* display, GLXDrawable drawable, CopySubBuffer copy)
        : display_(display), drawable_(drawable), copy_(copy) {}

    bool Sized(int width, int height) const override {
        Window root = 0;
        int x = 0;
        int y = 0;
        unsigned shownWidth = 0;
        unsigned shownHeight = 0;
        unsigned border = 0;
        unsigned depth = 0;
        return XGetGeometry(display_, drawable_, &root, &x, &y, &shownWidth, &shownHeight, &border, &depth) &&
               int(shownWidth) == width && int(shownHeight) == height;
    }

    bool Show(const std::vector<PixelBox>& parts) const override {
        // The answers to earlier requests come in first, so that only the copies' own refusals count.
        XSync(display_, False);
        const std::uint64_t refusedBefore = RefusedXRequests();
        for (const PixelBox& part : parts)
            copy_(display_, drawable_, part.left, part.top, part.Width(), part.Height());
        // Xlib buffers requests and errors arrive later, so without this second round trip a
        // refused copy could be counted after the comparison.
        XSync(display_, False);
        return RefusedXRequests() == refusedBefore;
    }

private:
    Display* display_;
    GLXDrawable drawable_;
    CopySubBuffer copy_;
};

} // namespace

std::unique_ptr<GlxSubBuffer> GlxSubBuffer::For(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version the caller was built with from this field, so it has to be set before
    // the query.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    const auto query = Function<QueryExtensionsString>("glXQueryExtensionsString");
    const auto copy = Function<CopySubBuffer>("glXCopySubBufferMESA");
    Display* const display = info.info.x11.display;
    // A function address alone proves nothing, as GLX may return one for a function the display
    // does not support; the extension list decides.
    if (!query || !copy || !Lists(query(display, XDefaultScreen(display)), "GLX_MESA_copy_sub_buffer"))
        return nullptr;
    return std::make_unique<X11SubBuffer>(display, info.info.x11.window, copy);
}

#else

std::unique_ptr<GlxSubBuffer> GlxSubBuffer::For(SDL_Window*) {
    return nullptr;
}

#endif

} // namespace platform
