#pragma once

#include "platform/draw_backend.hpp"
#include "platform/draw_geometry.hpp"
#include "platform/gl_atlas.hpp"

#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Window;

namespace platform {

class GlFunctions;
class GlTexture;
class GlTextureOwner;

// The OpenGL 2.1 backend: draws into an 800 x 600 off-screen target and scales it into the window at the
// flip, so read-back always sees the logical picture. Consecutive draws that share texture and blend go out
// as one batch; the order of drawing is never changed. A frame is kept until its flip, and one that would
// draw exactly the picture already shown is not drawn again: a still screen costs the software renderers
// nothing.
class GlBackend : public DrawBackend {
public:
    // Needs the window's context current; throws std::runtime_error when off-screen targets are unsupported.
    explicit GlBackend(SDL_Window* window);
    ~GlBackend() override;
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    std::unique_ptr<Texture> CreateTexture(const Pixmap& pixels, int flags) override;
    bool TextureUsable(const Texture& texture) const override;
    void UpdateTexture(Texture& texture, const Pixmap& pixels, int flags) override;

    void DrawImage(Image& image, int frame, float x, float y, const DrawState& state) override;
    void DrawImageRect(Image& image, int frame, float x, float y, const Rect& source, Point handle,
                       const DrawState& state) override;
    void DrawRect(float x, float y, float width, float height, bool filled, const DrawState& state) override;
    void DrawLine(float x1, float y1, float x2, float y2, const DrawState& state) override;
    void DrawOval(float x, float y, float width, float height, const DrawState& state) override;
    void DrawPoly(float x, float y, const std::vector<Point>& corners, const DrawState& state) override;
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
    enum class Primitive { Triangles, Lines, Points };
    struct BatchVertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
        friend bool operator==(const BatchVertex&, const BatchVertex&) = default;
    };
    struct BatchKey {
        Primitive primitive = Primitive::Triangles;
        unsigned texture = 0;
        BlendMode blend = BlendMode::Solid;
        Rect viewport;
        friend bool operator==(const BatchKey&, const BatchKey&) = default;
    };
    // One step of a frame: a batch of the frame's vertices, or clearing the target to a colour.
    struct Command {
        bool clear = false;
        BatchKey key;
        std::size_t first = 0;
        std::size_t count = 0;
        Rgb clearColor;
        friend bool operator==(const Command&, const Command&) = default;
    };
    // What the window shows: the steps that drew it and the window's size then.
    struct Frame {
        std::vector<Command> commands;
        std::vector<BatchVertex> vertices;
        int width = 0;
        int height = 0;
        friend bool operator==(const Frame&, const Frame&) = default;
    };

    void Begin(Primitive primitive, unsigned texture, const DrawState& state);
    // Texture coordinates of the quad are over the frame; the texture says where the frame lies.
    void PushQuad(const Quad& quad, const DrawState& state, const GlTexture* texture = nullptr);
    void Store(GlTexture& texture, const Pixmap& pixels);
    void PushVertex(float x, float y, float u, float v, const DrawState& state);
    void CloseBatch();
    // Draws the steps of the frame not drawn yet, before anything reads the target or changes a texture.
    void Flush();
    void Execute(const Command& command);
    bool ShowsAlready(const Frame& frame) const;
    void Show(FlipSync sync);
    void KeepPace(FlipSync sync);
    void ApplyKey(const BatchKey& key);
    void ApplyBlend(BlendMode mode);
    void ApplyScissor(const Rect& viewport);
    void BindTexture(unsigned texture);
    void UseLogicalTarget();
    void Present();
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
    unsigned framebuffer_ = 0;
    unsigned target_ = 0; // the logical screen's colour texture
    Frame frame_;
    std::size_t batchStart_ = 0; // the open batch's first vertex
    std::size_t drawn_ = 0;      // the frame's steps already sent
    Frame shown_;
    bool shownValid_ = false;
    bool texturesChanged_ = false; // since the shown frame was drawn
    BatchKey batch_;
    BatchKey applied_;
    bool appliedValid_ = false;
    int swapInterval_ = -2; // not yet set
    std::uint64_t nextPacedFlip_ = 0;
    std::uint64_t lastSynchronisedFlip_ = 0;
    DrawStats counts_;
    DrawStats lastFrame_;
};

} // namespace platform
