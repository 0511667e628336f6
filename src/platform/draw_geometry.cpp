/*
 * Turns a drawing call's position, size and draw state into corner points for a backend: textured
 * quads for pictures, quad strips for a rectangle's border, and plain or shaded triangles for
 * ovals and polygons. Shapes are described in local units round an anchor, and a Placement built
 * from the state carries each local point to its final position. Polygons are placed before they
 * are cut into triangles, so a feather is measured after scaling. Nothing is kept between calls.
 */
#include "platform/draw_geometry.hpp"

#include "platform/image.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

// The origin is added to the anchor here and is itself neither scaled nor turned; only local
// offsets are.
Placement::Placement(float anchorX, float anchorY, const DrawState& state)
    : x_(anchorX + state.originX), y_(anchorY + state.originY), cos_(1.0f), sin_(0.0f), scaleX_(state.scaleX),
      scaleY_(state.scaleY) {
    // Unturned drawing is the common case; keep it exact.
    if (state.rotation != 0.0f) {
        const double radians = double(state.rotation) * std::numbers::pi / 180.0;
        cos_ = float(std::cos(radians));
        sin_ = float(std::sin(radians));
    }
}

// Scales before turning, so unequal scales stretch the shape along its own axes. With a rotation
// of 90 and scale 1, local (10, 0) lands 10 below the anchor.
Point Placement::Apply(float localX, float localY) const {
    const float sx = localX * scaleX_;
    const float sy = localY * scaleY_;
    // The y axis points down, so this turn is clockwise on the screen.
    return {x_ + sx * cos_ - sy * sin_, y_ + sx * sin_ + sy * cos_};
}

// Corners run top left, top right, bottom right, bottom left in local terms, and texture
// coordinates stay with their corner. A negative scale therefore mirrors the picture and reverses
// the winding.
Quad PlaceRect(const Placement& placement, float left, float top, float right, float bottom, float u0,
               float v0, float u1, float v1) {
    const Point tl = placement.Apply(left, top);
    const Point tr = placement.Apply(right, top);
    const Point br = placement.Apply(right, bottom);
    const Point bl = placement.Apply(left, bottom);
    return {Vertex{tl.x, tl.y, u0, v0}, Vertex{tr.x, tr.y, u1, v0}, Vertex{br.x, br.y, u1, v1},
            Vertex{bl.x, bl.y, u0, v1}};
}

Quad ImageQuad(const Image& image, float x, float y, const DrawState& state) {
    const float left = -image.HandleX();
    const float top = -image.HandleY();
    return PlaceRect(Placement(x, y, state), left, top, left + float(image.Width()),
                     top + float(image.Height()), 0.0f, 0.0f, 1.0f, 1.0f);
}

std::optional<Quad> ImageRectQuad(const Image& image, float x, float y, const Rect& source, Point handle,
                                  const DrawState& state) {
    const float width = float(image.Width());
    const float height = float(image.Height());
    const float x0 = std::max(source.x, 0.0f);
    const float y0 = std::max(source.y, 0.0f);
    const float x1 = std::min(source.x + source.width, width);
    const float y1 = std::min(source.y + source.height, height);
    // Leaves when the source misses the picture entirely. A picture of zero width or height also
    // ends here, before the divisions below.
    if (x1 <= x0 || y1 <= y0)
        return std::nullopt;
    // The handle counts from the uncut source, so what was cut off at the left or top shifts the
    // rest. A source at x -4, 10 wide, with handle 0 on a picture 32 wide keeps 0 to 6: it is
    // drawn from local 4 to 10, with u from 0 to 0.1875.
    const float left = x0 - source.x - handle.x;
    const float top = y0 - source.y - handle.y;
    return PlaceRect(Placement(x, y, state), left, top, left + (x1 - x0), top + (y1 - y0), x0 / width,
                     y0 / height, x1 / width, y1 / height);
}

