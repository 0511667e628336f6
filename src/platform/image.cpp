/*
 * Cuts pictures into equal frames, gives the frames textures and lets their pixels go while they
 * can be decoded again. The factories check the sizes, cut the frames and, for a file, attach its
 * bytes as the source. While a source is attached, FrameTexture and ReleasePixels may empty frames
 * and Restore refills them. FramePixmap and LockPixmap first restore the pixels and then drop the
 * source, so a later decode cannot overwrite what was written. Changes to pixels or handle pass
 * through Changing, which gives the image a new stamp.
 */
#include "platform/image.hpp"

#include "platform/draw.hpp"
#include "platform/draw_backend.hpp"
#include "platform/image_file.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

// The default, -1, has every bit set and would pass each flag test, so it becomes 3 (masked and
// filtered) before it is stored.
int ResolvedFlags(int flags) {
    return flags == kImageDefaultFlags ? kImageAutoFlags : flags;
}

// The alpha mark travels with the pixels, because ApplyMask decides by it whether the frame still
// needs masking.
Pixmap CutFrame(const Pixmap& source, int left, int top, int width, int height) {
    Pixmap frame(width, height);
    frame.SetHasAlpha(source.HasAlpha());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame.WritePixel(x, y, source.ReadPixel(left + x, top + y));
    return frame;
}

// A frame as large as the decoded picture is that picture, taken over: a background is then never held
// twice, which would raise the memory the game keeps from then on.
Pixmap CutFrame(Pixmap&& source, int left, int top, int width, int height) {
    if (left == 0 && top == 0 && width == source.Width() && height == source.Height())
        return std::move(source);
    return CutFrame(std::as_const(source), left, top, width, height);
}

std::uint64_t NewStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

// The mask colour is read once, here, so frames decoded again later are masked as they were the
// first time even if the current mask colour has changed.
Image::Image(int width, int height, int flags)
    : width_(width), height_(height), flags_(ResolvedFlags(flags)), maskColor_(GetMaskColor()),
      stamp_(NewStamp()) {
    if (GetAutoMidHandle())
        MidHandle(true);
}

// Destruction counts as a change: a waiting frame that drew this image has to be dealt with while
// its textures still exist.
Image::~Image() {
    BeforeImageChange();
}

std::shared_ptr<Image> Image::Create(const Pixmap& strip, int frames, int flags) {
    // The frame count is checked before it divides. A strip 100 wide gives 4 frames of 25, but 3
    // frames are refused because 1 pixel is left over.
    if (strip.Empty() || frames < 1 || strip.Width() % frames != 0)
        return nullptr;
    return CreateCells(strip, strip.Width() / frames, strip.Height(), 0, frames, flags);
}

std::shared_ptr<Image> Image::CreateCells(const Pixmap& picture, int cellWidth, int cellHeight, int firstCell,
                                          int cellCount, int flags) {
    return Cut(picture, cellWidth, cellHeight, firstCell, cellCount, flags);
}

template <typename Picture>
std::shared_ptr<Image> Image::Cut(Picture&& picture, int cellWidth, int cellHeight, int firstCell,
                                  int cellCount, int flags) {
    if (cellWidth < 1 || cellHeight < 1 || firstCell < 0 || cellCount < 1)
        return nullptr;
    const int columns = picture.Width() / cellWidth;
    const int rows = picture.Height() / cellHeight;
    // Only whole cells count: a 100 x 50 picture has 3 columns and 1 row of 32 x 32 cells, so 3
    // cells from cell 1 on are refused. Past this test columns is at least 1, so the divisions
    // below are valid.
    if (firstCell + cellCount > columns * rows)
        return nullptr;
    std::shared_ptr<Image> image(new Image(cellWidth, cellHeight, flags));
    // A lone frame may take over the picture's memory. With several frames the picture has to last
    // until the final cut, so it is only read.
    if (cellCount == 1) {
        image->AddFrame(CutFrame(std::forward<Picture>(picture), (firstCell % columns) * cellWidth,
                                 (firstCell / columns) * cellHeight, cellWidth, cellHeight));
        return image;
    }
    for (int cell = firstCell; cell < firstCell + cellCount; ++cell)
        image->AddFrame(CutFrame(std::as_const(picture), (cell % columns) * cellWidth,
                                 (cell / columns) * cellHeight, cellWidth, cellHeight));
    return image;
}

std::shared_ptr<Image> Image::CreateFromFile(EncodedPicture file, const int frames, const int flags) {
    std::optional<Pixmap> strip = file ? DecodePixmap(*file) : std::nullopt;
    if (!strip || frames < 1 || strip->Width() % frames != 0)
        return nullptr;
    const int width = strip->Width() / frames;
    const int height = strip->Height();
    return WithSource(Cut(std::move(*strip), width, height, 0, frames, flags), std::move(file), 0);
}

std::shared_ptr<Image> Image::CreateCellsFromFile(EncodedPicture file, const int cellWidth,
                                                  const int cellHeight, const int firstCell,
                                                  const int cellCount, const int flags) {
    std::optional<Pixmap> picture = file ? DecodePixmap(*file) : std::nullopt;
    if (!picture)
        return nullptr;
    return WithSource(Cut(std::move(*picture), cellWidth, cellHeight, firstCell, cellCount, flags),
                      std::move(file), firstCell);
}

