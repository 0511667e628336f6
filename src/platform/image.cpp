#include "platform/image.hpp"

#include "platform/draw_backend.hpp"

#include <stdexcept>
#include <utility>

namespace platform {

namespace {

int ResolvedFlags(int flags) {
    return flags == kImageDefaultFlags ? kImageAutoFlags : flags;
}

Pixmap CutFrame(const Pixmap& source, int left, int top, int width, int height) {
    Pixmap frame(width, height);
    frame.SetHasAlpha(source.HasAlpha());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame.WritePixel(x, y, source.ReadPixel(left + x, top + y));
    return frame;
}

} // namespace

Image::Image(int width, int height, int flags)
    : width_(width), height_(height), flags_(ResolvedFlags(flags)), maskColor_(GetMaskColor()) {
    if (GetAutoMidHandle())
        MidHandle(true);
}

Image::~Image() = default;

std::shared_ptr<Image> Image::Create(const Pixmap& strip, int frames, int flags) {
    if (strip.Empty() || frames < 1 || strip.Width() % frames != 0)
        return nullptr;
    return CreateCells(strip, strip.Width() / frames, strip.Height(), 0, frames, flags);
}

std::shared_ptr<Image> Image::CreateCells(const Pixmap& picture, int cellWidth, int cellHeight, int firstCell,
                                          int cellCount, int flags) {
    if (cellWidth < 1 || cellHeight < 1 || firstCell < 0 || cellCount < 1)
        return nullptr;
    const int columns = picture.Width() / cellWidth;
    const int rows = picture.Height() / cellHeight;
    if (firstCell + cellCount > columns * rows)
        return nullptr;
    std::shared_ptr<Image> image(new Image(cellWidth, cellHeight, flags));
    for (int cell = firstCell; cell < firstCell + cellCount; ++cell)
        image->AddFrame(CutFrame(picture, (cell % columns) * cellWidth, (cell / columns) * cellHeight,
                                 cellWidth, cellHeight));
    return image;
}

std::shared_ptr<Image> Image::CreateBlank(int width, int height, int frames, int flags) {
    if (width < 1 || height < 1 || frames < 1)
        return nullptr;
    std::shared_ptr<Image> image(new Image(width, height, flags));
    for (int i = 0; i < frames; ++i)
        image->AddFrame(Pixmap(width, height));
    return image;
}

void Image::SetHandle(float x, float y) {
    handleX_ = x;
    handleY_ = y;
}

void Image::MidHandle(bool centre) {
    if (centre)
        SetHandle(float(width_) * 0.5f, float(height_) * 0.5f);
    else
        SetHandle(0.0f, 0.0f);
}

const Pixmap& Image::FramePixmap(int frame) const {
    if (!ValidFrame(frame))
        throw std::out_of_range("image frame out of range");
    return frames_[std::size_t(frame)].pixmap;
}

Pixmap& Image::LockPixmap(int frame) {
    if (!ValidFrame(frame))
        throw std::out_of_range("image frame out of range");
    return frames_[std::size_t(frame)].pixmap;
}

void Image::UnlockPixmap(int frame) {
    if (ValidFrame(frame))
        frames_[std::size_t(frame)].dirty = true;
}

void Image::SetFramePixels(int frame, const Pixmap& pixels) {
    Pixmap& target = LockPixmap(frame);
    target = CutFrame(pixels, 0, 0, width_, height_);
    ApplyMask(target);
    UnlockPixmap(frame);
}

Texture* Image::FrameTexture(int frame, DrawBackend& backend) {
    if (!ValidFrame(frame))
        return nullptr;
    Frame& f = frames_[std::size_t(frame)];
    if (!f.texture || !backend.TextureUsable(*f.texture)) {
        f.texture = backend.CreateTexture(f.pixmap, flags_);
        f.dirty = false;
    } else if (f.dirty) {
        backend.UpdateTexture(*f.texture, f.pixmap, flags_);
        f.dirty = false;
    }
    return f.texture.get();
}

void Image::AddFrame(Pixmap pixmap) {
    ApplyMask(pixmap);
    frames_.push_back(Frame{std::move(pixmap), nullptr, true});
}

void Image::ApplyMask(Pixmap& pixmap) const {
    // Pictures with an alpha channel say themselves what is transparent; the others are opaque but for the
    // mask colour, and only when the image is masked.
    if (pixmap.HasAlpha())
        return;
    const std::uint32_t mask = Argb(0, maskColor_.red, maskColor_.green, maskColor_.blue);
    const bool masked = (flags_ & kImageMasked) != 0;
    std::uint32_t* pixel = pixmap.Data();
    for (int i = 0; i < pixmap.Width() * pixmap.Height(); ++i, ++pixel) {
        const std::uint32_t rgb = *pixel & 0xFFFFFFu;
        *pixel = masked && rgb == mask ? 0u : rgb | 0xFF000000u;
    }
    // From here on the alpha is the frame's own, so a copy of the pixmap is not masked twice.
    pixmap.SetHasAlpha(true);
}

} // namespace platform