namespace {

float Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}
float Dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
Point Minus(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
Point Along(Point at, Point direction, float distance) {
    return {at.x + direction.x * distance, at.y + direction.y * distance};
}

void PushTriangle(std::vector<ShadedCorner>& out, ShadedCorner a, ShadedCorner b, ShadedCorner c) {
    out.push_back(a);
    out.push_back(b);
    out.push_back(c);
}

// A fan from the first corner, which covers the shape properly only if it is convex. Fewer than
// three corners give no triangles.
std::vector<ShadedCorner> HardPolyTriangles(const std::vector<Point>& placed) {
    std::vector<ShadedCorner> out;
    for (std::size_t i = 1; i + 1 < placed.size(); ++i)
        PushTriangle(out, {placed[0].x, placed[0].y}, {placed[i].x, placed[i].y},
                     {placed[i + 1].x, placed[i + 1].y});
    return out;
}

// The corners without repeats of the one before (nor of the first at the end): a repeat has no edge to
// feather.
std::vector<Point> DistinctCorners(const std::vector<Point>& placed) {
    std::vector<Point> out;
    for (const Point& p : placed)
        if (out.empty() || p != out.back())
            out.push_back(p);
    while (out.size() > 1 && out.back() == out.front())
        out.pop_back();
    return out;
}

// Each edge's outward unit normal; the corners' turning sense tells which side is outward.
std::vector<Point> OutwardNormals(const std::vector<Point>& corners, float area) {
    // A positive area means clockwise on the screen, as y points down. For the square (0,0),
    // (10,0), (10,10), (0,10) the first edge's normal is (0, -1), which is up and so outward.
    const float side = area > 0.0f ? 1.0f : -1.0f;
    std::vector<Point> normals;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point edge = Minus(corners[(i + 1) % corners.size()], corners[i]);
        // Never zero, because the caller has removed repeated corners; a repeat would divide by
        // zero below.
        const float length = std::hypot(edge.x, edge.y);
        normals.push_back({side * edge.y / length, -side * edge.x / length});
    }
    return normals;
}

// The body's corners: each corner moved inwards until it lies half a feather from both its edges. A
// polygon too thin for that has every edge turned round; its body is then its centre alone.
std::vector<Point> InsetCorners(const std::vector<Point>& corners, const std::vector<Point>& miters,
                                float half) {
    std::vector<Point> inset;
    for (std::size_t i = 0; i < corners.size(); ++i)
        inset.push_back(Along(corners[i], miters[i], -half));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::size_t next = (i + 1) % corners.size();
        // One edge that vanished or reversed is enough to give up the inset. In a square of side 3
        // with a half feather of 2, an inset edge measures 3 - 4 = -1 along its original.
        if (Dot(Minus(inset[next], inset[i]), Minus(corners[next], corners[i])) <= 0.0f) {
            Point centre;
            for (const Point& p : corners)
                centre = {centre.x + p.x / float(corners.size()), centre.y + p.y / float(corners.size())};
            // Keeps one entry per corner, since the caller pairs body and outline by index.
            return std::vector<Point>(corners.size(), centre);
        }
    }
    return inset;
}

std::vector<ShadedCorner> FeatheredPolyTriangles(const std::vector<Point>& placed, float feather) {
    const std::vector<Point> corners = DistinctCorners(placed);
    float area = 0.0f;
    // Sums to twice the signed area; only its sign and its closeness to zero matter.
    for (std::size_t i = 0; i < corners.size(); ++i)
        area += Cross(corners[i], corners[(i + 1) % corners.size()]);
    if (corners.size() < 3 || std::abs(area) < 1e-6f)
        return {};
    const std::vector<Point> normals = OutwardNormals(corners, area);
    // A corner's miter: the step that moves it one unit away from both its edges.
    std::vector<Point> miters;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = normals[(i + corners.size() - 1) % corners.size()];
        const Point b = normals[i];
        // At a right angle the dot product is 0 and the miter is the sum of both normals; on a
        // straight line it is 1 and the miter is the normal itself. The floor keeps the division
        // finite where an edge doubles back.
        const float scale = 1.0f / std::max(1.0f + Dot(a, b), 1e-6f);
        miters.push_back({(a.x + b.x) * scale, (a.y + b.y) * scale});
    }
    // Half the fade lies inside the true edge and half outside, so the shape keeps its apparent
    // size.
    const float half = feather * 0.5f;
    const std::vector<Point> body = InsetCorners(corners, miters, half);
    std::vector<ShadedCorner> out;
    for (std::size_t i = 1; i + 1 < body.size(); ++i)
        PushTriangle(out, {body[0].x, body[0].y}, {body[i].x, body[i].y}, {body[i + 1].x, body[i + 1].y});
    // Each edge's rim lies between two lines parallel to it, so its shade falls evenly across it however
    // sharp the corners; a bevel closes the rim round each corner, where a miter of a needle-thin corner
    // would throw a spike far beyond its tip.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Three rim triangles per edge, shaded from 1 at the body to 0 outside. Their winding is
        // not uniform, so drawing them with culling by winding would lose some.
        const std::size_t next = (i + 1) % corners.size();
        const std::size_t before = (i + corners.size() - 1) % corners.size();
        const ShadedCorner in0{body[i].x, body[i].y, 1.0f};
        const ShadedCorner in1{body[next].x, body[next].y, 1.0f};
        const Point out0 = Along(corners[i], normals[i], half);
        const Point out1 = Along(corners[next], normals[i], half);
        const Point bevel = Along(corners[i], normals[before], half);
        PushTriangle(out, in0, in1, {out1.x, out1.y, 0.0f});
        PushTriangle(out, in0, {out1.x, out1.y, 0.0f}, {out0.x, out0.y, 0.0f});
        PushTriangle(out, in0, {bevel.x, bevel.y, 0.0f}, {out0.x, out0.y, 0.0f});
    }
    return out;
}

} // namespace

