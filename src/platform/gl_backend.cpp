#include "platform/gl_backend.hpp"

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/draw.hpp"
#include "platform/draw_text.hpp"
#include "platform/font.hpp"
#include "platform/frame_damage.hpp"
#include "platform/glx_sub_buffer.hpp"
#include "platform/image.hpp"
#include "platform/window_part.hpp"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace platform {

// The framebuffer-object entry points, from GL 3.0, ARB_framebuffer_object or EXT_framebuffer_object; and
// the vertex-buffer ones, from GL 1.5 or ARB_vertex_buffer_object, which may be missing.
class GlFunctions {
public:
    GlFunctions() {
        Load(genBuffers, "glGenBuffers", "ARB");
        Load(deleteBuffers, "glDeleteBuffers", "ARB");
        Load(bindBuffer, "glBindBuffer", "ARB");
        Load(bufferData, "glBufferData", "ARB");
        Load(genFramebuffers, "glGenFramebuffers");
        Load(deleteFramebuffers, "glDeleteFramebuffers");
        Load(bindFramebuffer, "glBindFramebuffer");
        Load(framebufferTexture2D, "glFramebufferTexture2D");
        Load(checkFramebufferStatus, "glCheckFramebufferStatus");
        if (!genFramebuffers || !deleteFramebuffers || !bindFramebuffer || !framebufferTexture2D ||
            !checkFramebufferStatus)
            throw std::runtime_error("OpenGL off-screen targets (framebuffer objects) are not available");
    }

    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
    PFNGLGENBUFFERSPROC genBuffers = nullptr;
    PFNGLDELETEBUFFERSPROC deleteBuffers = nullptr;
    PFNGLBINDBUFFERPROC bindBuffer = nullptr;
    PFNGLBUFFERDATAPROC bufferData = nullptr;

    bool VertexBuffers() const { return genBuffers && deleteBuffers && bindBuffer && bufferData; }

private:
    template <typename F>
    static void Load(F& function, const std::string& name, const std::string& suffix = "EXT") {
        void* address = SDL_GL_GetProcAddress(name.c_str());
        if (!address)
            address = SDL_GL_GetProcAddress((name + suffix).c_str());
        function = reinterpret_cast<F>(address);
    }
};

// The backend whose context a texture lives in, for as long as that backend lives.
class GlTextureOwner {
public:
    explicit GlTextureOwner(GlBackend& owner) : backend(owner) {}

    GlBackend& backend;
};

// A frame's texture in one OpenGL context: a cell of an atlas page, or a texture of its own. It frees
// itself through its owner; once the owner has gone, the texture went with its context.
class GlTexture : public Texture {
public:
    GlTexture(std::weak_ptr<GlTextureOwner> owner, int flags) : owner_(std::move(owner)), flags_(flags) {}
    ~GlTexture() override {
        if (const std::shared_ptr<GlTextureOwner> owner = owner_.lock())
            owner->backend.ReleaseTexture(*this);
    }
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    bool OwnedBy(const std::shared_ptr<GlTextureOwner>& owner) const { return owner_.lock() == owner; }
    int Flags() const { return flags_; }
    unsigned Id() const { return slot ? slot->texture : ownId; }
    float U(float u) const { return u0 + u * (u1 - u0); }
    float V(float v) const { return v0 + v * (v1 - v0); }
    bool Holds(const Pixmap& pixels) const { return width == pixels.Width() && height == pixels.Height(); }

    std::optional<GlAtlas::Slot> slot;
    unsigned ownId = 0;
    int width = 0; // of the pixels it holds
    int height = 0;
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;

private:
    std::weak_ptr<GlTextureOwner> owner_;
    int flags_;
};

