#include "platform/frame_damage.hpp"

#include "platform/logical_screen.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

namespace platform {

namespace {

using Vertices = std::span<const GlFrame::Vertex>;

constexpr PixelBox kScreen{0, 0, kLogicalWidth, kLogicalHeight};

// Lines and points light pixels up to one beyond their end points, and a triangle's edge on a pixel's
// centre may take in the pixel past it.
constexpr int kRasterMargin = 1;

// A thin triangle whose box is larger than this is taken in bands of so many rows.
constexpr int kBandedArea = 64 * 64;
constexpr int kBandRows = 32;

Vertices VerticesOf(const GlFrame& frame, const GlFrame::Command& command) {
    return Vertices(frame.vertices).subspan(command.first, command.count);
}

std::size_t VerticesPerPrimitive(GlFrame::Primitive primitive) {
    switch (primitive) {
    case GlFrame::Primitive::Triangles:
        return 3;
    case GlFrame::Primitive::Lines:
        return 2;
    case GlFrame::Primitive::Points:
        return 1;
    }
    return 1;
}

// The pixels some vertices of a batch can light.
PixelBox Reach(Vertices vertices, const GlFrame::BatchKey& key) {
    if (vertices.empty())
        return {};
    // Far beyond the screen, or not a number: the whole screen, which is never wrong.
    const float limit = 1.0e6f;
    const bool far = std::any_of(vertices.begin(), vertices.end(), [&](const GlFrame::Vertex& v) {
        return !(std::abs(v.x) < limit) || !(std::abs(v.y) < limit);
    });
    if (far)
        return kScreen;
    const auto [left, right] =
        std::minmax_element(vertices.begin(), vertices.end(),
                            [](const GlFrame::Vertex& a, const GlFrame::Vertex& b) { return a.x < b.x; });
    const auto [top, bottom] =
        std::minmax_element(vertices.begin(), vertices.end(),
                            [](const GlFrame::Vertex& a, const GlFrame::Vertex& b) { return a.y < b.y; });
    const PixelBox box{int(std::floor(left->x)), int(std::floor(top->y)), int(std::ceil(right->x)),
                       int(std::ceil(bottom->y))};
    return box.Grown(kRasterMargin).Within(ViewportPixels(key.viewport)).Within(kScreen);
}

// The columns a triangle can light between two heights, the rows beyond its edges taken in.
std::pair<float, float> ColumnsBetween(Vertices triangle, float top, float bottom) {
    float left = INFINITY, right = -INFINITY;
    const auto take = [&](float x) {
        left = std::min(left, x);
        right = std::max(right, x);
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const GlFrame::Vertex& a = triangle[i];
        const GlFrame::Vertex& b = triangle[(i + 1) % 3];
        if (a.y >= top && a.y <= bottom)
            take(a.x);
        for (const float y : {top, bottom})
            if ((a.y < y) != (b.y < y))
                take(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y));
    }
    return {left, right};
}

// Whether a triangle fills little of its box, as a long one lying aslant does.
bool Thin(Vertices triangle, const PixelBox& reach) {
    const float area = std::abs((triangle[1].x - triangle[0].x) * (triangle[2].y - triangle[0].y) -
                                (triangle[2].x - triangle[0].x) * (triangle[1].y - triangle[0].y)) /
                       2.0f;
    return reach != kScreen && area * 3.0f < float(reach.Area());
}

// Adds the pixels a triangle can light in bands of rows, each as wide as the triangle is there. The bands
// lie on one grid for every triangle, so that the bands of a triangle moved a little meet those of where
// it was row for row instead of overlapping them by parts.
void AddBanded(PixelRegion& damage, Vertices triangle, const PixelBox& reach, const GlFrame::BatchKey& key) {
    const PixelBox limit = ViewportPixels(key.viewport).Within(kScreen);
    for (int top = reach.top - (reach.top % kBandRows + kBandRows) % kBandRows; top < reach.bottom;
         top += kBandRows) {
        const int from = std::max(top, reach.top);
        const int to = std::min(top + kBandRows, reach.bottom);
        const auto [left, right] =
            ColumnsBetween(triangle, float(from - kRasterMargin), float(to + kRasterMargin));
        if (left > right)
            continue;
        damage.Add(
            PixelBox{int(std::floor(left)) - kRasterMargin, from, int(std::ceil(right)) + kRasterMargin, to}
                .Within(limit));
    }
}

// How far a triangle's texels lie from the pixels they land on, where the texture is drawn upright and
// unscaled at whole pixels: each texel then gives one pixel its colour.
std::optional<std::pair<int, int>> TexelOffset(Vertices triangle, const TextureInk& ink) {
    // Texture coordinates are fractions of the texture, so whole texels come out a little off.
    constexpr float kSlack = 1.0f / 64.0f;
    std::optional<std::pair<int, int>> offset;
    for (const GlFrame::Vertex& corner : triangle) {
        const float x = corner.u * float(ink.width) - corner.x, y = corner.v * float(ink.height) - corner.y;
        const float wholeX = std::round(x), wholeY = std::round(y);
        if (!(std::abs(x - wholeX) < kSlack && std::abs(y - wholeY) < kSlack))
            return std::nullopt;
        const std::pair<int, int> here{int(wholeX), int(wholeY)};
        if (offset && *offset != here)
            return std::nullopt;
        offset = here;
    }
    return offset;
}

// The ink of a batch's texture where its blend leaves a pixel as it was under a clear texel.
std::optional<TextureInk> BatchInk(const GlFrame::BatchKey& key, const InkOf& inkOf) {
    const bool clearLeaves = key.blend == BlendMode::Alpha || key.blend == BlendMode::Light;
    if (!inkOf || key.texture == 0 || key.primitive != GlFrame::Primitive::Triangles || !clearLeaves)
        return std::nullopt;
    return inkOf(key.texture);
}

// Adds the pixels each triangle, line or point of some vertices of a batch can light, each on its own: the
// parts of one batch can lie far apart, as the sparkles of the pointer's trail do.
void AddEach(PixelRegion& damage, Vertices vertices, const GlFrame::BatchKey& key, const InkOf& inkOf) {
    const std::size_t size = VerticesPerPrimitive(key.primitive);
    const bool banded = damage.MostBoxes() > PixelRegion::kMostBoxes && size == 3;
    // Looked up once a batch, and only for a large picture: a small one's box costs less than the boxes of
    // its ink would.
    std::optional<TextureInk> ink;
    bool inkLooked = false;
    for (std::size_t first = 0; first < vertices.size(); first += size) {
        const Vertices part = vertices.subspan(first, std::min(size, vertices.size() - first));
        const PixelBox reach = Reach(part, key);
        const bool large = part.size() == 3 && reach.Area() > kBandedArea;
        std::optional<std::pair<int, int>> offset;
        if (large) {
            if (!std::exchange(inkLooked, true))
                ink = BatchInk(key, inkOf);
            if (ink)
                offset = TexelOffset(part, *ink);
        }
        if (offset) {
            for (const PixelBox& box : *ink->boxes)
                damage.Add(box.Moved(-offset->first, -offset->second).Within(reach));
        } else if (banded && large && Thin(part, reach)) {
            AddBanded(damage, part, reach, key);
        } else {
            damage.Add(reach);
        }
    }
}

// Adds the pixels one step of a frame can change.
void AddStep(PixelRegion& damage, const GlFrame& frame, const GlFrame::Command& command, const InkOf& inkOf) {
    if (command.clear)
        damage.Add(kScreen);
    else
        AddEach(damage, VerticesOf(frame, command), command.key, inkOf);
}

bool SameStep(const GlFrame::Command& a, const GlFrame::Command& b) {
    return a.clear == b.clear && a.key == b.key && a.clearColor == b.clearColor;
}

// Adds where two batches of the same kind can light different pixels. Each of their triangles, lines or
// points is drawn on its own, in order: those both batches start and end with alike change nothing between
// them.
void AddChanged(PixelRegion& damage, Vertices before, Vertices after, const GlFrame::BatchKey& key,
                const InkOf& inkOf) {
    const std::size_t size = VerticesPerPrimitive(key.primitive);
    const std::size_t head = AlikeAtStart(before, after) / size * size;
    const std::size_t tail = AlikeAtEnd(before.subspan(head), after.subspan(head)) / size * size;
    AddEach(damage, before.subspan(head, before.size() - head - tail), key, inkOf);
    AddEach(damage, after.subspan(head, after.size() - head - tail), key, inkOf);
}

} // namespace

