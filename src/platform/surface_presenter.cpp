/*
 * Shows the logical picture in a window by compositing it with pixman into a window-sized target
 * and then sending the touched rectangles to the display. Show obtains the target from TargetOf,
 * sets a transform from window to logical coordinates, copies either the whole picture or the
 * changed parts, and hands the same rectangles to Send. What ties one frame to the next is the
 * record of the target and window size last shown whole: parts are enough only while both still
 * match. DrawTarget lets a caller paint into the shared target before Show, which then has nothing
 * to copy.
 */
#include "platform/surface_presenter.hpp"

#include "platform/display.hpp"
#include "platform/logical_screen.hpp"

#include <SDL.h>

#include <cmath>
#include <optional>

namespace platform {

namespace {

// Both libraries name the channels from the high bits of the pixel down, so the names pair up
// directly. A format outside this list gives 0, which TargetOf takes as having no target.
pixman_format_code_t PixmanFormat(const SDL_Surface& surface) {
    switch (surface.format->format) {
    case SDL_PIXELFORMAT_RGB888:
        return PIXMAN_x8r8g8b8;
    case SDL_PIXELFORMAT_ARGB8888:
        return PIXMAN_a8r8g8b8;
    case SDL_PIXELFORMAT_BGR888:
        return PIXMAN_x8b8g8r8;
    case SDL_PIXELFORMAT_ABGR8888:
        return PIXMAN_a8b8g8r8;
    case SDL_PIXELFORMAT_RGB565:
        return PIXMAN_r5g6b5;
    default:
        return pixman_format_code_t(0);
    }
}

// The window's pixels whose centres lie over the logical box, with some beyond where scaling mixes
// neighbours in.
PixelBox WindowPixels(const PixelBox& logical, const Letterbox& box, int margin) {
    // Pixel i has its centre at i + 0.5, so this is the first pixel whose centre is at or past the
    // edge. Using it for the right and bottom edges too makes neighbouring boxes share no pixel
    // and leave no gap. At scale 1.5 and offset 0, logical 1..2 covers 1.5..3.0 and gives pixels 1
    // and 2; logical 2..3 covers 3.0..4.5 and gives pixel 3.
    const auto first = [](float at) { return int(std::ceil(at - 0.5f)); };
    const PixelBox pixels{
        first(box.x + float(logical.left) * box.scale), first(box.y + float(logical.top) * box.scale),
        first(box.x + float(logical.right) * box.scale), first(box.y + float(logical.bottom) * box.scale)};
    return pixels.Grown(margin);
}

// With scale 1 and whole offsets each window pixel falls on one logical pixel, so no filter or
// margin is needed. A fractional offset alone is enough to need both.
bool Exact(const Letterbox& box) {
    return box.scale == 1.0f && box.x == std::floor(box.x) && box.y == std::floor(box.y);
}

// The window's pixels that show the logical screen.
PixelBox ScreenPixels(const Letterbox& box, int windowWidth, int windowHeight) {
    return WindowPixels({0, 0, kLogicalWidth, kLogicalHeight}, box, 0)
        .Within({0, 0, windowWidth, windowHeight});
}

SDL_Rect SdlRect(const PixelBox& box) {
    return {box.left, box.top, box.Width(), box.Height()};
}

} // namespace

// Parts that clipping leaves empty are dropped. The rest are not merged, so grown neighbours may
// overlap, which costs only a repeated copy.
std::vector<PixelBox> WindowParts(const std::vector<PixelBox>& logical, int windowWidth, int windowHeight) {
    const Letterbox box = FitLogicalScreen(windowWidth, windowHeight);
    const PixelBox screen = ScreenPixels(box, windowWidth, windowHeight);
    std::vector<PixelBox> parts;
    for (const PixelBox& part : logical)
        if (const PixelBox to = WindowPixels(part, box, Exact(box) ? 0 : 1).Within(screen); !to.Empty())
            parts.push_back(to);
    return parts;
}

SurfacePresenter::SurfacePresenter(SDL_Window* window) : window_(window) {}

SurfacePresenter::~SurfacePresenter() = default;

pixman_image_t* SurfacePresenter::DrawTarget() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Letterbox box = FitLogicalScreen(width, height);
    if (width != kLogicalWidth || height != kLogicalHeight || !Exact(box) || box.x != 0.0f || box.y != 0.0f)
        return nullptr;
    // TargetOf may create, replace or give up the shared picture, so shared_ is tested only after
    // it. SDL's surface is not offered for painting.
    const std::optional<Target> target = TargetOf(width, height);
    return target && shared_ ? target->pixels : nullptr;
}