// The strips are one local unit thick, so they grow with the scale. The side strips start below
// the top one and end above the bottom one: from two units each way nothing overlaps, and a
// translucent border is not blended twice at its corners. At 10 x 5 the sides run from y 1 to 4.
std::vector<Quad> RectBorder(const Placement& placement, float width, float height) {
    const float inner = std::max(height - 2.0f, 0.0f);
    std::vector<Quad> strips{PlaceRect(placement, 0.0f, 0.0f, width, std::min(height, 1.0f))};
    if (height > 1.0f)
        strips.push_back(PlaceRect(placement, 0.0f, height - 1.0f, width, height));
    strips.push_back(PlaceRect(placement, 0.0f, 1.0f, std::min(width, 1.0f), 1.0f + inner));
    if (width > 1.0f)
        strips.push_back(PlaceRect(placement, width - 1.0f, 1.0f, width, 1.0f + inner));
    return strips;
}

std::vector<Point> OvalTriangles(float x, float y, float width, float height, const DrawState& state) {
    constexpr int kMinSegments = 12;
    constexpr int kMaxSegments = 96;
    const Placement placement(x, y, state);
    const float rx = width * 0.5f;
    const float ry = height * 0.5f;
    // The sum of the scaled radii sets the number of segments, so larger ovals get more. An
    // unscaled 40 x 20 oval gives 20 + 10 = 30; an 8 x 8 one gives 8 and is raised to 12.
    const float extent = std::abs(rx * state.scaleX) + std::abs(ry * state.scaleY);
    const int segments = std::clamp(int(extent), kMinSegments, kMaxSegments);
    const Point centre = placement.Apply(rx, ry);
    std::vector<Point> corners;
    corners.reserve(std::size_t(segments) * 3);
    // Starts at the rightmost point, angle 0. Each slice reuses the end point of the one before,
    // so neighbours share exactly the same corner and leave no gap.
    Point previous = placement.Apply(rx + rx, ry);
    for (int i = 1; i <= segments; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / segments;
        const Point next =
            placement.Apply(rx + rx * float(std::cos(angle)), ry + ry * float(std::sin(angle)));
        corners.insert(corners.end(), {centre, previous, next});
        previous = next;
    }
    return corners;
}

std::vector<ShadedCorner> PolyTriangles(const Placement& placement, const std::vector<Point>& corners,
                                        float feather) {
    // Placing first keeps the feather's width free of the scale: 3 stays 3 at scale 2. A mirroring
    // scale reverses the corners' order, which the signed area then accounts for.
    std::vector<Point> placed;
    for (const Point& corner : corners)
        placed.push_back(placement.Apply(corner.x, corner.y));
    return feather > 0.0f ? FeatheredPolyTriangles(placed, feather) : HardPolyTriangles(placed);
}

} // namespace platform
