#include "platform/cpu_canvas.hpp"

#include "platform/cpu_coverage.hpp"
#include "platform/cpu_texture.hpp"
#include "platform/cpu_tinted_add.hpp"
#include "platform/logical_screen.hpp"
#include "platform/pixel_set.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

pixman_op_t Operator(BlendMode blend) {
    switch (blend) {
    case BlendMode::Light:
        return PIXMAN_OP_ADD;
    case BlendMode::Shade:
        return PIXMAN_OP_MULTIPLY;
    case BlendMode::Mask:
    case BlendMode::Solid:
    case BlendMode::Alpha:
        break;
    }
    // Drawing without blending draws an opaque source over the target.
    return PIXMAN_OP_OVER;
}

bool Blends(BlendMode blend) {
    return blend == BlendMode::Alpha || blend == BlendMode::Light;
}

std::uint16_t Wide(int byte) {
    return std::uint16_t(byte * 257);
}

// The colour a vertex gives, premultiplied where the blend uses its alpha; opaque where the blend ignores it.
pixman_color_t ColourOf(const GlFrame::Vertex& v, BlendMode blend) {
    const int alpha = Blends(blend) ? v.a : 255;
    const auto times = [&](int c) { return Wide((c * alpha + 127) / 255); };
    return {times(v.r), times(v.g), times(v.b), Wide(alpha)};
}

PixmanImage SolidImage(const pixman_color_t& colour) {
    return PixmanImage(pixman_image_create_solid_fill(&colour));
}

// Far beyond the screen a coordinate only has to stay there: the compositing library counts in 16.16 fixed
// point.
constexpr float kFar = 30000.0f;

float Near(float at) {
    return std::isnan(at) ? kFar : std::clamp(at, -kFar, kFar);
}

// Pixels whose centres lie in [from, to).
int FirstCentre(float from) {
    return int(std::ceil(Near(from) - 0.5f));
}

PixelBox CentresWithin(float left, float top, float right, float bottom) {
    return {FirstCentre(left), FirstCentre(top), FirstCentre(right), FirstCentre(bottom)};
}

bool AxisAligned(const CpuCanvas::Corners& c) {
    return c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
}

PixelBox BoxOf(const CpuCanvas::Corners& c) {
    return CentresWithin(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                         std::max(c[0].y, c[2].y));
}

pixman_point_fixed_t Fixed(float x, float y) {
    return {pixman_double_to_fixed(double(Near(x))), pixman_double_to_fixed(double(Near(y)))};
}

pixman_triangle_t Triangle(const GlFrame::Vertex& a, const GlFrame::Vertex& b, const GlFrame::Vertex& c) {
    return {Fixed(a.x, a.y), Fixed(b.x, b.y), Fixed(c.x, c.y)};
}

// Maps the target's pixels onto the texture's: nothing when the corners enclose no area.
std::optional<pixman_f_transform> TextureMapping(const CpuCanvas::Corners& c, int width, int height) {
    const double ex = c[1].x - c[0].x, ey = c[1].y - c[0].y; // along the top edge
    const double fx = c[3].x - c[0].x, fy = c[3].y - c[0].y; // down the left edge
    const double det = ex * fy - fx * ey;
    if (std::abs(det) < 1e-9)
        return std::nullopt;
    const double w = width, h = height;
    const double du1 = (c[1].u - c[0].u) * w, dv1 = (c[1].v - c[0].v) * h;
    const double du2 = (c[3].u - c[0].u) * w, dv2 = (c[3].v - c[0].v) * h;
    pixman_f_transform m{};
    m.m[0][0] = (fy * du1 - ey * du2) / det;
    m.m[0][1] = (ex * du2 - fx * du1) / det;
    m.m[1][0] = (fy * dv1 - ey * dv2) / det;
    m.m[1][1] = (ex * dv2 - fx * dv1) / det;
    m.m[0][2] = c[0].u * w - m.m[0][0] * c[0].x - m.m[0][1] * c[0].y;
    m.m[1][2] = c[0].v * h - m.m[1][0] * c[0].x - m.m[1][1] * c[0].y;
    m.m[2][2] = 1.0;
    return m;
}

