#pragma once

#include "platform/cpu_drawn_copies.hpp"
#include "platform/draw_state.hpp"
#include "platform/gl_frame.hpp"
#include "platform/pixel_box.hpp"
#include "platform/pixman_image.hpp"
#include "platform/pixmap.hpp"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace platform {

class CpuTexture;

// The logical screen as the CPU backend paints it: the game's drawing operations composited onto an
// 800 x 600 picture, each one reaching only the pixels the pass lets it. A pixel is covered where its
// centre lies inside a shape, as the OpenGL rasterisers do, so both backends agree.
class CpuCanvas {
public:
    using Corners = std::array<GlFrame::Vertex, 4>; // top-left, top-right, bottom-right, bottom-left
    using Vertices = std::span<const GlFrame::Vertex>;

    CpuCanvas();

    // Drawing reaches only the pixels of these boxes until the next call.
    void Clip(const std::vector<PixelBox>& boxes);
    void Clear(const Rgb& colour);
    // The corners' texture coordinates run over the texture, 0..1; their colour tints it.
    void DrawTexture(const Corners& corners, CpuTexture& texture, BlendMode blend);
    void Fill(const Corners& corners, BlendMode blend);
    // Each three vertices a triangle, in the first vertex's colour; with smooth edges a pixel takes the share
    // of the colour that the triangles cover of it, else all of it where they hold its centre.
    void FillTriangles(Vertices vertices, BlendMode blend, bool smoothEdges);
    // Each two vertices a line one pixel wide between pixel centres, its last pixel left out.
    void DrawLines(Vertices vertices, BlendMode blend);
    // Each vertex lights the pixel whose centre it is.
    void DrawPoints(Vertices vertices, BlendMode blend);

    pixman_image_t* Picture() const { return picture_; }
    // Paints from now on into the target, an 800 x 600 picture of the canvas's format that outlives its
    // use, or into a picture of its own when given null; the pixels it holds go with it, and the picture
    // it leaves keeps no clip of the canvas's.
    void Retarget(pixman_image_t* target);
    // The pixels, opaque; outside the screen black.
    Pixmap Read(int x, int y, int width, int height) const;
    // Compositing calls made since the last call.
    int TakeComposites();

    const CpuDrawnCopies& Copies() const { return copies_; }
    // Ends a painted frame: drawings not repeated for a while lose their copies.
    void EndFrame() { copies_.EndFrame(); }

private:
    // A texture drawn scaled or turned over some pixels; the mapping is counted from their top-left one.
    struct Drawing {
        CpuTexture& texture;
        pixman_image_t* source;
        pixman_f_transform mapping;
        pixman_transform_t fixedMapping; // the same in the compositing library's fixed point
        PixelBox pixels;
        std::vector<pixman_triangle_t> triangles;
        bool box;
        std::optional<pixman_color_t> tint; // baked into the drawn pixels
    };

    // Whether any of the pixels lies in the clip.
    bool InClip(const PixelBox& pixels) const;
    pixman_image_t* CopyOf(const Drawing& drawing, int form);
    static void DrawInto(pixman_image_t* copy, const Drawing& drawing);
    void FillBox(const PixelBox& box, const GlFrame::Vertex& colour, BlendMode blend);
    void Triangles(pixman_image_t* source, const std::vector<pixman_triangle_t>& triangles, BlendMode blend,
                   bool smoothEdges = false, const PixelBox& origin = {});

    PixmanImage own_;
    pixman_image_t* picture_;         // own_ or the target given
    std::vector<PixelBox> clip_;      // as told, so that drawing in parts takes as few as it was told
    std::vector<PixelBox> clipBoxes_; // the same pixels in boxes that do not overlap
    CpuDrawnCopies copies_;
    int composites_ = 0;
};

} // namespace platform
