#pragma once

#include "platform/cpu_canvas.hpp"
#include "platform/cpu_underlay.hpp"
#include "platform/draw_backend.hpp"
#include "platform/draw_geometry.hpp"
#include "platform/flip_pacer.hpp"
#include "platform/gl_frame.hpp"
#include "platform/pixel_region.hpp"

#include <memory>
#include <optional>
#include <vector>

struct SDL_Window;

namespace platform {

class CpuTexture;
class CpuTextureOwner;
class SurfacePresenter;

// The backend that draws on the processor, for machines whose OpenGL is drawn in software anyway: paints
// the 800 x 600 logical screen with the compositing library and shows it in the window's own surface. A
// frame is kept until its flip and painted and shown only where it can differ from the frame shown before;
// one that shows the same picture costs nothing.
class CpuBackend : public DrawBackend {
public:
    // A null window paints the logical screen without showing it.
    explicit CpuBackend(SDL_Window* window);
    ~CpuBackend() override;
    CpuBackend(const CpuBackend&) = delete;
    CpuBackend& operator=(const CpuBackend&) = delete;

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
    void ForgetShownFrame() override;
    bool RepeatStillRun(std::uint64_t run, const DrawState& state) override;
    void EndStillRun(const DrawState& state) override;

    // Paints what is kept of the frame before the texture, which it may use, goes.
    void ReleaseTexture(CpuTexture& texture);

    // The copies of pictures drawn scaled or turned.
    const CpuDrawnCopies& Copies() const { return canvas_.Copies(); }

    // A frame's damage may take this many boxes: a long thin shape is taken band by band.
    static constexpr std::size_t kMostDamageBoxes = 24;
    // Still runs kept to be repeated: a screen draws a few, and the one used least lately makes room.
    static constexpr std::size_t kMostKeptRuns = 8;

private:
    enum class Shape { Clear, Texture, Fill, Triangles, SmoothTriangles, Lines, Points };
    // One drawing call of the frame: its vertices are the frame's from first on, and it is part of the
    // frame's command of that number.
    struct Step {
        Shape shape = Shape::Clear;
        std::size_t command = 0;
        CpuTexture* texture = nullptr;
        BlendMode blend = BlendMode::Solid;
        Rect viewport;
        std::size_t first = 0;
        std::size_t count = 0;
        Rgb clearColor;
    };

    // What a still run drew: its steps, their vertices counted from the run's first, and the state it began
    // in.
    struct KeptRun {
        std::uint64_t number = 0;
        DrawState state;
        std::vector<Step> steps;
        std::vector<GlFrame::Vertex> vertices;
        std::vector<GlFrame::Command> commands; // counted from the run's first vertex
        std::uint64_t lastUse = 0;
    };
    // Where the still run being drawn began.
    struct RunStart {
        std::uint64_t number = 0;
        DrawState state;
        std::size_t step = 0;
        std::size_t vertex = 0;
        bool spoilt = false; // a texture it drew went while it was drawn
    };

    void Begin(Shape shape, CpuTexture* texture, const DrawState& state);
    void PushVertex(float x, float y, float u, float v, const DrawState& state);
    void PushQuad(const Quad& quad, const DrawState& state);
    // Ends the step begun last: the frame's damage reads it with the steps alike before it.
    void End();
    // Adds a step to the frame's commands, joined to the command before when they are alike.
    void Join(Step& step);
    static void JoinInto(std::vector<GlFrame::Command>& commands, Step& step);
    static bool JoinsLast(const GlFrame::Command& last, const GlFrame::BatchKey& key, std::size_t first);
    void Repeat(KeptRun& run);
    void KeepRun(KeptRun run);
    // Forgets the still runs that drew the texture.
    void ForgetRunsOf(const CpuTexture& texture);
    void AddQuad(const Quad& quad, CpuTexture* texture, const DrawState& state);
    CpuTexture* TextureOf(Image& image, int frame);
    // Paints the steps not painted yet, before anything reads the picture or changes a texture.
    void Flush();
    // Paints into the window's shared picture where the presenter offers one, else into the canvas's own.
    void Target();
    // Paints the steps from the first not painted yet up to `end`, each only where it meets the boxes.
    void Paint(const std::vector<PixelBox>& boxes, std::size_t end);
    void Paint(const std::vector<PixelBox>& boxes) { Paint(boxes, steps_.size()); }
    // Paints a frame over the shown one where they differ, from the still layers under the change where
    // they were kept.
    void PaintPart(const std::vector<PixelBox>& boxes);
    // Whether the frame's first step sets every pixel, so that no pixel of the frame depends on what lay
    // there before it.
    bool FirstStepSetsEveryPixel() const;
    // The first step of the command of that number or a later one.
    std::size_t FirstStepOf(std::size_t command) const;
    void PaintStep(const Step& step);
    std::optional<PixelRegion> PartToPaint() const;
    void Show(const std::vector<PixelBox>* parts);
    void KeepShownFrame();

    SDL_Window* window_;
    std::shared_ptr<CpuTextureOwner> textureOwner_;
    unsigned nextTextureId_ = 1;
    CpuCanvas canvas_;
    CpuUnderlay underlay_;
    std::unique_ptr<SurfacePresenter> presenter_; // null without a window
    FlipPacer pacer_;
    // The frame as the damage between frames reads it: consecutive steps alike but for their vertices are
    // one command.
    GlFrame frame_;
    std::vector<Step> steps_;
    std::size_t painted_ = 0; // steps already painted
    GlFrame shown_;
    bool shownValid_ = false;
    std::vector<KeptRun> keptRuns_;
    std::optional<RunStart> runStart_;
    std::uint64_t runUses_ = 0;
    DrawStats counts_;
    DrawStats lastFrame_;
};

} // namespace platform