// The mapping of a picture moved by whole pixels, made exact; nothing for any other. Texture coordinates
// are kept as fractions of the texture, so a part of a picture drawn one to one comes back a hair off.
std::optional<pixman_f_transform> WholePixelShift(const pixman_f_transform& m) {
    const auto near = [](double value, double to) { return std::abs(value - to) < 1e-4; };
    if (!near(m.m[0][0], 1.0) || !near(m.m[1][1], 1.0) || !near(m.m[0][1], 0.0) || !near(m.m[1][0], 0.0) ||
        !near(m.m[0][2], std::round(m.m[0][2])) || !near(m.m[1][2], std::round(m.m[1][2])))
        return std::nullopt;
    pixman_f_transform shift{};
    shift.m[0][0] = shift.m[1][1] = shift.m[2][2] = 1.0;
    shift.m[0][2] = std::round(m.m[0][2]);
    shift.m[1][2] = std::round(m.m[1][2]);
    return shift;
}

pixman_transform_t FixedTransform(const pixman_f_transform& mapping) {
    pixman_transform_t fixed;
    pixman_transform_from_pixman_f_transform(&fixed, &mapping);
    return fixed;
}

void SetMapping(pixman_image_t* source, const pixman_f_transform& mapping, bool filtered) {
    // A picture moved by whole pixels samples its pixels' centres: filtering would change nothing.
    const std::optional<pixman_f_transform> shift = WholePixelShift(mapping);
    const pixman_transform_t fixed = FixedTransform(shift ? *shift : mapping);
    pixman_image_set_transform(source, &fixed);
    const bool smooth = filtered && !shift;
    pixman_image_set_filter(source, smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
}

// The texture a blend draws from: its opaque colours where the blend ignores alpha, its pixels of at least
// half alpha where the blend tests it.
pixman_image_t* SourceFor(CpuTexture& texture, BlendMode blend) {
    switch (blend) {
    case BlendMode::Solid:
    case BlendMode::Shade:
        return texture.Opaque();
    case BlendMode::Mask:
        return texture.Thresholded();
    case BlendMode::Alpha:
    case BlendMode::Light:
        break;
    }
    return texture.Blended();
}

bool Untinted(const pixman_color_t& tint) {
    return tint.red == 0xFFFF && tint.green == 0xFFFF && tint.blue == 0xFFFF && tint.alpha == 0xFFFF;
}

bool Grey(const pixman_color_t& tint) {
    return tint.red == tint.alpha && tint.green == tint.alpha && tint.blue == tint.alpha;
}

// The mask that applies a tint while compositing. Adding a grey tint onto the screen, which keeps no alpha
// of its own, scales the colours alike whatever the alpha: a mask of one value for all four channels does
// that without the slower path of a mask per channel, as the title's glow is drawn every frame.
PixmanImage TintMask(const pixman_color_t& tint, pixman_op_t op) {
    const bool greyAdded = op == PIXMAN_OP_ADD && tint.red == tint.green && tint.green == tint.blue;
    PixmanImage mask = SolidImage(greyAdded ? pixman_color_t{tint.red, tint.red, tint.red, tint.red} : tint);
    pixman_image_set_component_alpha(mask.get(), !greyAdded && !Grey(tint));
    return mask;
}

PixmanImage Tinted(pixman_image_t* source, const pixman_color_t& tint, int width, int height) {
    const bool opaque = pixman_image_get_format(source) == PIXMAN_x8r8g8b8 && tint.alpha == 0xFFFF;
    PixmanImage tinted(pixman_image_create_bits(opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, width, height,
                                                nullptr, width * 4));
    const PixmanImage mask = SolidImage(tint);
    pixman_image_set_component_alpha(mask.get(), 1);
    pixman_image_set_transform(source, nullptr);
    pixman_image_composite32(PIXMAN_OP_SRC, source, mask.get(), tinted.get(), 0, 0, 0, 0, 0, 0, width,
                             height);
    pixman_image_set_repeat(tinted.get(), PIXMAN_REPEAT_PAD);
    return tinted;
}

// The two triangles of a quad, as the compositing library cuts them out.
std::vector<pixman_triangle_t> QuadTriangles(const CpuCanvas::Corners& c) {
    return {Triangle(c[0], c[1], c[2]), Triangle(c[0], c[2], c[3])};
}

// The pixels some triangles can touch.
PixelBox TriangleExtents(const std::vector<pixman_triangle_t>& triangles) {
    pixman_fixed_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (const pixman_triangle_t& triangle : triangles)
        for (const pixman_point_fixed_t& point : {triangle.p1, triangle.p2, triangle.p3}) {
            left = std::min(left, point.x);
            top = std::min(top, point.y);
            right = std::max(right, point.x);
            bottom = std::max(bottom, point.y);
        }
    return {pixman_fixed_to_int(pixman_fixed_floor(left)), pixman_fixed_to_int(pixman_fixed_floor(top)),
            pixman_fixed_to_int(pixman_fixed_ceil(right)), pixman_fixed_to_int(pixman_fixed_ceil(bottom))};
}

// The mapping of the target's pixels onto the texture's counted from the box's top-left pixel, so that a
// drawing moved by whole pixels maps alike.
pixman_f_transform RelativeMapping(const pixman_f_transform& m, const PixelBox& box) {
    pixman_f_transform relative = m;
    relative.m[0][2] += m.m[0][0] * box.left + m.m[0][1] * box.top;
    relative.m[1][2] += m.m[1][0] * box.left + m.m[1][1] * box.top;
    return relative;
}

// Which of a texture's forms a blend draws, as SourceFor picks it.
int Form(BlendMode blend) {
    return blend == BlendMode::Solid || blend == BlendMode::Shade ? 1 : blend == BlendMode::Mask ? 2 : 0;
}

// A one-bit mask over the box of the pixels whose centres the triangles hold.
PixmanImage CentresMask(const std::vector<pixman_triangle_t>& triangles, const PixelBox& box) {
    PixmanImage mask(pixman_image_create_bits(PIXMAN_a1, box.Width(), box.Height(), nullptr, 0));
    if (!mask)
        throw std::bad_alloc();
    pixman_add_triangles(mask.get(), -box.left, -box.top, int(triangles.size()), triangles.data());
    return mask;
}

// Drawings are copied only where they lie on or near the screen.
constexpr PixelBox kCopiedArea{-256, -256, kLogicalWidth + 256, kLogicalHeight + 256};

} // namespace

