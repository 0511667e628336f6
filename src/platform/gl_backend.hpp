#pragma once

#include "platform/draw_backend.hpp"
#include "platform/draw_geometry.hpp"
#include "platform/gl_atlas.hpp"
#include "platform/gl_frame.hpp"
#include "platform/pixel_box.hpp"
#include "platform/pixel_region.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

struct SDL_Window;

namespace platform {

class GlFunctions;
class GlTexture;
class GlTextureOwner;
class GlxSubBuffer;

// The OpenGL 2.1 backend: draws into an 800 x 600 off-screen target and scales it into the window at the
// flip; a window of that size whose back buffer is shown by copies, which keep it, is drawn into straight,
// saving the copy of the target. Read-back sees the logical picture either way. Consecutive draws that share
// texture and blend go out as one batch; the order of drawing is never changed. A frame is kept until its
// flip, and one that would draw exactly the picture already shown is not drawn again: a still screen costs
// the software renderers nothing. Where the window can show a part of itself, a frame that differs from the
// shown one in a small part is drawn, copied and shown only there.
class GlBackend : public DrawBackend {
public:
    // Needs the window's context current; throws std::runtime_error when off-screen targets are unsupported.
    explicit GlBackend(SDL_Window* window);
    ~GlBackend() override;
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    std::unique_ptr<Texture> CreateTexture(const Pixmap& pixels, int flags) override;
    bool TextureUsable(const Texture& texture) const override;
    bool KeepsImagePixels() const override { return true; }
    void UpdateTexture(Texture& texture, const Pixmap& pixels, int flags) override;

    void DrawImage(Image& image, int frame, float x, float y, const DrawState& state) override;
    void DrawImageRect(Image& image, int frame, float x, float y, const Rect& source, Point handle,
                       const DrawState& state) override;
    void DrawRect(float x, float y, float width, float height, bool filled, const DrawState& state) override;
    void DrawLine(float x1, float y1, float x2, float y2, const DrawState& state) override;
    void DrawOval(float x, float y, float width, float height, const DrawState& state) override;
    void DrawPoly(float x, float y, const std::vector<Point>& corners, float feather,
                  const DrawState& state) override;
    void Plot(float x, float y, const DrawState& state) override;
    void DrawText(const std::string& utf8, float x, float y, const DrawState& state) override;
    void Cls(const DrawState& state) override;
    void Flip(FlipSync sync) override;
    Pixmap Grab(int x, int y, int width, int height) override;
    DrawStats Stats() const override { return lastFrame_; }
    void ForgetShownFrame() override { shownValid_ = false; }

    // Frees one of this backend's textures after drawing what is batched, which may still use it.
    void ReleaseTexture(GlTexture& texture);

private:
    using Primitive = GlFrame::Primitive;
    using BatchVertex = GlFrame::Vertex;
    using BatchKey = GlFrame::BatchKey;
    using Command = GlFrame::Command;
    using Frame = GlFrame;

