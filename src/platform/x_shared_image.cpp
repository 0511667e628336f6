#include "platform/x_shared_image.hpp"

#include "platform/x_handlers.hpp"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef SDL_VIDEO_DRIVER_X11

#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#endif

namespace platform {

#ifdef SDL_VIDEO_DRIVER_X11

namespace {

bool LittleEndian() {
    const std::uint32_t one = 1;
    return *reinterpret_cast<const unsigned char*>(&one) == 1;
}

// A put's completion matters only for its number, which the connection notes on reading any event: it is
// left out of the queue, so that the event pump reads no more for it than the bytes on the connection.
Bool ReadForItsNumber(Display*, XEvent*, xEvent*) {
    return False;
}

// The pixels as pixman reads them: 32 bits each, red, green and blue in the bytes the server says.
bool TrueColour32(const XImage& image) {
    return image.bits_per_pixel == 32 && image.red_mask == 0xFF0000 && image.green_mask == 0xFF00 &&
           image.blue_mask == 0xFF && (image.byte_order == LSBFirst) == LittleEndian();
}

class X11SharedImage : public XSharedImage {
public:
    X11SharedImage(Display* display, Window window, int width, int height)
        : XSharedImage(width, height), display_(display), window_(window) {}
    X11SharedImage(const X11SharedImage&) = delete;
    X11SharedImage& operator=(const X11SharedImage&) = delete;

    ~X11SharedImage() override {
        if (attached_) {
            XShmDetach(display_, &segment_);
            // The server must let go of the memory before it goes.
            XSync(display_, False);
        }
        if (convertCompletion_)
            XESetWireToEvent(display_, completion_, convertCompletion_);
        if (gc_)
            XFreeGC(display_, gc_);
        if (image_) {
            image_->data = nullptr;
            XDestroyImage(image_);
        }
        if (segment_.shmaddr != reinterpret_cast<char*>(-1) && segment_.shmaddr)
            shmdt(segment_.shmaddr);
    }

    bool Open(Visual* visual, int depth) {
        segment_.shmaddr = nullptr;
        image_ = XShmCreateImage(display_, visual, unsigned(depth), ZPixmap, nullptr, &segment_,
                                 unsigned(Width()), unsigned(Height()));
        if (!image_ || !TrueColour32(*image_))
            return false;
        segment_.shmid = shmget(IPC_PRIVATE, std::size_t(image_->bytes_per_line) * std::size_t(Height()),
                                IPC_CREAT | 0600);
        if (segment_.shmid < 0)
            return false;
        segment_.shmaddr = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        // Marked for removal at once: the memory goes with the last process that holds it, even after a
        // crash.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
        if (segment_.shmaddr == reinterpret_cast<char*>(-1))
            return false;
        image_->data = segment_.shmaddr;
        segment_.readOnly = False;
        // A server on another machine refuses the attach; only its answer tells.
        const std::uint64_t refusedBefore = RefusedXRequests();
        attached_ = XShmAttach(display_, &segment_) != 0;
        XSync(display_, False);
        attached_ = attached_ && RefusedXRequests() == refusedBefore;
        if (!attached_)
            return false;
        completion_ = XShmGetEventBase(display_) + ShmCompletion;
        convertCompletion_ = XESetWireToEvent(display_, completion_, ReadForItsNumber);
        gc_ = XCreateGC(display_, window_, 0, nullptr);
        pixels_.reset(pixman_image_create_bits(PIXMAN_x8r8g8b8, Width(), Height(),
                                               reinterpret_cast<std::uint32_t*>(image_->data),
                                               image_->bytes_per_line));
        return gc_ != nullptr && pixels_ != nullptr;
    }

    pixman_image_t* Pixels() override {
        // Every event and answer the server sends carries the number of the last request it has read, and
        // each put asks for an event when done: usually the event pump has long seen that number.
        if (putRequest_ != 0 && LastKnownRequestProcessed(display_) < putRequest_)
            XSync(display_, False);
        putRequest_ = 0;
        return pixels_.get();
    }

    void Put(const std::vector<PixelBox>& parts) override {
        if (parts.empty())
            return;
        // The server reads requests in order, so the last put's note says that it has read them all: a
        // note for each part would only be more events for the pump to read.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const PixelBox& part = parts[i];
            XShmPutImage(display_, window_, gc_, image_, part.left, part.top, part.left, part.top,
                         unsigned(part.Width()), unsigned(part.Height()), i + 1 == parts.size());
        }
        putRequest_ = NextRequest(display_) - 1;
        // Sent at once, but the connection is not read here as XFlush would: the event pump reads it once
        // a pass anyway, and a read here finds nothing but the last put's completion before its time.
        LockDisplay(display_);
        _XSend(display_, nullptr, 0);
        UnlockDisplay(display_);
    }

private:
    Display* display_;
    Window window_;
    XShmSegmentInfo segment_{};
    XImage* image_ = nullptr;
    GC gc_ = nullptr;
    PixmanImage pixels_;
    bool attached_ = false;
    unsigned long putRequest_ = 0; // the last put the server may not have read yet
    int completion_ = 0;           // the event type of a put's completion
    Bool (*convertCompletion_)(Display*, XEvent*, xEvent*) = nullptr; // as it was before the image
};

} // namespace

#endif

bool SharesMemory(const std::string_view displayName) {
    // Only a server on this machine can map the program's memory; one reached over the network refuses
    // the attach, and says so only in an error.
    return displayName.starts_with(':') || displayName.starts_with("unix:");
}

#ifdef SDL_VIDEO_DRIVER_X11

std::unique_ptr<XSharedImage> XSharedImage::For(SDL_Window* window, int width, int height) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || width <= 0 || height <= 0 || !SDL_GetWindowWMInfo(window, &info) ||
        info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    Display* const display = info.info.x11.display;
    const char* const name = XDisplayString(display);
    if (!name || !SharesMemory(name) || !XShmQueryExtension(display))
        return nullptr;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes))
        return nullptr;
    auto image = std::make_unique<X11SharedImage>(display, info.info.x11.window, width, height);
    if (!image->Open(attributes.visual, attributes.depth))
        return nullptr;
    return image;
}

#else

std::unique_ptr<XSharedImage> XSharedImage::For(SDL_Window*, int, int) {
    return nullptr;
}

#endif

} // namespace platform