CpuCanvas::CpuCanvas()
    : own_(pixman_image_create_bits(PIXMAN_x8r8g8b8, kLogicalWidth, kLogicalHeight, nullptr,
                                    kLogicalWidth * 4)),
      picture_(own_.get()), clip_{{0, 0, kLogicalWidth, kLogicalHeight}}, clipBoxes_(clip_) {
    if (!picture_)
        throw std::bad_alloc();
}

void CpuCanvas::Retarget(pixman_image_t* target) {
    pixman_image_t* const next = target ? target : own_.get();
    if (next == picture_)
        return;
    pixman_image_set_clip_region32(picture_, nullptr);
    pixman_image_set_clip_region32(next, nullptr);
    pixman_image_composite32(PIXMAN_OP_SRC, picture_, nullptr, next, 0, 0, 0, 0, 0, 0, kLogicalWidth,
                             kLogicalHeight);
    picture_ = next;
    Clip(std::vector<PixelBox>(clip_));
}

void CpuCanvas::Clip(const std::vector<PixelBox>& boxes) {
    clip_.clear();
    for (const PixelBox& box : boxes)
        if (!box.Empty())
            clip_.push_back(box);
    const PixelSet region(clip_);
    pixman_image_set_clip_region32(picture_, region.Region());
    clipBoxes_ = region.Boxes();
}

bool CpuCanvas::InClip(const PixelBox& pixels) const {
    return std::any_of(clipBoxes_.begin(), clipBoxes_.end(),
                       [&](const PixelBox& box) { return !pixels.Within(box).Empty(); });
}

void CpuCanvas::Clear(const Rgb& colour) {
    const PixmanImage solid = SolidImage({Wide(colour.red), Wide(colour.green), Wide(colour.blue), 0xFFFF});
    pixman_image_composite32(PIXMAN_OP_SRC, solid.get(), nullptr, picture_, 0, 0, 0, 0, 0, 0, kLogicalWidth,
                             kLogicalHeight);
    ++composites_;
}