std::size_t SameSteps(const GlFrame& shown, const GlFrame& next) {
    const std::size_t shorter = std::min(shown.commands.size(), next.commands.size());
    std::size_t same = 0;
    while (same < shorter && shown.commands[same] == next.commands[same] &&
           SameVertices(VerticesOf(shown, shown.commands[same]), VerticesOf(next, next.commands[same])))
        ++same;
    return same;
}

PixelBox StepReach(const GlFrame& frame, const GlFrame::Command& command) {
    return command.clear ? kScreen : Reach(VerticesOf(frame, command), command.key);
}

bool CoversScreen(const GlFrame& frame) {
    if (frame.commands.empty())
        return false;
    return frame.commands.front().clear ||
           (frame.commands.front().key.blend == BlendMode::Solid && FirstStepOverScreen(frame));
}

bool FirstStepOverScreen(const GlFrame& frame) {
    if (frame.commands.empty())
        return false;
    const GlFrame::Command& first = frame.commands.front();
    if (first.clear || first.key.primitive != GlFrame::Primitive::Triangles || first.count < 6 ||
        ViewportPixels(first.key.viewport).Within(kScreen) != kScreen)
        return false;
    // Two triangles that share a diagonal of an upright rectangle, the other two corners one each.
    const Vertices v = VerticesOf(frame, first).first(6);
    const auto at = [](const GlFrame::Vertex& a, float x, float y) { return a.x == x && a.y == y; };
    const float x0 = v[0].x, y0 = v[0].y, x2 = v[2].x, y2 = v[2].y;
    const bool shared = at(v[3], x0, y0) && at(v[4], x2, y2);
    const bool corners = (at(v[1], x2, y0) && at(v[5], x0, y2)) || (at(v[1], x0, y2) && at(v[5], x2, y0));
    return shared && corners && std::min(x0, x2) <= 0.0f && std::min(y0, y2) <= 0.0f &&
           std::max(x0, x2) >= float(kLogicalWidth) && std::max(y0, y2) >= float(kLogicalHeight);
}

