#pragma once

#include "platform/draw_backend.hpp"
#include "platform/draw_state.hpp"
#include "platform/frame_damage.hpp"
#include "platform/pixman_image.hpp"

#include <memory>
#include <vector>

namespace platform {

class CpuBackend;

// The backend whose textures these are, for as long as that backend lives.
class CpuTextureOwner {
public:
    explicit CpuTextureOwner(CpuBackend& owner) : backend(owner) {}

    CpuBackend& backend;
};

// A frame's picture as the CPU backend draws it: premultiplied, as the compositing library wants it, with
// the copies some blends need made on first use.
class CpuTexture final : public Texture {
public:
    CpuTexture(std::weak_ptr<CpuTextureOwner> owner, unsigned id, const Pixmap& pixels, int flags);
    ~CpuTexture() override;
    CpuTexture(const CpuTexture&) = delete;
    CpuTexture& operator=(const CpuTexture&) = delete;

    void Store(const Pixmap& pixels);
    // Whether the backend whose owner this is made the texture; told by the owner's shared count, without
    // taking a reference for each picture drawn.
    bool OwnedBy(const std::shared_ptr<CpuTextureOwner>& owner) const {
        return owner && !owner_.owner_before(owner) && !owner.owner_before(owner_);
    }
    // Tells one texture's pixels from another's, also across textures freed and made again.
    unsigned Id() const { return id_; }
    void Renumber(unsigned id) { id_ = id; }
    bool Filtered() const { return filtered_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Whether every pixel of the picture is opaque.
    bool OpaqueEverywhere() const { return pixman_image_get_format(blended_.get()) == PIXMAN_x8r8g8b8; }
    // Whether every pixel on the picture's edge is clear: blended turned or scaled, it then adds nothing
    // beyond its outline, as the edge is what the compositing library repeats outside it.
    bool ClearEdges() const { return clearEdges_; }
    // Where the picture is not clear, for the frame's damage.
    TextureInk Ink() const { return {width_, height_, &ink_}; }
    // The picture with its alpha, for blending.
    pixman_image_t* Blended() const { return blended_.get(); }
    // The colours without their alpha, as drawing without blending writes them (the palest pixels only
    // approximately, as they are kept premultiplied).
    pixman_image_t* Opaque();
    // Transparent where the alpha is under one half, opaque elsewhere.
    pixman_image_t* Thresholded();

private:
    std::weak_ptr<CpuTextureOwner> owner_;
    unsigned id_;
    bool filtered_;
    bool clearEdges_ = false;
    int width_ = 0;
    int height_ = 0;
    std::vector<PixelBox> ink_;
    PixmanImage blended_;
    PixmanImage opaque_;
    PixmanImage thresholded_;
};

} // namespace platform