void CpuCanvas::DrawTexture(const Corners& corners, CpuTexture& texture, BlendMode blend) {
    const std::optional<pixman_f_transform> mapping =
        TextureMapping(corners, texture.Width(), texture.Height());
    if (!mapping)
        return;
    // The corners' colour tints the texture, with its alpha where the blend uses it.
    const pixman_color_t tint = ColourOf(corners[0], blend);
    const pixman_op_t op = Operator(blend);
    const bool box = AxisAligned(corners);
    // Turned or scaled, a picture with clear edges blends nothing beyond its outline: its whole box is
    // composited at once, with no outline cut out, as the pointer's sparkles are every frame.
    const bool outlined =
        !box && texture.ClearEdges() && (blend == BlendMode::Alpha || blend == BlendMode::Light);
    // A tint that the compositing can apply as the mask spares a tinted copy: a grey one always; a coloured
    // one only when adding, where each channel's mask acts on that channel alone.
    const bool masked = (box || outlined) && !Untinted(tint) && (Grey(tint) || op == PIXMAN_OP_ADD);
    const bool baked = !Untinted(tint) && !masked;
    const PixmanImage mask = masked ? TintMask(tint, op) : nullptr;
    pixman_image_t* source = SourceFor(texture, blend);
    const std::optional<pixman_f_transform> shift = WholePixelShift(*mapping);
    const PixelBox pixels = box ? BoxOf(corners) : TriangleExtents(QuadTriangles(corners));
    if (!InClip(pixels))
        return;
    if (shift && !baked) {
        // Moved by whole pixels: the picture itself at an offset.
        const int fromX = pixels.left + int(shift->m[0][2]), fromY = pixels.top + int(shift->m[1][2]);
        // The library adds through a solid mask on its general path; a glowing logo takes that every frame.
        const bool added = op == PIXMAN_OP_ADD && mask &&
                           AddShifted(picture_, clipBoxes_, pixels, source, fromX, fromY, tint);
        if (!added)
            pixman_image_composite32(op, source, mask.get(), picture_, fromX, fromY, 0, 0, pixels.left,
                                     pixels.top, pixels.Width(), pixels.Height());
        ++composites_;
        return;
    }
    const pixman_f_transform relative = RelativeMapping(*mapping, pixels);
    const Drawing drawing{texture,
                          source,
                          relative,
                          FixedTransform(relative), // worked out once: the copies' key and the sums use it
                          pixels,
                          QuadTriangles(corners),
                          box,
                          baked ? std::optional(tint) : std::nullopt};
    if (pixman_image_t* copy = CopyOf(drawing, Form(blend))) {
        pixman_image_composite32(op, copy, mask.get(), picture_, 0, 0, 0, 0, pixels.left, pixels.top,
                                 pixels.Width(), pixels.Height());
        ++composites_;
        return;
    }
    if (outlined && op == PIXMAN_OP_ADD && !drawing.tint && texture.Filtered() &&
        AddTurned(picture_, clipBoxes_, pixels, source, drawing.fixedMapping, tint)) {
        ++composites_;
        return;
    }
    PixmanImage tinted;
    if (drawing.tint) {
        tinted = Tinted(source, tint, texture.Width(), texture.Height());
        source = tinted.get();
    }
    SetMapping(source, drawing.mapping, texture.Filtered());
    if (box || outlined) {
        pixman_image_composite32(op, source, mask.get(), picture_, 0, 0, 0, 0, pixels.left, pixels.top,
                                 pixels.Width(), pixels.Height());
        ++composites_;
    } else {
        Triangles(source, drawing.triangles, blend, false, pixels);
    }
    pixman_image_set_transform(source, nullptr);
}

