#pragma once

#include "platform/draw_state.hpp"
#include "platform/pixmap.hpp"

#include <memory>
#include <vector>

namespace platform {

class DrawBackend;
class Texture;

// Image flags; -1 asks for the defaults (masked + filtered).
enum ImageFlag : int {
    kImageMasked = 1,    // the mask colour becomes transparent in pictures without alpha
    kImageFiltered = 2,  // linear texture filtering
    kImageMipmapped = 4, // mipmaps for drawing below the picture's size
    kImageDynamic = 8, // pixels change often (grabs); nothing differs here since every frame keeps its pixmap
    kImageDefaultFlags = -1,
};
constexpr int kImageAutoFlags = kImageMasked | kImageFiltered;

// A picture of one or more equal frames, each kept as a pixmap and given a texture on first use.
class Image {
public:
    // Frames are cut left to right from a strip whose width is a whole number of frames; null when it is not
    // or the strip is empty.
    static std::shared_ptr<Image> Create(const Pixmap& strip, int frames = 1, int flags = kImageDefaultFlags);
    // Cells of cellWidth x cellHeight numbered left to right, row by row; cellCount cells from firstCell on
    // become the frames. Null when the picture holds fewer cells.
    static std::shared_ptr<Image> CreateCells(const Pixmap& picture, int cellWidth, int cellHeight,
                                              int firstCell, int cellCount, int flags = kImageDefaultFlags);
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

    float HandleX() const { return handleX_; }
    float HandleY() const { return handleY_; }
    void SetHandle(float x, float y);
    // Centre flag set: the handle moves to the centre; clear: to the top-left corner.
    void MidHandle(bool centre);

    const Pixmap& FramePixmap(int frame) const;
    // Pixel access to a frame; UnlockPixmap re-uploads the frame's texture at its next use.
    Pixmap& LockPixmap(int frame);
    void UnlockPixmap(int frame);
    // Replaces a frame's pixels (a grab), masking them as a loaded picture is masked.
    void SetFramePixels(int frame, const Pixmap& pixels);

    // The frame's texture in the given backend, made or refreshed now when needed; null for a backend that
    // draws nothing.
    Texture* FrameTexture(int frame, DrawBackend& backend);

private:
    struct Frame {
        Pixmap pixmap;
        std::unique_ptr<Texture> texture;
        bool dirty = true;
    };

    Image(int width, int height, int flags);
    void AddFrame(Pixmap pixmap);
    void ApplyMask(Pixmap& pixmap) const;

    int width_ = 0;
    int height_ = 0;
    int flags_ = kImageAutoFlags;
    Rgb maskColor_;
    float handleX_ = 0.0f;
    float handleY_ = 0.0f;
    std::vector<Frame> frames_;
};

} // namespace platform
