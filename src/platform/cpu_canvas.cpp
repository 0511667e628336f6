#include "platform/cpu_canvas.hpp"

#include "platform/cpu_texture.hpp"
#include "platform/logical_screen.hpp"

#include <algorithm>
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

void SetMapping(pixman_image_t* source, const pixman_f_transform& mapping, bool filtered) {
    // A picture moved by whole pixels samples its pixels' centres: filtering would change nothing.
    const std::optional<pixman_f_transform> shift = WholePixelShift(mapping);
    pixman_transform_t fixed;
    pixman_transform_from_pixman_f_transform(&fixed, shift ? &*shift : &mapping);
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

} // namespace

CpuCanvas::CpuCanvas()
    : picture_(pixman_image_create_bits(PIXMAN_x8r8g8b8, kLogicalWidth, kLogicalHeight, nullptr,
                                        kLogicalWidth * 4)) {
    if (!picture_)
        throw std::bad_alloc();
}

void CpuCanvas::Clip(const std::vector<PixelBox>& boxes) {
    std::vector<pixman_box32_t> rectangles;
    for (const PixelBox& box : boxes)
        if (!box.Empty())
            rectangles.push_back({box.left, box.top, box.right, box.bottom});
    pixman_region32_t region;
    pixman_region32_init_rects(&region, rectangles.data(), int(rectangles.size()));
    pixman_image_set_clip_region32(picture_.get(), &region);
    pixman_region32_fini(&region);
}

void CpuCanvas::Clear(const Rgb& colour) {
    const PixmanImage solid = SolidImage({Wide(colour.red), Wide(colour.green), Wide(colour.blue), 0xFFFF});
    pixman_image_composite32(PIXMAN_OP_SRC, solid.get(), nullptr, picture_.get(), 0, 0, 0, 0, 0, 0,
                             kLogicalWidth, kLogicalHeight);
    ++composites_;
}

void CpuCanvas::DrawTexture(const Corners& corners, CpuTexture& texture, BlendMode blend) {
    const std::optional<pixman_f_transform> mapping =
        TextureMapping(corners, texture.Width(), texture.Height());
    if (!mapping)
        return;
    pixman_image_t* source = SourceFor(texture, blend);
    // The corners' colour tints the texture, with its alpha where the blend uses it.
    const pixman_color_t tint = ColourOf(corners[0], blend);
    const pixman_op_t op = Operator(blend);
    const bool box = AxisAligned(corners);
    // A tint that the compositing can apply as the mask spares a tinted copy: a grey one always; a coloured
    // one only when adding, where each channel's mask acts on that channel alone.
    const bool masked = box && !Untinted(tint) && (Grey(tint) || op == PIXMAN_OP_ADD);
    PixmanImage tinted;
    if (!Untinted(tint) && !masked) {
        tinted = Tinted(source, tint, texture.Width(), texture.Height());
        source = tinted.get();
    }
    SetMapping(source, *mapping, texture.Filtered());
    if (box) {
        const PixelBox pixels = BoxOf(corners);
        PixmanImage mask;
        if (masked) {
            mask = SolidImage(tint);
            pixman_image_set_component_alpha(mask.get(), !Grey(tint));
        }
        pixman_image_composite32(op, source, mask.get(), picture_.get(), pixels.left, pixels.top, 0, 0,
                                 pixels.left, pixels.top, pixels.Width(), pixels.Height());
        ++composites_;
    } else {
        Triangles(
            source,
            {Triangle(corners[0], corners[1], corners[2]), Triangle(corners[0], corners[2], corners[3])},
            blend);
    }
    pixman_image_set_transform(source, nullptr);
}

void CpuCanvas::Fill(const Corners& corners, BlendMode blend) {
    if (AxisAligned(corners)) {
        FillBox(BoxOf(corners), corners[0], blend);
        return;
    }
    const PixmanImage solid = SolidImage(ColourOf(corners[0], blend));
    Triangles(solid.get(),
              {Triangle(corners[0], corners[1], corners[2]), Triangle(corners[0], corners[2], corners[3])},
              blend);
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
    pixman_image_composite32(Operator(blend), solid.get(), nullptr, picture_.get(), 0, 0, 0, 0, box.left,
                             box.top, box.Width(), box.Height());
    ++composites_;
}

void CpuCanvas::Triangles(pixman_image_t* source, const std::vector<pixman_triangle_t>& triangles,
                          BlendMode blend, bool smoothEdges) {
    // A one-bit mask samples each pixel once, at its centre; an eight-bit one takes the share covered.
    pixman_composite_triangles(Operator(blend), source, picture_.get(), smoothEdges ? PIXMAN_a8 : PIXMAN_a1,
                               0, 0, 0, 0, int(triangles.size()), triangles.data());
    ++composites_;
}

Pixmap CpuCanvas::Read(int x, int y, int width, int height) const {
    Pixmap pixels(width, height, Argb(255, 0, 0, 0));
    pixels.SetHasAlpha(false);
    const std::uint32_t* data = pixman_image_get_data(picture_.get());
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int right = std::min(x + width, kLogicalWidth), bottom = std::min(y + height, kLogicalHeight);
    for (int ty = top; ty < bottom; ++ty)
        for (int tx = left; tx < right; ++tx)
            pixels.WritePixel(tx - x, ty - y, data[ty * kLogicalWidth + tx] | 0xFF000000u);
    return pixels;
}

int CpuCanvas::TakeComposites() {
    return std::exchange(composites_, 0);
}

} // namespace platform