pixman_image_t* CpuCanvas::CopyOf(const Drawing& drawing, int form) {
    // A copy of a drawing reaching far beyond the screen would mostly be of pixels never shown.
    if (drawing.pixels.Within(kCopiedArea) != drawing.pixels)
        return nullptr;
    CpuDrawnCopies::Key key{drawing.texture.Id(), form, drawing.texture.Filtered(), drawing.pixels.Width(),
                            drawing.pixels.Height()};
    const pixman_transform_t& fixed = drawing.fixedMapping;
    key.mapping = {fixed.matrix[0][0], fixed.matrix[0][1], fixed.matrix[0][2],
                   fixed.matrix[1][0], fixed.matrix[1][1], fixed.matrix[1][2]};
    if (!drawing.box) {
        const pixman_fixed_t left = pixman_int_to_fixed(drawing.pixels.left);
        const pixman_fixed_t top = pixman_int_to_fixed(drawing.pixels.top);
        const pixman_triangle_t& a = drawing.triangles[0];
        const pixman_triangle_t& b = drawing.triangles[1];
        key.outline = {a.p1.x - left, a.p1.y - top, a.p2.x - left, a.p2.y - top,
                       a.p3.x - left, a.p3.y - top, b.p3.x - left, b.p3.y - top};
    }
    if (drawing.tint)
        key.tint = {drawing.tint->red, drawing.tint->green, drawing.tint->blue, drawing.tint->alpha};
    const bool opaque = drawing.box && pixman_image_get_format(drawing.source) == PIXMAN_x8r8g8b8 &&
                        (!drawing.tint || drawing.tint->alpha == 0xFFFF);
    return copies_.Find(key, opaque ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8,
                        [&](pixman_image_t* copy) { DrawInto(copy, drawing); });
}

void CpuCanvas::DrawInto(pixman_image_t* copy, const Drawing& drawing) {
    pixman_image_t* source = drawing.source;
    PixmanImage tinted;
    if (drawing.tint) {
        tinted = Tinted(source, *drawing.tint, drawing.texture.Width(), drawing.texture.Height());
        source = tinted.get();
    }
    SetMapping(source, drawing.mapping, drawing.texture.Filtered());
    const PixelBox& at = drawing.pixels;
    if (drawing.box) {
        pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, copy, 0, 0, 0, 0, 0, 0, at.Width(),
                                 at.Height());
    } else {
        // The same triangles as drawn on the screen, moved by whole pixels, cut the same pixels out.
        std::vector<pixman_triangle_t> moved = drawing.triangles;
        for (pixman_triangle_t& triangle : moved)
            for (pixman_point_fixed_t* point : {&triangle.p1, &triangle.p2, &triangle.p3}) {
                point->x -= pixman_int_to_fixed(at.left);
                point->y -= pixman_int_to_fixed(at.top);
            }
        pixman_composite_triangles(PIXMAN_OP_OVER, source, copy, PIXMAN_a1, 0, 0, 0, 0, int(moved.size()),
                                   moved.data());
    }
    pixman_image_set_transform(source, nullptr);
}

void CpuCanvas::Fill(const Corners& corners, BlendMode blend) {
    if (AxisAligned(corners)) {
        FillBox(BoxOf(corners), corners[0], blend);
        return;
    }
    const PixmanImage solid = SolidImage(ColourOf(corners[0], blend));
    Triangles(solid.get(), QuadTriangles(corners), blend);
}

void CpuCanvas::FillTriangles(Vertices vertices, BlendMode blend, bool smoothEdges) {
    if (vertices.size() < 3)
        return;
    std::vector<pixman_triangle_t> triangles;
    for (std::size_t i = 0; i + 3 <= vertices.size(); i += 3)
        triangles.push_back(Triangle(vertices[i], vertices[i + 1], vertices[i + 2]));
    const PixmanImage solid = SolidImage(ColourOf(vertices[0], blend));
    Triangles(solid.get(), triangles, blend, smoothEdges);
}