PixelRegion FrameDamage(const GlFrame& shown, const GlFrame& next, std::size_t mostBoxes,
                        const InkOf& inkOf) {
    // Each pixel's colour depends only on the steps that reach it and on what lay there before. The steps
    // both frames start and end with alike can differ only where their vertices do; whatever either frame
    // draws between them can differ.
    const std::vector<GlFrame::Command>& before = shown.commands;
    const std::vector<GlFrame::Command>& after = next.commands;
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && SameStep(before[head], after[head]))
        ++head;
    std::size_t tail = 0;
    while (head + tail < shorter &&
           SameStep(before[before.size() - 1 - tail], after[after.size() - 1 - tail]))
        ++tail;
    PixelRegion damage(mostBoxes);
    const auto pair = [&](std::size_t a, std::size_t b) {
        AddChanged(damage, VerticesOf(shown, before[a]), VerticesOf(next, after[b]), before[a].key, inkOf);
    };
    for (std::size_t step = 0; step < head; ++step)
        pair(step, step);
    for (std::size_t step = 1; step <= tail; ++step)
        pair(before.size() - step, after.size() - step);
    for (std::size_t step = head; step + tail < before.size(); ++step)
        AddStep(damage, shown, before[step], inkOf);
    for (std::size_t step = head; step + tail < after.size(); ++step)
        AddStep(damage, next, after[step], inkOf);
    return damage;
}

} // namespace platform