// A null image passes through, so a failed cut stays null. The first cell is stored because
// Restore has to find the same cells again.
std::shared_ptr<Image> Image::WithSource(std::shared_ptr<Image> image, EncodedPicture file,
                                         const int firstCell) {
    if (image)
        image->source_ = Source{std::move(file), firstCell};
    return image;
}

// No source is attached, so the pixels of these frames are their only copy and ReleasePixels
// leaves them alone.
std::shared_ptr<Image> Image::CreateBlank(int width, int height, int frames, int flags) {
    if (width < 1 || height < 1 || frames < 1)
        return nullptr;
    std::shared_ptr<Image> image(new Image(width, height, flags));
    for (int i = 0; i < frames; ++i)
        image->AddFrame(Pixmap(width, height));
    return image;
}

// Setting the handle it already has is no change: the stamp stays and nothing is notified.
void Image::SetHandle(float x, float y) {
    if (x != handleX_ || y != handleY_)
        Changing();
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
    // Once the source is gone neither FrameTexture nor ReleasePixels empties the pixmap, so the
    // returned reference does not lose its pixels to them.
    Keep();
    return Pixels(frame);
}

Pixmap& Image::LockPixmap(int frame) {
    // Comes before the caller can write, so that whatever still waits to draw this image draws the
    // old pixels.
    Changing();
    Keep();
    return Pixels(frame);
}

void Image::UnlockPixmap(int frame) {
    // Repeated at the end, since the image may have been drawn between lock and unlock; a stamp
    // taken in that time no longer matches.
    Changing();
    if (ValidFrame(frame))
        frames_[std::size_t(frame)].dirty = true;
}

void Image::SetFramePixels(int frame, const Pixmap& pixels) {
    Pixmap& target = LockPixmap(frame);
    // Takes the frame's own size from the top-left corner, so a larger picture loses its right and
    // bottom edges.
    target = CutFrame(pixels, 0, 0, width_, height_);
    ApplyMask(target);
    UnlockPixmap(frame);
}

Texture* Image::FrameTexture(int frame, DrawBackend& backend) {
    if (!ValidFrame(frame))
        return nullptr;
    Frame& f = frames_[std::size_t(frame)];
    // A texture the backend can no longer use is replaced, not updated. Pixels decodes the frame
    // again first if its pixels were let go.
    if (!f.texture || !backend.TextureUsable(*f.texture)) {
        f.texture = backend.CreateTexture(Pixels(frame), flags_);
        f.dirty = false;
    } else if (f.dirty) {
        backend.UpdateTexture(*f.texture, Pixels(frame), flags_);
        f.dirty = false;
    }
    // The pixels go only when a texture holds them and the source can bring them back; a null
    // texture leaves them in place.
    if (f.texture && source_ && !f.pixmap.Empty() && backend.KeepsImagePixels())
        f.pixmap = Pixmap();
    return f.texture.get();
}

void Image::ReleasePixels() {
    if (!source_)
        return;
    for (Frame& frame : frames_)
        frame.pixmap = Pixmap();
}

bool Image::HoldsPixels(int frame) const {
    return ValidFrame(frame) && !frames_[std::size_t(frame)].pixmap.Empty();
}

Pixmap& Image::Pixels(int frame) const {
    if (!ValidFrame(frame))
        throw std::out_of_range("image frame out of range");
    Frame& f = frames_[std::size_t(frame)];
    if (f.pixmap.Empty())
        Restore();
    return f.pixmap;
}

void Image::Restore() const {
    // One empty frame is enough to decode the file, and that one decode refills all the empty
    // frames.
    const bool complete = std::ranges::none_of(frames_, [](const Frame& f) { return f.pixmap.Empty(); });
    if (!source_ || complete)
        return;
    // The bytes decoded when the picture was made; should they fail now, the frames come back transparent.
    std::optional<Pixmap> picture = DecodePixmap(*source_->file);
    // Without a picture, 1 merely keeps the divisions below valid.
    const int columns = picture ? picture->Width() / width_ : 1;
    for (int i = 0; i < Frames(); ++i) {
        Frame& f = frames_[std::size_t(i)];
        if (!f.pixmap.Empty())
            continue;
        // With 3 columns, firstCell 2 and i 2 give cell 4: one frame width from the left, one
        // frame height down.
        const int cell = source_->firstCell + i;
        const int left = (cell % columns) * width_;
        const int top = (cell / columns) * height_;
        if (!picture)
            f.pixmap = Pixmap(width_, height_);
        else if (Frames() == 1)
            f.pixmap = CutFrame(std::move(*picture), left, top, width_, height_);
        else
            f.pixmap = CutFrame(std::as_const(*picture), left, top, width_, height_);
        ApplyMask(f.pixmap);
    }
}

void Image::Changing() {
    BeforeImageChange();
    stamp_ = NewStamp();
}

void Image::Keep() const {
    // Has to precede the reset, since an empty frame cannot be refilled once the source is gone.
    Restore();
    source_.reset();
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
    // Alpha is 0 here to match pixels stripped of theirs. With a mask of red 255, green 0, blue
    // 255, pixel 0xFFFF00FF becomes 0, while 0xFFFF00FE stays as it is.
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