    void Begin(Primitive primitive, unsigned texture, const DrawState& state, bool nearest = false);
    // Begins a batch of a texture's quad, sampled nearest where that changes nothing.
    void BeginQuad(const Quad& quad, const GlTexture& texture, const DrawState& state);
    // Texture coordinates of the quad are over the frame; the texture says where the frame lies.
    void PushQuad(const Quad& quad, const DrawState& state, const GlTexture* texture = nullptr);
    void Store(GlTexture& texture, const Pixmap& pixels);
    // Coverage: the share of the state's alpha the corner carries.
    void PushVertex(float x, float y, float u, float v, const DrawState& state, float coverage = 1.0f);
    void CloseBatch();
    // Draws the steps of the frame not drawn yet, before anything reads the target or changes a texture.
    void Flush();
    void Execute(const Command& command);
    void Clear(const Rgb& colour);
    bool ShowsAlready(const Frame& frame) const;
    // The part of the logical screen to draw and show alone, if the frame is worth showing in part.
    std::optional<PixelRegion> PartToShow() const;
    void Show(FlipSync sync);
    // Shows the target, which holds the whole frame, in the whole window.
    void ShowWhole(FlipSync sync);
    void ShowPart(const PixelRegion& damage, FlipSync sync);
    // Shows rectangles of the window's back buffer, which holds the frame there, by copies; false when the
    // display refused them and the frame was shown whole.
    bool ShowCopied(const std::vector<PixelBox>& parts, FlipSync sync);
    std::pair<int, int> DrawableSize() const;
    // Whether the window has this size on the display too, as far as can be told.
    bool OnDisplayAtSize(int width, int height) const;
    // Whether a window of the drawable size given is drawn into straight.
    bool WindowFits(std::pair<int, int> size) const;
    // Where the frame is drawn, chosen before its first step is: the back buffer or the target.
    void ChooseTarget();
    void DrawAgainInTarget();
    // Draws the frame's steps that reach one box of the target into it, leaving the rest as it is.
    void DrawOnly(const PixelBox& box, const std::vector<PixelBox>& reaches);
    void PointAtVertices(const BatchVertex* vertices);
    // Sends the frame's vertices to a buffer of the context once, for drawing several boxes from it.
    void UploadVertices();
    void ForgetUploadedVertices();
    void KeepShownFrame();
    void KeepPace(FlipSync sync);
    void ApplyKey(const BatchKey& key);
    void ApplyBlend(BlendMode mode);
    void ApplyScissor(const Rect& viewport);
    void SetScissor(const PixelBox& box);
    void BindTexture(unsigned texture, bool nearest);
    void SampleTarget(bool nearest);
    void UseLogicalTarget();
    void Present();
    // The rectangles of the window that show the damage, rows counted from the bottom.
    std::vector<PixelBox> WindowParts(const PixelRegion& damage) const;
    // Returns the rectangles of the window that changed, rows counted from the bottom.
    std::vector<PixelBox> PresentPart(const PixelRegion& damage);
    void BeginPresent(int width, int height);
    void DrawTargetInto(int width, int height);
    void SetSync(FlipSync sync);
    std::uint64_t RefreshPeriod() const;
    void PaceToRefreshRate();
    void KeepToRefreshRate();
    const GlTexture* TextureOf(Image& image, int frame);

    SDL_Window* window_;
    // Each texture holds a weak link to it: one that outlives this backend, and so its context, frees
    // nothing, and one of an earlier context is told from this context's own.
    std::shared_ptr<GlTextureOwner> textureOwner_;
    std::unique_ptr<GlFunctions> gl_;
    std::unique_ptr<GlAtlas> atlas_;
    std::unique_ptr<GlxSubBuffer> subBuffer_; // null where only whole frames can be shown
    unsigned framebuffer_ = 0;
    unsigned target_ = 0;       // the logical screen's colour texture
    unsigned vertexBuffer_ = 0; // none where the context has no vertex buffers
    bool verticesUploaded_ = false;
    Frame frame_;
    std::size_t batchStart_ = 0; // the open batch's first vertex
    std::size_t drawn_ = 0;      // the frame's steps already sent
    Frame shown_;
    bool shownValid_ = false;
    bool texturesChanged_ = false;     // since the shown frame was drawn
    std::optional<PixelBox> drawOnly_; // while a frame is drawn only where it changed
    bool backBufferShown_ = false;     // the window's back buffer holds what the window shows
    bool direct_ = false;              // frames are drawn straight into the window's back buffer
    bool targetChosen_ = false;        // for the frame being drawn
    std::pair<int, int> swappedSize_;  // the window's drawable size at the last swap
    BatchKey batch_;
    BatchKey applied_;
    bool appliedValid_ = false;
    std::unordered_set<unsigned> sampledNearest_; // linear textures switched to nearest sampling for now
    bool targetNearest_ = false;
    int swapInterval_ = -2; // not yet set
    std::uint64_t nextPacedFlip_ = 0;
    std::uint64_t lastSynchronisedFlip_ = 0;
    DrawStats counts_;
    DrawStats lastFrame_;
};

} // namespace platform