void CpuCanvas::DrawLines(Vertices vertices, BlendMode blend) {
    if (vertices.size() < 2)
        return;
    std::vector<pixman_triangle_t> triangles;
    for (std::size_t i = 0; i + 2 <= vertices.size(); i += 2) {
        const GlFrame::Vertex& from = vertices[i];
        const GlFrame::Vertex& to = vertices[i + 1];
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        if (dx == 0.0f && dy == 0.0f)
            continue;
        // A one-pixel line lights one pixel in each column (or row) it crosses along its major axis: a
        // parallelogram one pixel across that axis, moved back half a pixel so that the first pixel is in
        // and the last out.
        const bool wide = std::abs(dx) >= std::abs(dy);
        const float major = wide ? std::abs(dx) : std::abs(dy);
        const float backX = -0.5f * dx / major, backY = -0.5f * dy / major;
        const float acrossX = wide ? 0.0f : 0.5f, acrossY = wide ? 0.5f : 0.0f;
        const auto at = [](float x, float y) { return GlFrame::Vertex{x, y, 0, 0, 0, 0, 0, 0}; };
        const GlFrame::Vertex a = at(from.x + backX - acrossX, from.y + backY - acrossY);
        const GlFrame::Vertex b = at(to.x + backX - acrossX, to.y + backY - acrossY);
        const GlFrame::Vertex c = at(to.x + backX + acrossX, to.y + backY + acrossY);
        const GlFrame::Vertex d = at(from.x + backX + acrossX, from.y + backY + acrossY);
        triangles.push_back(Triangle(a, b, c));
        triangles.push_back(Triangle(a, c, d));
    }
    if (triangles.empty())
        return;
    const PixmanImage solid = SolidImage(ColourOf(vertices[0], blend));
    Triangles(solid.get(), triangles, blend);
}

void CpuCanvas::DrawPoints(Vertices vertices, BlendMode blend) {
    for (const GlFrame::Vertex& point : vertices) {
        const int x = int(std::floor(point.x - 0.5f));
        const int y = int(std::floor(point.y - 0.5f));
        FillBox({x, y, x + 1, y + 1}, point, blend);
    }
}

void CpuCanvas::FillBox(const PixelBox& box, const GlFrame::Vertex& colour, BlendMode blend) {
    if (box.Empty() || (blend == BlendMode::Mask && colour.a < 128))
        return;
    const PixmanImage solid = SolidImage(ColourOf(colour, blend));
    pixman_image_composite32(Operator(blend), solid.get(), nullptr, picture_, 0, 0, 0, 0, box.left, box.top,
                             box.Width(), box.Height());
    ++composites_;
}

void CpuCanvas::Triangles(pixman_image_t* source, const std::vector<pixman_triangle_t>& triangles,
                          BlendMode blend, bool smoothEdges, const PixelBox& origin) {
    // A one-bit mask samples each pixel once, at its centre; a smooth edge takes the share covered. The
    // mask is made only over the part of the triangles that the pass lets drawing reach, so that a long
    // triangle of which little changes costs little.
    const PixelBox extents = TriangleExtents(triangles);
    if (smoothEdges) {
        // The exact coverage comes out alike in any box that holds a pixel, and the picture's clip lets only
        // the parts through: one mask and one composite over all the parts, where a box of a moving sight's
        // bands each cost a mask and a composite of their own, the calls costing more than their pixels.
        PixelBox reach;
        for (const PixelBox& box : clip_)
            if (const PixelBox part = box.Within(extents); !part.Empty())
                reach = reach.Joined(part);
        if (reach.Empty())
            return;
        const PixmanImage mask = CoverageMask(triangles, reach);
        pixman_image_composite32(Operator(blend), source, mask.get(), picture_, reach.left - origin.left,
                                 reach.top - origin.top, 0, 0, reach.left, reach.top, reach.Width(),
                                 reach.Height());
        ++composites_;
        return;
    }
    for (const PixelBox& box : clip_) {
        const PixelBox part = box.Within(extents);
        if (part.Empty())
            continue;
        const PixmanImage mask = CentresMask(triangles, part);
        pixman_image_composite32(Operator(blend), source, mask.get(), picture_, part.left - origin.left,
                                 part.top - origin.top, 0, 0, part.left, part.top, part.Width(),
                                 part.Height());
        ++composites_;
    }
}

Pixmap CpuCanvas::Read(int x, int y, int width, int height) const {
    Pixmap pixels(width, height, Argb(255, 0, 0, 0));
    pixels.SetHasAlpha(false);
    const std::uint32_t* data = pixman_image_get_data(picture_);
    const int stride = pixman_image_get_stride(picture_) / 4;
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + width, kLogicalWidth), bottom = std::min(y + height, kLogicalHeight);
    for (int ty = top; ty < bottom; ++ty)
        for (int tx = left; tx < right; ++tx)
            pixels.WritePixel(tx - x, ty - y, data[ty * stride + tx] | 0xFF000000u);
    return pixels;
}

int CpuCanvas::TakeComposites() {
    return std::exchange(composites_, 0);
}

} // namespace platform