namespace {

// Beyond this share of the screen, drawing a frame in part saves too little to be worth the copies.
constexpr int kMostPartialArea = kLogicalWidth * kLogicalHeight / 2;

std::uint8_t Byte(float unit) {
    return std::uint8_t(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

void Upload(unsigned id, const Pixmap& pixels, int flags) {
    glBindTexture(GL_TEXTURE_2D, id);
    const bool filtered = (flags & kImageFiltered) != 0;
    const bool mipmapped = (flags & kImageMipmapped) != 0;
    const GLint magnify = filtered ? GL_LINEAR : GL_NEAREST;
    const GLint minify =
        mipmapped ? (filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : magnify;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, mipmapped ? GL_TRUE : GL_FALSE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The pixmap's 32-bit ARGB values are exactly BGRA 8-8-8-8 reversed, whatever the byte order.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, pixels.Data());
}

// Whether a quad lays a frame's texels one to one on whole pixels, unturned and unflipped: each pixel's
// centre then falls on a texel's centre, where the linear filter reads that texel alone.
bool TexelsOnPixels(const Quad& quad, int width, int height) {
    const float dx = quad[0].x - quad[0].u * float(width);
    const float dy = quad[0].y - quad[0].v * float(height);
    if (dx != std::floor(dx) || dy != std::floor(dy))
        return false;
    return std::all_of(quad.begin(), quad.end(), [&](const Vertex& v) {
        return v.x - v.u * float(width) == dx && v.y - v.v * float(height) == dy;
    });
}

void SetTextureFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
}

void SetOrtho(int width, int height) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, width, height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

} // namespace

GlBackend::GlBackend(SDL_Window* window)
    : window_(window), textureOwner_(std::make_shared<GlTextureOwner>(*this)),
      gl_(std::make_unique<GlFunctions>()), atlas_(std::make_unique<GlAtlas>()),
      subBuffer_(GlxSubBuffer::For(window)) {
    glGenTextures(1, &target_);
    glBindTexture(GL_TEXTURE_2D, target_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kLogicalWidth, kLogicalHeight, 0, GL_BGRA,
                 GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    gl_->genFramebuffers(1, &framebuffer_);
    gl_->bindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_->framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target_, 0);
    if (gl_->checkFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        gl_->bindFramebuffer(GL_FRAMEBUFFER, 0);
        gl_->deleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &target_);
        throw std::runtime_error("OpenGL off-screen target of 800 x 600 is incomplete");
    }
    if (gl_->VertexBuffers())
        gl_->genBuffers(1, &vertexBuffer_);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    frame_.vertices.reserve(6 * 2048);
    UseLogicalTarget();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

GlBackend::~GlBackend() {
    // Textures that outlive the backend go with its context.
    textureOwner_.reset();
    if (vertexBuffer_ != 0)
        gl_->deleteBuffers(1, &vertexBuffer_);
    gl_->bindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_->deleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &target_);
}

void GlBackend::ReleaseTexture(GlTexture& texture) {
    Flush();
    if (texture.slot) {
        atlas_->Release(*texture.slot);
    } else {
        sampledNearest_.erase(texture.ownId);
        glDeleteTextures(1, &texture.ownId);
    }
    texture.slot.reset();
    texture.ownId = 0;
    appliedValid_ = false;
    texturesChanged_ = true;
}

std::unique_ptr<Texture> GlBackend::CreateTexture(const Pixmap& pixels, int flags) {
    auto texture = std::make_unique<GlTexture>(textureOwner_, flags);
    Store(*texture, pixels);
    return texture;
}

void GlBackend::Store(GlTexture& texture, const Pixmap& pixels) {
    // A new texture or cell is not in the batch yet, so the batch goes on; only the binding must be made
    // again.
    appliedValid_ = false;
    texturesChanged_ = true;
    texture.width = pixels.Width();
    texture.height = pixels.Height();
    // Mipmaps would mix neighbours in an atlas page.
    if ((texture.Flags() & kImageMipmapped) == 0)
        texture.slot =
            atlas_->Allocate(pixels.Width(), pixels.Height(), (texture.Flags() & kImageFiltered) != 0);
    if (!texture.slot) {
        glGenTextures(1, &texture.ownId);
        Upload(texture.ownId, pixels, texture.Flags());
        texture.u0 = texture.v0 = 0.0f;
        texture.u1 = texture.v1 = 1.0f;
        return;
    }
    atlas_->Upload(*texture.slot, pixels);
    const float page = float(GlAtlas::kPageSize);
    texture.u0 = float(texture.slot->x) / page;
    texture.v0 = float(texture.slot->y) / page;
    texture.u1 = float(texture.slot->x + pixels.Width()) / page;
    texture.v1 = float(texture.slot->y + pixels.Height()) / page;
}

bool GlBackend::TextureUsable(const Texture& texture) const {
    const auto* gl = dynamic_cast<const GlTexture*>(&texture);
    return gl && gl->OwnedBy(textureOwner_);
}

void GlBackend::UpdateTexture(Texture& texture, const Pixmap& pixels, int) {
    auto& gl = static_cast<GlTexture&>(texture);
    Flush();
    appliedValid_ = false;
    texturesChanged_ = true;
    if (!gl.slot) {
        sampledNearest_.erase(gl.ownId);
        Upload(gl.ownId, pixels, gl.Flags());
        gl.width = pixels.Width();
        gl.height = pixels.Height();
        return;
    }
    if (gl.Holds(pixels)) {
        atlas_->Upload(*gl.slot, pixels);
        return;
    }
    // A cell fits the size it was given for: the frame moves to a cell of its new size, or to a texture of
    // its own when it has outgrown the cells.
    atlas_->Release(*gl.slot);
    gl.slot.reset();
    Store(gl, pixels);
}

const GlTexture* GlBackend::TextureOf(Image& image, int frame) {
    return static_cast<const GlTexture*>(image.FrameTexture(frame, *this));
}

void GlBackend::DrawImage(Image& image, int frame, float x, float y, const DrawState& state) {
    const GlTexture* texture = TextureOf(image, frame);
    const Quad quad = ImageQuad(image, x, y, state);
    BeginQuad(quad, *texture, state);
    PushQuad(quad, state, texture);
}

void GlBackend::DrawImageRect(Image& image, int frame, float x, float y, const Rect& source, Point handle,
                              const DrawState& state) {
    const std::optional<Quad> quad = ImageRectQuad(image, x, y, source, handle, state);
    if (!quad)
        return;
    const GlTexture* texture = TextureOf(image, frame);
    BeginQuad(*quad, *texture, state);
    PushQuad(*quad, state, texture);
}

void GlBackend::DrawRect(float x, float y, float width, float height, bool filled, const DrawState& state) {
    const Placement placement(x, y, state);
    if (filled) {
        Begin(Primitive::Triangles, 0, state);
        PushQuad(PlaceRect(placement, 0.0f, 0.0f, width, height), state);
        return;
    }
    Begin(Primitive::Triangles, 0, state);
    for (const Quad& strip : RectBorder(placement, width, height))
        PushQuad(strip, state);
}

void GlBackend::DrawLine(float x1, float y1, float x2, float y2, const DrawState& state) {
    const Placement placement(x1, y1, state);
    const Point from = placement.Apply(0.0f, 0.0f);
    const Point to = placement.Apply(x2 - x1, y2 - y1);
    Begin(Primitive::Lines, 0, state);
    PushVertex(from.x + 0.5f, from.y + 0.5f, 0.0f, 0.0f, state);
    PushVertex(to.x + 0.5f, to.y + 0.5f, 0.0f, 0.0f, state);
}

void GlBackend::DrawOval(float x, float y, float width, float height, const DrawState& state) {
    Begin(Primitive::Triangles, 0, state);
    for (const Point& corner : OvalTriangles(x, y, width, height, state))
        PushVertex(corner.x, corner.y, 0.0f, 0.0f, state);
}

void GlBackend::DrawPoly(float x, float y, const std::vector<Point>& corners, float feather,
                         const DrawState& state) {
    Begin(Primitive::Triangles, 0, state);
    for (const ShadedCorner& corner : PolyTriangles(Placement(x, y, state), corners, feather))
        PushVertex(corner.x, corner.y, 0.0f, 0.0f, state, corner.coverage);
}

void GlBackend::Plot(float x, float y, const DrawState& state) {
    const Point at = Placement(x, y, state).Apply(0.0f, 0.0f);
    Begin(Primitive::Points, 0, state);
    PushVertex(at.x + 0.5f, at.y + 0.5f, 0.0f, 0.0f, state);
}

void GlBackend::DrawText(const std::string& utf8, float x, float y, const DrawState& state) {
    if (!state.imageFont)
        return;
    for (const PlacedGlyph& placed : LayoutText(*state.imageFont, utf8, x, y, state)) {
        const GlTexture* texture = TextureOf(*placed.glyph->image, 0);
        BeginQuad(placed.quad, *texture, state);
        PushQuad(placed.quad, state, texture);
    }
}

void GlBackend::Cls(const DrawState& state) {
    CloseBatch();
    frame_.commands.push_back({true, {}, 0, 0, state.clearColor});
}

void GlBackend::BeginQuad(const Quad& quad, const GlTexture& texture, const DrawState& state) {
    // Only a texture filtered linearly at every size can be switched and switched back; the others keep
    // their own sampling.
    const bool linear = (texture.Flags() & kImageFiltered) != 0 && (texture.Flags() & kImageMipmapped) == 0;
    Begin(Primitive::Triangles, texture.Id(), state,
          linear && TexelsOnPixels(quad, texture.width, texture.height));
}

void GlBackend::Begin(Primitive primitive, unsigned texture, const DrawState& state, bool nearest) {
    const BatchKey key{primitive, texture, state.blend, state.viewport, nearest};
    if (key == batch_)
        return;
    CloseBatch();
    batch_ = key;
}

void GlBackend::PushVertex(float x, float y, float u, float v, const DrawState& state, float coverage) {
    frame_.vertices.push_back({x, y, u, v, std::uint8_t(state.color.red), std::uint8_t(state.color.green),
                               std::uint8_t(state.color.blue), Byte(state.alpha * coverage)});
}

void GlBackend::PushQuad(const Quad& quad, const DrawState& state, const GlTexture* texture) {
    static constexpr int kCorners[] = {0, 1, 2, 0, 2, 3};
    for (const int corner : kCorners) {
        const Vertex& v = quad[std::size_t(corner)];
        if (texture)
            PushVertex(v.x, v.y, texture->U(v.u), texture->V(v.v), state);
        else
            PushVertex(v.x, v.y, v.u, v.v, state);
    }
}

void GlBackend::CloseBatch() {
    const std::size_t end = frame_.vertices.size();
    if (end == batchStart_)
        return;
    frame_.commands.push_back({false, batch_, batchStart_, end - batchStart_, {}});
    batchStart_ = end;
}

void GlBackend::Flush() {
    CloseBatch();
    if (!targetChosen_ && drawn_ < frame_.commands.size())
        ChooseTarget();
    for (; drawn_ < frame_.commands.size(); ++drawn_)
        Execute(frame_.commands[drawn_]);
}

void GlBackend::Execute(const Command& command) {
    if (command.clear) {
        Clear(command.clearColor);
        return;
    }
    ApplyKey(command.key);
    if (!verticesUploaded_)
        PointAtVertices(frame_.vertices.data());
    const GLenum mode = command.key.primitive == Primitive::Triangles ? GL_TRIANGLES
                        : command.key.primitive == Primitive::Lines   ? GL_LINES
                                                                      : GL_POINTS;
    glDrawArrays(mode, GLint(command.first), GLsizei(command.count));
    ++counts_.drawCalls;
}

void GlBackend::Clear(const Rgb& colour) {
    if (drawOnly_)
        SetScissor(*drawOnly_);
    else
        glDisable(GL_SCISSOR_TEST);
    glClearColor(float(colour.red) / 255.0f, float(colour.green) / 255.0f, float(colour.blue) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    if (drawOnly_ && appliedValid_)
        ApplyScissor(applied_.viewport);
}

void GlBackend::ApplyKey(const BatchKey& key) {
    if (!appliedValid_ || applied_.texture != key.texture || applied_.nearest != key.nearest)
        BindTexture(key.texture, key.nearest);
    if (!appliedValid_ || applied_.blend != key.blend)
        ApplyBlend(key.blend);
    if (!appliedValid_ || applied_.viewport != key.viewport)
        ApplyScissor(key.viewport);
    applied_ = key;
    appliedValid_ = true;
}

void GlBackend::BindTexture(unsigned texture, bool nearest) {
    ++counts_.stateChanges;
    if (texture == 0) {
        glDisable(GL_TEXTURE_2D);
        return;
    }
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (nearest == sampledNearest_.contains(texture))
        return;
    SetTextureFilter(nearest ? GL_NEAREST : GL_LINEAR);
    if (nearest)
        sampledNearest_.insert(texture);
    else
        sampledNearest_.erase(texture);
}

void GlBackend::ApplyBlend(BlendMode mode) {
    ++counts_.stateChanges;
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    switch (mode) {
    case BlendMode::Mask:
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GEQUAL, 0.5f);
        break;
    case BlendMode::Solid:
        break;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case BlendMode::Light:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    case BlendMode::Shade:
        glEnable(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        break;
    }
}

void GlBackend::ApplyScissor(const Rect& viewport) {
    ++counts_.stateChanges;
    const PixelBox box = ViewportPixels(viewport);
    SetScissor(drawOnly_ ? box.Within(*drawOnly_) : box);
}

void GlBackend::SetScissor(const PixelBox& box) {
    // The target's rows run bottom-up.
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.left, kLogicalHeight - box.top - box.Height(), box.Width(), box.Height());
}

void GlBackend::UseLogicalTarget() {
    gl_->bindFramebuffer(GL_FRAMEBUFFER, direct_ ? 0 : framebuffer_);
    glViewport(0, 0, kLogicalWidth, kLogicalHeight);
    SetOrtho(kLogicalWidth, kLogicalHeight);
    appliedValid_ = false;
}

void GlBackend::Flip(FlipSync sync) {
    CloseBatch();
    SDL_GL_GetDrawableSize(window_, &frame_.width, &frame_.height);
    if (direct_ && drawn_ != 0 && !WindowFits({frame_.width, frame_.height}))
        DrawAgainInTarget();
    if (drawn_ == 0 && ShowsAlready(frame_)) {
        KeepPace(sync);
        ++lastFrame_.stillFrames;
    } else {
        if (!targetChosen_)
            ChooseTarget();
        if (const std::optional<PixelRegion> part = PartToShow())
            ShowPart(*part, sync);
        else
            Show(sync);
        // While the window is resized, the size the window reports can differ for a while from its size
        // on the display, and the frame lands out of place: frames are drawn whole until one is shown at
        // its size.
        if (!OnDisplayAtSize(shown_.width, shown_.height)) {
            shownValid_ = false;
            backBufferShown_ = false;
        }
    }
    frame_.commands.clear();
    frame_.vertices.clear();
    batchStart_ = 0;
    drawn_ = 0;
    targetChosen_ = false;
    counts_ = {};
}

std::pair<int, int> GlBackend::DrawableSize() const {
    std::pair<int, int> size;
    SDL_GL_GetDrawableSize(window_, &size.first, &size.second);
    return size;
}

bool GlBackend::OnDisplayAtSize(int width, int height) const {
    return !subBuffer_ || subBuffer_->Sized(width, height);
}

bool GlBackend::WindowFits(std::pair<int, int> size) const {
    // The back buffer has the window's size only once a swap at that size let the renderer learn it.
    const std::pair<int, int> logical{kLogicalWidth, kLogicalHeight};
    return subBuffer_ && size == logical && swappedSize_ == logical &&
           subBuffer_->Sized(kLogicalWidth, kLogicalHeight);
}

void GlBackend::ChooseTarget() {
    const auto [width, height] = DrawableSize();
    // The back buffer keeps its pixels only while frames drawn into it are shown by copies in a window of
    // one size: after a swap, a resize or a change of where frames are drawn they are not trusted, and a
    // frame drawn there must set every pixel itself. Nothing is ever copied between the two.
    const bool steady = direct_ && backBufferShown_ && width == shown_.width && height == shown_.height;
    const bool direct = WindowFits({width, height}) && (steady || CoversScreen(frame_));
    targetChosen_ = true;
    // The target holds the shown picture while frames are drawn into it.
    const bool holdsShown = direct ? steady : !direct_;
    if (!holdsShown)
        shownValid_ = false; // the frame is drawn whole
    if (direct == direct_)
        return;
    direct_ = direct;
    backBufferShown_ = false;
    UseLogicalTarget();
}

void GlBackend::DrawAgainInTarget() {
    // The window changed size while the frame was drawn into its back buffer, which may have lost it.
    direct_ = false;
    backBufferShown_ = false;
    shownValid_ = false;
    drawn_ = 0;
    UseLogicalTarget();
}

bool GlBackend::ShowsAlready(const Frame& frame) const {
    return shownValid_ && !texturesChanged_ && frame == shown_;
}

std::optional<PixelRegion> GlBackend::PartToShow() const {
    // The frame is compared with the shown one only when it will be drawn over the shown picture, with the
    // same textures, into a window of the same size.
    if (!subBuffer_ || drawn_ != 0 || !shownValid_ || texturesChanged_ || frame_.width <= 0 ||
        frame_.height <= 0 || frame_.width != shown_.width || frame_.height != shown_.height)
        return std::nullopt;
    const PixelRegion damage = FrameDamage(shown_, frame_);
    if (damage.Empty() || damage.Area() > kMostPartialArea || !subBuffer_->Sized(frame_.width, frame_.height))
        return std::nullopt;
    return damage;
}

void GlBackend::Show(FlipSync sync) {
    Flush();
    ShowWhole(sync);
}

void GlBackend::ShowWhole(FlipSync sync) {
    if (direct_ && subBuffer_) {
        // The back buffer holds the whole frame; a copy keeps it for the next frame's parts.
        ShowCopied({{0, 0, kLogicalWidth, kLogicalHeight}}, sync);
        return;
    }
    if (!direct_)
        Present();
    SetSync(sync);
    SDL_GL_SwapWindow(window_);
    // A swap leaves the back buffer's content undefined.
    backBufferShown_ = false;
    KeepPace(sync);
    UseLogicalTarget();
    KeepShownFrame();
    // The software renderers learn the window's size for their back buffer only at a swap: the first
    // frame after a resize can be drawn at the old size and shown out of place, and is drawn whole again.
    const std::pair<int, int> size{shown_.width, shown_.height};
    if (size != swappedSize_)
        shownValid_ = false;
    swappedSize_ = size;
}

void GlBackend::ShowPart(const PixelRegion& damage, FlipSync sync) {
    // The rest of the target still holds the shown picture, which is this frame's there. Each box is drawn
    // by the steps that reach it, from the frame's vertices sent once.
    std::vector<PixelBox> reaches;
    reaches.reserve(frame_.commands.size());
    for (const Command& command : frame_.commands)
        reaches.push_back(StepReach(frame_, command));
    UploadVertices();
    for (const PixelBox& box : damage.Boxes())
        DrawOnly(box, reaches);
    ForgetUploadedVertices();
    if (ShowCopied(direct_ ? WindowParts(damage) : PresentPart(damage), sync))
        lastFrame_.partial = true;
}

bool GlBackend::ShowCopied(const std::vector<PixelBox>& parts, FlipSync sync) {
    if (!subBuffer_->Show(parts)) {
        // The target or the back buffer holds the whole frame; a display that refused one copy is not
        // asked again.
        subBuffer_.reset();
        ShowWhole(sync);
        return false;
    }
    if (direct_)
        RefreshWindowLink();
    backBufferShown_ = true;
    // The copy does not wait for the display, as a swap that returns at once.
    KeepPace(sync);
    UseLogicalTarget();
    KeepShownFrame();
    return true;
}

void GlBackend::DrawOnly(const PixelBox& box, const std::vector<PixelBox>& reaches) {
    drawOnly_ = box;
    appliedValid_ = false;
    for (std::size_t step = 0; step < frame_.commands.size(); ++step)
        if (!reaches[step].Within(box).Empty())
            Execute(frame_.commands[step]);
    drawOnly_.reset();
}

void GlBackend::PointAtVertices(const BatchVertex* vertices) {
    // From a buffer, the "pointers" are offsets from its start: worked out as numbers, since a member of
    // no vertex at all has no address.
    const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(vertices);
    const auto field = [base](std::size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    const GLsizei stride = sizeof(BatchVertex);
    glVertexPointer(2, GL_FLOAT, stride, field(offsetof(BatchVertex, x)));
    glTexCoordPointer(2, GL_FLOAT, stride, field(offsetof(BatchVertex, u)));
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, field(offsetof(BatchVertex, r)));
}

void GlBackend::UploadVertices() {
    if (vertexBuffer_ == 0 || frame_.vertices.empty())
        return;
    gl_->bindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl_->bufferData(GL_ARRAY_BUFFER, GLsizeiptr(frame_.vertices.size() * sizeof(BatchVertex)),
                    frame_.vertices.data(), GL_STREAM_DRAW);
    // Within the bound buffer, the pointers are offsets from its start.
    PointAtVertices(nullptr);
    verticesUploaded_ = true;
}

void GlBackend::ForgetUploadedVertices() {
    if (!verticesUploaded_)
        return;
    gl_->bindBuffer(GL_ARRAY_BUFFER, 0);
    verticesUploaded_ = false;
}

void GlBackend::KeepShownFrame() {
    lastFrame_ = counts_;
    std::swap(shown_, frame_);
    shownValid_ = true;
    texturesChanged_ = false;
}

void GlBackend::KeepPace(FlipSync sync) {
    if (sync == FlipSync::Paced)
        PaceToRefreshRate();
    else if (sync == FlipSync::VerticalBlank)
        KeepToRefreshRate();
}

void GlBackend::Present() {
    // The flip has just read the window's size into the frame.
    BeginPresent(frame_.width, frame_.height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawTargetInto(frame_.width, frame_.height);
    RefreshWindowLink();
}

std::vector<PixelBox> GlBackend::WindowParts(const PixelRegion& damage) const {
    std::vector<PixelBox> parts;
    for (const PixelBox& box : damage.Boxes())
        if (const PixelBox part = WindowPart(box, frame_.width, frame_.height); !part.Empty())
            parts.push_back(part);
    return parts;
}

std::vector<PixelBox> GlBackend::PresentPart(const PixelRegion& damage) {
    const std::vector<PixelBox> parts = WindowParts(damage);
    if (!backBufferShown_) {
        Present();
        return parts;
    }
    BeginPresent(frame_.width, frame_.height);
    glEnable(GL_SCISSOR_TEST);
    for (const PixelBox& part : parts) {
        glScissor(part.left, part.top, part.Width(), part.Height());
        DrawTargetInto(frame_.width, frame_.height);
    }
    glDisable(GL_SCISSOR_TEST);
    RefreshWindowLink();
    return parts;
}

void GlBackend::BeginPresent(int width, int height) {
    gl_->bindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    SetOrtho(width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
}

void GlBackend::DrawTargetInto(int width, int height) {
    const Letterbox box = FitLogicalScreen(width, height);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, target_);
    SampleTarget(box.scale == 1.0f && box.x == std::floor(box.x) && box.y == std::floor(box.y));
    const float left = box.x;
    const float top = box.y;
    const float right = box.x + float(kLogicalWidth) * box.scale;
    const float bottom = box.y + float(kLogicalHeight) * box.scale;
    // The target's first row is the logical screen's bottom row.
    const BatchVertex corners[] = {
        {left, top, 0, 1, 255, 255, 255, 255},     {right, top, 1, 1, 255, 255, 255, 255},
        {right, bottom, 1, 0, 255, 255, 255, 255}, {left, top, 0, 1, 255, 255, 255, 255},
        {right, bottom, 1, 0, 255, 255, 255, 255}, {left, bottom, 0, 0, 255, 255, 255, 255}};
    PointAtVertices(corners);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    ++counts_.drawCalls;
}

void GlBackend::SampleTarget(bool nearest) {
    if (nearest == targetNearest_)
        return;
    SetTextureFilter(nearest ? GL_NEAREST : GL_LINEAR);
    targetNearest_ = nearest;
}

void GlBackend::SetSync(FlipSync sync) {
    const int interval = sync == FlipSync::VerticalBlank ? 1 : 0;
    if (interval == swapInterval_)
        return;
    SDL_GL_SetSwapInterval(interval);
    swapInterval_ = interval;
}

std::uint64_t GlBackend::RefreshPeriod() const {
    SDL_DisplayMode mode{};
    const int displayIndex = SDL_GetWindowDisplayIndex(window_);
    const int hertz =
        displayIndex >= 0 && SDL_GetCurrentDisplayMode(displayIndex, &mode) == 0 && mode.refresh_rate > 0
            ? mode.refresh_rate
            : 60;
    return SDL_GetPerformanceFrequency() / std::uint64_t(hertz);
}

void GlBackend::PaceToRefreshRate() {
    const std::uint64_t period = RefreshPeriod();
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // After a stall the pace starts afresh instead of rushing to catch up.
    if (nextPacedFlip_ < now || nextPacedFlip_ > now + period)
        nextPacedFlip_ = now;
    else
        OweDelay(int((nextPacedFlip_ - now) * 1000 / SDL_GetPerformanceFrequency()));
    nextPacedFlip_ += period;
}

void GlBackend::KeepToRefreshRate() {
    // Software drivers and virtual displays return from a synchronised swap at once, and the frames would
    // come as fast as the processor draws them. A swap that really waits is never early, so this only
    // slows those down.
    const std::uint64_t period = RefreshPeriod();
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (lastSynchronisedFlip_ != 0 && now - lastSynchronisedFlip_ < period * 3 / 4) {
        OweDelay(int((lastSynchronisedFlip_ + period - now) * 1000 / SDL_GetPerformanceFrequency()));
        now = lastSynchronisedFlip_ + period;
    }
    lastSynchronisedFlip_ = now;
}

Pixmap GlBackend::Grab(int x, int y, int width, int height) {
    Pixmap pixels(width, height, Argb(255, 0, 0, 0));
    pixels.SetHasAlpha(false);
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + width, kLogicalWidth);
    const int bottom = std::min(y + height, kLogicalHeight);
    if (right <= left || bottom <= top)
        return pixels;
    Flush();
    if (direct_ && drawn_ != 0 && !WindowFits(DrawableSize())) {
        DrawAgainInTarget();
        Flush();
    }
    const int columns = right - left;
    std::vector<std::uint32_t> row(std::size_t(columns) * std::size_t(bottom - top));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(left, kLogicalHeight - bottom, columns, bottom - top, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 row.data());
    for (int ty = top; ty < bottom; ++ty) {
        const std::uint32_t* source = row.data() + std::size_t(bottom - 1 - ty) * std::size_t(columns);
        for (int tx = left; tx < right; ++tx)
            pixels.WritePixel(tx - x, ty - y, source[tx - left] | 0xFF000000u);
    }
    return pixels;
}

} // namespace platform