bool SurfacePresenter::Show(pixman_image_t* picture, const std::vector<PixelBox>* parts) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const std::optional<Target> target = TargetOf(width, height);
    if (!target) {
        // The parts of this frame are lost, so the next frame that finds a target has to be drawn
        // whole.
        Forget();
        return false;
    }
    const Letterbox box = FitLogicalScreen(width, height);
    const bool exact = Exact(box);
    const PixelBox screen = ScreenPixels(box, width, height);

    // Pixman maps destination points back to source points, so this is the inverse of the mapping
    // in WindowPixels. With scale 2 and offset 10, window x 30 becomes 30 / 2 - 5 = logical 10.
    pixman_f_transform toLogical{};
    toLogical.m[0][0] = toLogical.m[1][1] = 1.0 / double(box.scale);
    toLogical.m[0][2] = -double(box.x) / double(box.scale);
    toLogical.m[1][2] = -double(box.y) / double(box.scale);
    toLogical.m[2][2] = 1.0;
    pixman_transform_t fixed;
    pixman_transform_from_pixman_f_transform(&fixed, &toLogical);
    pixman_image_set_transform(picture, &fixed);
    pixman_image_set_filter(picture, exact ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // At the outer edge the bilinear filter reads beyond the picture; padding repeats the border
    // pixels there instead of mixing in transparent ones.
    pixman_image_set_repeat(picture, PIXMAN_REPEAT_PAD);
    const auto copy = [&](const PixelBox& to) {
        if (picture == target->pixels)
            return;
        // The source position is given in window coordinates as well, because the transform turns
        // it into a logical one.
        pixman_image_composite32(PIXMAN_OP_SRC, picture, nullptr, target->pixels, to.left, to.top, 0, 0,
                                 to.left, to.top, to.Width(), to.Height());
    };

    // Parts may be drawn only over a target that still holds the previous picture at the same
    // size. After Forget the stored identity is null, which matches no target.
    const bool whole =
        !parts || target->identity != shownTarget_ || width != shownWidth_ || height != shownHeight_;
    std::vector<PixelBox> sent;
    if (whole) {
        // The bars beside the letterboxed picture are black.
        const pixman_color_t black{0, 0, 0, 0xFFFF};
        // The top and bottom bars span the full width and the side bars only the height between
        // them, so the four do not overlap.
        const pixman_box32_t bars[] = {{0, 0, width, screen.top},
                                       {0, screen.bottom, width, height},
                                       {0, screen.top, screen.left, screen.bottom},
                                       {screen.right, screen.top, width, screen.bottom}};
        pixman_image_fill_boxes(PIXMAN_OP_SRC, target->pixels, &black, 4, bars);
        copy(screen);
        sent.push_back({0, 0, width, height});
        shownTarget_ = target->identity;
        shownWidth_ = width;
        shownHeight_ = height;
    } else {
        // The bars are left alone here: the target still holds them from the last whole frame.
        sent = WindowParts(*parts, width, height);
        for (const PixelBox& to : sent)
            copy(to);
    }
    Send(sent);
    // The picture belongs to the caller, who may paint or read it again, so the mapping to this
    // window must not stay on it.
    pixman_image_set_transform(picture, nullptr);
    pixman_image_set_repeat(picture, PIXMAN_REPEAT_NONE);
    return !whole;
}

std::optional<SurfacePresenter::Target> SurfacePresenter::TargetOf(int width, int height) {
    if (shared_ && (shared_->Width() != width || shared_->Height() != height)) {
        shared_.reset();
        // Identity is only an address, and a new shared picture may land at the old one's address;
        // clearing the record keeps it from passing for the one already shown.
        Forget();
    }
    // If this yields nothing, sharing_ is cleared below and the presenter stays with SDL's
    // surface, even after later size changes.
    if (!shared_ && sharing_)
        shared_ = XSharedImage::For(window_, width, height);
    if (shared_)
        return Target{shared_->Pixels(), shared_.get()};
    // The server takes no shared picture: SDL's window surface carries the frames.
    sharing_ = false;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    // Between a change of the window's size and the event that tells it, the surface keeps the old size,
    // and a put of the window's new size would reach beyond it: nothing is shown until the surface follows.
    if (!surface || PixmanFormat(*surface) == 0 || surface->w != width || surface->h != height)
        return std::nullopt;
    // This wraps the surface's own memory without copying it, and is rebuilt on each call because
    // SDL may replace the surface. The pixels of an earlier Target are therefore invalid after the
    // next call.
    surfacePixels_.reset(pixman_image_create_bits(PixmanFormat(*surface), surface->w, surface->h,
                                                  static_cast<std::uint32_t*>(surface->pixels),
                                                  surface->pitch));
    return Target{surfacePixels_.get(), surface};
}

void SurfacePresenter::Send(const std::vector<PixelBox>& parts) {
    if (shared_) {
        shared_->Put(parts);
        return;
    }
    std::vector<SDL_Rect> rectangles;
    for (const PixelBox& part : parts)
        rectangles.push_back(SdlRect(part));
    if (!rectangles.empty())
        SDL_UpdateWindowSurfaceRects(window_, rectangles.data(), int(rectangles.size()));
}

} // namespace platform
