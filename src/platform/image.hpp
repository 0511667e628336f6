#pragma once

#include "platform/draw_state.hpp"
#include "platform/pixmap.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class DrawBackend;
class Texture;

// Image flags; -1 asks for the defaults (masked + filtered).
enum ImageFlag : int {
    kImageMasked = 1,    // the mask colour becomes transparent in pictures without alpha
    kImageFiltered = 2,  // linear texture filtering
    kImageMipmapped = 4, // mipmaps for drawing below the picture's size
    kImageDynamic =
        8, // pixels change often (grabs); nothing differs here since a grabbed frame keeps its pixmap
    kImageDefaultFlags = -1,
};
constexpr int kImageAutoFlags = kImageMasked | kImageFiltered;

// A picture file's bytes (PNG or JPEG) as a loader read them.
using EncodedPicture = std::shared_ptr<const std::vector<std::uint8_t>>;

// A picture of one or more equal frames, each kept as a pixmap and given a texture on first use. A picture
// made from a file's bytes keeps the bytes, so its pixels can go while a texture holds them and come back
// when they are read; once read (or written), a picture keeps its pixels.
class Image {
public:
    // Frames are cut left to right from a strip whose width is a whole number of frames; null when it is not
    // or the strip is empty.
    static std::shared_ptr<Image> Create(const Pixmap& strip, int frames = 1, int flags = kImageDefaultFlags);
    // Cells of cellWidth x cellHeight numbered left to right, row by row; cellCount cells from firstCell on
    // become the frames. Null when the picture holds fewer cells.
    static std::shared_ptr<Image> CreateCells(const Pixmap& picture, int cellWidth, int cellHeight,
                                              int firstCell, int cellCount, int flags = kImageDefaultFlags);
    // As Create and CreateCells, from a picture file's bytes; null as well when they do not decode.
    static std::shared_ptr<Image> CreateFromFile(EncodedPicture file, int frames = 1,
                                                 int flags = kImageDefaultFlags);
    static std::shared_ptr<Image> CreateCellsFromFile(EncodedPicture file, int cellWidth, int cellHeight,
                                                      int firstCell, int cellCount,
                                                      int flags = kImageDefaultFlags);
    // Transparent frames, to be filled by grabs or pixel writes.
    static std::shared_ptr<Image> CreateBlank(int width, int height, int frames = 1,
                                              int flags = kImageDefaultFlags);

    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    ~Image();

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Frames() const { return int(frames_.size()); }
    int Flags() const { return flags_; }
    Rgb MaskColor() const { return maskColor_; }
    bool ValidFrame(int frame) const { return frame >= 0 && frame < Frames(); }

    // Differs between pictures, and changes whenever what the picture draws may have changed.
    std::uint64_t Stamp() const { return stamp_; }
    float HandleX() const { return handleX_; }
    float HandleY() const { return handleY_; }
    void SetHandle(float x, float y);
    // Centre flag set: the handle moves to the centre; clear: to the top-left corner.
    void MidHandle(bool centre);

    // Decoded again from the file's bytes when they went; the picture keeps its pixels from then on.
    const Pixmap& FramePixmap(int frame) const;
    // Pixel access to a frame; UnlockPixmap re-uploads the frame's texture at its next use.
    Pixmap& LockPixmap(int frame);
    void UnlockPixmap(int frame);
    // Replaces a frame's pixels (a grab), masking them as a loaded picture is masked.
    void SetFramePixels(int frame, const Pixmap& pixels);

    // The frame's texture in the given backend, made or refreshed now when needed; null for a backend that
    // draws nothing. A picture made from a file and never read lets the frame's pixels go once the texture
    // holds them, when the backend keeps its own copy.
    Texture* FrameTexture(int frame, DrawBackend& backend);
    // Lets the pixels of a picture made from a file and never read go until they are next needed; a picture
    // that may never be drawn (a level's background) then holds only its file's bytes.
    void ReleasePixels();
    // Whether the frame's pixels are in memory now.
    bool HoldsPixels(int frame) const;

private:
    struct Frame {
        Pixmap pixmap;
        std::unique_ptr<Texture> texture;
        bool dirty = true;
    };

    // Where the frames were cut from: the file's bytes and the first cell's place.
    struct Source {
        EncodedPicture file;
        int firstCell = 0;
    };

    Image(int width, int height, int flags);
    // CreateCells, taking over a picture decoded for it where its one frame is the whole picture.
    template <typename Picture>
    static std::shared_ptr<Image> Cut(Picture&& picture, int cellWidth, int cellHeight, int firstCell,
                                      int cellCount, int flags);
    static std::shared_ptr<Image> WithSource(std::shared_ptr<Image> image, EncodedPicture file,
                                             int firstCell);
    void AddFrame(Pixmap pixmap);
    void ApplyMask(Pixmap& pixmap) const;
    // The frame's pixels, decoded again when they went.
    Pixmap& Pixels(int frame) const;
    void Restore() const;
    // From now on the pixels stay, since someone reads or writes them.
    void Keep() const;
    // What the picture draws changes now: a frame that drew it before waits no longer.
    void Changing();

    int width_ = 0;
    int height_ = 0;
    int flags_ = kImageAutoFlags;
    Rgb maskColor_;
    float handleX_ = 0.0f;
    float handleY_ = 0.0f;
    std::uint64_t stamp_ = 0;
    // The pixels are a cache of the source while it is kept, so reading them may fill them in again.
    mutable std::vector<Frame> frames_;
    mutable std::optional<Source> source_;
};

} // namespace platform
