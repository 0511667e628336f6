#pragma once

#include "platform/draw_backend.hpp"
#include "platform/draw_state.hpp"

#include <array>
#include <optional>
#include <vector>

namespace platform {

class Image;

// A corner of a drawn quad: its place on the logical screen and its texture coordinate (0..1 over the frame).
struct Vertex {
    float x = 0.0f;
    float y = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
};

// Corners in the order top-left, top-right, bottom-right, bottom-left of the unturned picture.
using Quad = std::array<Vertex, 4>;

// Puts points given relative to an anchor onto the logical screen: scaled, turned clockwise, then moved to
// the anchor plus the drawing origin.
class Placement {
public:
    Placement(float anchorX, float anchorY, const DrawState& state);
    Point Apply(float localX, float localY) const;

private:
    float x_;
    float y_;
    float cos_;
    float sin_;
    float scaleX_;
    float scaleY_;
};

// The local rectangle (left, top)-(right, bottom) placed, with texture coordinates (u0, v0)-(u1, v1).
Quad PlaceRect(const Placement& placement, float left, float top, float right, float bottom, float u0 = 0.0f,
               float v0 = 0.0f, float u1 = 1.0f, float v1 = 1.0f);
// A whole frame with its handle at (x, y).
Quad ImageQuad(const Image& image, float x, float y, const DrawState& state);
// The source rectangle cut to the frame, the handle relative to the uncut rectangle; nothing when no pixel of
// the rectangle lies on the frame.
std::optional<Quad> ImageRectQuad(const Image& image, float x, float y, const Rect& source, Point handle,
                                  const DrawState& state);

// The border of the rectangle (0, 0)-(width, height) placed, as one-pixel strips that cover each border
// pixel exactly once whatever a rasteriser's rules for lines.
std::vector<Quad> RectBorder(const Placement& placement, float width, float height);

// An oval filling the box of the given size whose top-left is the placement's anchor, as a fan of triangles
// of three corners each, with more segments the larger it is placed.
std::vector<Point> OvalTriangles(float x, float y, float width, float height, const DrawState& state);

// A corner of a filled triangle with the share of the colour's alpha it carries: 1 in a polygon's body, 0 on
// the outer edge of a feathered rim.
struct ShadedCorner {
    float x = 0.0f;
    float y = 0.0f;
    float coverage = 1.0f;
};

// A convex polygon placed on the logical screen, as triangles of three corners each. With a feather, its body
// is inset by half the feather and a rim fades out to half the feather beyond each edge, so that a pixel on
// an edge takes about the share of the colour that the polygon covers of it: long, nearly upright edges show
// no stair-steps. A feathered polygon without area gives nothing; one too thin to inset fades from its
// centre.
std::vector<ShadedCorner> PolyTriangles(const Placement& placement, const std::vector<Point>& corners,
                                        float feather);

} // namespace platform
