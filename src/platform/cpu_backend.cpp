/*
 * Records drawing calls as steps over one shared vertex list and paints them on the processor when
 * a flip, a read-back or a texture's change or release needs the pixels. The steps are also joined
 * into batches, so that Flip can compare the frame with the last one shown and paint nothing, the
 * changed boxes or everything. painted_ counts the steps already dealt with; if it has left 0
 * before Flip, the frame is not painted in part. RepeatStillRun and EndStillRun keep stretches of
 * drawing and copy them into later frames.
 */
#include "platform/cpu_backend.hpp"

#include "platform/cpu_texture.hpp"
#include "platform/display.hpp"
#include "platform/draw_text.hpp"
#include "platform/font.hpp"
#include "platform/frame_damage.hpp"
#include "platform/image.hpp"
#include "platform/logical_screen.hpp"
#include "platform/surface_presenter.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>

namespace platform {

namespace {

constexpr PixelBox kScreen{0, 0, kLogicalWidth, kLogicalHeight};
// Lines and points light pixels up to one beyond their vertices.
constexpr int kRasterMargin = 1;

// Out-of-range values are clamped before the rounding; 0.5 gives 127.5, which rounds to 128.
std::uint8_t Byte(float unit) {
    return std::uint8_t(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

// A vertex at no place in the state's colour and alpha.
GlFrame::Vertex Tinted(const DrawState& state) {
    return {0.0f,
            0.0f,
            0.0f,
            0.0f,
            std::uint8_t(state.color.red),
            std::uint8_t(state.color.green),
            std::uint8_t(state.color.blue),
            Byte(state.alpha)};
}

GlFrame::Vertex Placed(GlFrame::Vertex vertex, float x, float y, float u, float v) {
    vertex.x = x;
    vertex.y = y;
    vertex.u = u;
    vertex.v = v;
    return vertex;
}

GlFrame::Primitive PrimitiveOf(bool lines, bool points) {
    return lines    ? GlFrame::Primitive::Lines
           : points ? GlFrame::Primitive::Points
                    : GlFrame::Primitive::Triangles;
}

// The pixels some vertices can light.
PixelBox Reach(std::span<const GlFrame::Vertex> vertices) {
    float left = vertices[0].x, right = left, top = vertices[0].y, bottom = top;
    for (const GlFrame::Vertex& v : vertices) {
        // The negated comparison also catches NaN, whose conversion to int is undefined, as it is
        // for values beyond int's range; such vertices count as reaching the whole screen.
        if (!(std::abs(v.x) < 1.0e6f) || !(std::abs(v.y) < 1.0e6f))
            return kScreen;
        left = std::min(left, v.x);
        right = std::max(right, v.x);
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    return PixelBox{int(std::floor(left)), int(std::floor(top)), int(std::ceil(right)),
                    int(std::ceil(bottom))}
        .Grown(kRasterMargin);
}

CpuCanvas::Corners CornersOf(std::span<const GlFrame::Vertex> quad) {
    // A quad's six vertices are its triangles top-left, top-right, bottom-right and top-left,
    // bottom-right, bottom-left.
    return {quad[0], quad[1], quad[2], quad[5]};
}

} // namespace

CpuBackend::CpuBackend(SDL_Window* window)
    : window_(window), textureOwner_(std::make_shared<CpuTextureOwner>(*this)),
      presenter_(window ? std::make_unique<SurfacePresenter>(window) : nullptr), pacer_(window) {
    frame_.vertices.reserve(6 * 2048);
    canvas_.Clip({kScreen});
    canvas_.Clear({0, 0, 0});
    // Drops the count of this first clear, which belongs to no frame.
    canvas_.TakeComposites();
}

CpuBackend::~CpuBackend() {
    // Textures that outlive the backend no longer tell it they go.
    textureOwner_.reset();
}

std::unique_ptr<Texture> CpuBackend::CreateTexture(const Pixmap& pixels, int flags) {
    return std::make_unique<CpuTexture>(textureOwner_, nextTextureId_++, pixels, flags);
}

bool CpuBackend::TextureUsable(const Texture& texture) const {
    // Asked for every picture drawn: the type itself, which no class derives from, answers faster than a
    // cast.
    return typeid(texture) == typeid(CpuTexture) &&
           static_cast<const CpuTexture&>(texture).OwnedBy(textureOwner_);
}

void CpuBackend::UpdateTexture(Texture& texture, const Pixmap& pixels, int) {
    auto& cpu = static_cast<CpuTexture&>(texture);
    // The steps still waiting must paint with the old pixels, so this comes before Store.
    ReleaseTexture(cpu);
    cpu.Store(pixels);
    // Under a new number the frame's damage sees every drawing of the texture changed.
    cpu.Renumber(nextTextureId_++);
}

// Paints the waiting steps that draw the texture while its old pixels are still there, and drops
// the kept runs that would draw it later. The painted steps keep their pointer, but with painted_
// above 0 Flip no longer follows it.
void CpuBackend::ReleaseTexture(CpuTexture& texture) {
    const auto draws = [&](const Step& step) { return step.texture == &texture; };
    if (std::any_of(steps_.begin() + std::ptrdiff_t(painted_), steps_.end(), draws))
        Flush();
    // A run being recorded would otherwise be kept with a pointer to this texture, so EndStillRun
    // must discard it.
    if (runStart_ && std::any_of(steps_.begin() + std::ptrdiff_t(runStart_->step), steps_.end(), draws))
        runStart_->spoilt = true;
    ForgetRunsOf(texture);
}

void CpuBackend::ForgetRunsOf(const CpuTexture& texture) {
    std::erase_if(keptRuns_, [&](const KeptRun& run) {
        return std::any_of(run.steps.begin(), run.steps.end(),
                           [&](const Step& step) { return step.texture == &texture; });
    });
}

CpuTexture* CpuBackend::TextureOf(Image& image, int frame) {
    return static_cast<CpuTexture*>(image.FrameTexture(frame, *this));
}

void CpuBackend::DrawImage(Image& image, int frame, float x, float y, const DrawState& state) {
    AddQuad(ImageQuad(image, x, y, state), TextureOf(image, frame), state);
}

void CpuBackend::DrawImageRect(Image& image, int frame, float x, float y, const Rect& source, Point handle,
                               const DrawState& state) {
    if (const std::optional<Quad> quad = ImageRectQuad(image, x, y, source, handle, state))
        AddQuad(*quad, TextureOf(image, frame), state);
}

void CpuBackend::DrawRect(float x, float y, float width, float height, bool filled, const DrawState& state) {
    const Placement placement(x, y, state);
    Begin(Shape::Fill, nullptr, state);
    if (filled) {
        PushQuad(PlaceRect(placement, 0.0f, 0.0f, width, height), state);
        End();
        return;
    }
    for (const Quad& strip : RectBorder(placement, width, height))
        PushQuad(strip, state);
    End();
}

void CpuBackend::DrawLine(float x1, float y1, float x2, float y2, const DrawState& state) {
    const Placement placement(x1, y1, state);
    const Point from = placement.Apply(0.0f, 0.0f);
    const Point to = placement.Apply(x2 - x1, y2 - y1);
    Begin(Shape::Lines, nullptr, state);
    // The half moves a whole coordinate to the centre of its pixel: 10 becomes 10.5.
    PushVertex(from.x + 0.5f, from.y + 0.5f, 0.0f, 0.0f, state);
    PushVertex(to.x + 0.5f, to.y + 0.5f, 0.0f, 0.0f, state);
    End();
}

void CpuBackend::DrawOval(float x, float y, float width, float height, const DrawState& state) {
    Begin(Shape::Triangles, nullptr, state);
    for (const Point& corner : OvalTriangles(x, y, width, height, state))
        PushVertex(corner.x, corner.y, 0.0f, 0.0f, state);
    End();
}

void CpuBackend::DrawPoly(float x, float y, const std::vector<Point>& corners, float feather,
                          const DrawState& state) {
    const Placement placement(x, y, state);
    const Point first = placement.Apply(corners[0].x, corners[0].y);
    // The compositing library's own edge coverage gives what a feathered rim approximates.
    Begin(feather > 0.0f ? Shape::SmoothTriangles : Shape::Triangles, nullptr, state);
    // A fan around the first corner: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4. One
    // or two corners push no vertex, and End drops the step.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Point b = placement.Apply(corners[i].x, corners[i].y);
        const Point c = placement.Apply(corners[i + 1].x, corners[i + 1].y);
        PushVertex(first.x, first.y, 0.0f, 0.0f, state);
        PushVertex(b.x, b.y, 0.0f, 0.0f, state);
        PushVertex(c.x, c.y, 0.0f, 0.0f, state);
    }
    End();
}

void CpuBackend::Plot(float x, float y, const DrawState& state) {
    const Point at = Placement(x, y, state).Apply(0.0f, 0.0f);
    Begin(Shape::Points, nullptr, state);
    PushVertex(at.x + 0.5f, at.y + 0.5f, 0.0f, 0.0f, state);
    End();
}

void CpuBackend::DrawText(const std::string& utf8, float x, float y, const DrawState& state) {
    if (!state.imageFont)
        return;
    for (const PlacedGlyph& placed : LayoutText(*state.imageFont, utf8, x, y, state))
        AddQuad(placed.quad, TextureOf(*placed.glyph->image, 0), state);
}

void CpuBackend::Cls(const DrawState& state) {
    // Pushed without Begin and End because it has no vertices, and End would drop it.
    steps_.push_back(
        {Shape::Clear, 0, nullptr, state.blend, state.viewport, frame_.vertices.size(), 0, state.clearColor});
    Join(steps_.back());
}

// Opens a step at the end of the vertex list. Its count stays 0 until End measures what was pushed
// in between, so no other step may be opened before End.
void CpuBackend::Begin(Shape shape, CpuTexture* texture, const DrawState& state) {
    steps_.push_back({shape, 0, texture, state.blend, state.viewport, frame_.vertices.size(), 0, {}});
}

void CpuBackend::PushVertex(float x, float y, float u, float v, const DrawState& state) {
    frame_.vertices.push_back(Placed(Tinted(state), x, y, u, v));
}

void CpuBackend::PushQuad(const Quad& quad, const DrawState& state) {
    // CornersOf reads the four corners back from places 0, 1, 2 and 5 of these six, so the two
    // orders must agree.
    static constexpr int kCorners[] = {0, 1, 2, 0, 2, 3};
    // The colour once for the six vertices: a board's tiles and marbles are quads by the hundred a frame.
    const GlFrame::Vertex tinted = Tinted(state);
    for (const int corner : kCorners) {
        const Vertex& v = quad[std::size_t(corner)];
        frame_.vertices.push_back(Placed(tinted, v.x, v.y, v.u, v.v));
    }
}

void CpuBackend::End() {
    Step& step = steps_.back();
    step.count = frame_.vertices.size() - step.first;
    if (step.count == 0) {
        steps_.pop_back();
        return;
    }
    Join(step);
}

void CpuBackend::Join(Step& step) {
    JoinInto(frame_.commands, step);
}

// Adds the step to the last batch when it can, and notes the batch's index in step.command. Two
// quads of one texture, blend and viewport at vertices 0 and 6 become one batch with first 0 and
// count 12, though they stay two steps.
void CpuBackend::JoinInto(std::vector<GlFrame::Command>& commands, Step& step) {
    if (step.shape == Shape::Clear) {
        step.command = commands.size();
        commands.push_back({true, {}, 0, 0, step.clearColor});
        return;
    }
    const GlFrame::BatchKey key{PrimitiveOf(step.shape == Shape::Lines, step.shape == Shape::Points),
                                step.texture ? step.texture->Id() : 0, step.blend, step.viewport};
    if (!commands.empty() && JoinsLast(commands.back(), key, step.first)) {
        commands.back().count += step.count;
        step.command = commands.size() - 1;
        return;
    }
    step.command = commands.size();
    commands.push_back({false, key, step.first, step.count, {}});
}

// The vertices must follow on without a gap, since a batch is a single range; a clear takes in no
// further steps.
bool CpuBackend::JoinsLast(const GlFrame::Command& last, const GlFrame::BatchKey& key, std::size_t first) {
    return !last.clear && last.key == key && last.first + last.count == first;
}

// True means the run was copied in and the caller must not draw it again; false opens a recording
// that EndStillRun closes after the caller has drawn. The state must match because its colour,
// blend and viewport are already worked into the kept vertices and steps.
bool CpuBackend::RepeatStillRun(const std::uint64_t run, const DrawState& state) {
    const auto kept = std::find_if(keptRuns_.begin(), keptRuns_.end(), [&](const KeptRun& candidate) {
        return candidate.number == run && SameState(candidate.state, state);
    });
    if (kept != keptRuns_.end()) {
        Repeat(*kept);
        return true;
    }
    runStart_ = RunStart{run, state, steps_.size(), frame_.vertices.size()};
    return false;
}

void CpuBackend::EndStillRun(const DrawState& state) {
    // Taken out first, so that the recording is closed whether or not the run is kept.
    const std::optional<RunStart> start = std::exchange(runStart_, std::nullopt);
    // A run that leaves the state changed would leave it unchanged when repeated.
    if (!start || start->spoilt || !SameState(start->state, state))
        return;
    KeptRun run{start->number,
                start->state,
                {steps_.begin() + std::ptrdiff_t(start->step), steps_.end()},
                {frame_.vertices.begin() + std::ptrdiff_t(start->vertex), frame_.vertices.end()},
                {}};
    // Batched as if the run began a frame; a repeat joins only its first batch to what came before.
    for (Step& step : run.steps) {
        // Counted from the run's own start: with the run beginning at vertex 120, a step at 126
        // gets 6. JoinInto then overwrites its batch index with one counted from 0.
        step.first -= start->vertex;
        JoinInto(run.commands, step);
    }
    KeepRun(std::move(run));
}

// Holds one run per number: a new recording replaces the old one, and with no room left the run
// unused for longest gives way.
void CpuBackend::KeepRun(KeptRun run) {
    run.lastUse = ++runUses_;
    const auto same = std::find_if(keptRuns_.begin(), keptRuns_.end(),
                                   [&](const KeptRun& kept) { return kept.number == run.number; });
    if (same != keptRuns_.end()) {
        *same = std::move(run);
    } else if (keptRuns_.size() < kMostKeptRuns) {
        keptRuns_.push_back(std::move(run));
    } else {
        *std::min_element(keptRuns_.begin(), keptRuns_.end(), [](const KeptRun& a, const KeptRun& b) {
            return a.lastUse < b.lastUse;
        }) = std::move(run);
    }
}

void CpuBackend::Repeat(KeptRun& run) {
    run.lastUse = ++runUses_;
    const std::size_t offset = frame_.vertices.size();
    frame_.vertices.insert(frame_.vertices.end(), run.vertices.begin(), run.vertices.end());
    auto batch = run.commands.begin();
    // The run's first batch joins the frame's last one where its first step, drawn, would have.
    const bool joined = batch != run.commands.end() && !batch->clear && !frame_.commands.empty() &&
                        JoinsLast(frame_.commands.back(), batch->key, batch->first + offset);
    // The run's batch indices are shifted by this. With 5 batches in the frame the run's batch 0
    // becomes 5, or 4 when it was joined to the last.
    const std::size_t base = frame_.commands.size() - (joined ? 1 : 0);
    if (joined)
        frame_.commands.back().count += (batch++)->count;
    for (; batch != run.commands.end(); ++batch) {
        frame_.commands.push_back(*batch);
        // A clear keeps the first of 0 that JoinInto gives it, so that a repeated frame compares
        // equal to a drawn one.
        if (!batch->clear)
            frame_.commands.back().first += offset;
    }
    for (Step step : run.steps) {
        step.first += offset;
        step.command += base;
        steps_.push_back(step);
    }
}

void CpuBackend::AddQuad(const Quad& quad, CpuTexture* texture, const DrawState& state) {
    // A missing texture leaves a quad in the state's plain colour.
    Begin(texture ? Shape::Texture : Shape::Fill, texture, state);
    PushQuad(quad, state);
    End();
}

// Paints the waiting steps over the whole screen without showing them. Once a step is painted this
// way, Flip can neither skip the frame nor paint it in part.
void CpuBackend::Flush() {
    Target();
    Paint({kScreen});
}

void CpuBackend::Target() {
    canvas_.Retarget(presenter_ ? presenter_->DrawTarget() : nullptr);
}

void CpuBackend::Paint(const std::vector<PixelBox>& boxes, std::size_t end) {
    // Each step composites only its own pixels, so the clip need only keep it to the boxes and its viewport:
    // steps in one viewport share one clip.
    std::optional<PixelBox> clippedTo;
    // The count also moves past steps that reach no box, and a later call starts behind them, so
    // the boxes must cover everything these steps have to change.
    for (; painted_ < end; ++painted_) {
        const Step& step = steps_[painted_];
        const bool clear = step.shape == Shape::Clear;
        const PixelBox limit = clear ? kScreen : ViewportPixels(step.viewport).Within(kScreen);
        const PixelBox reach =
            clear ? kScreen : Reach(std::span(frame_.vertices).subspan(step.first, step.count)).Within(limit);
        const bool reached = std::any_of(boxes.begin(), boxes.end(),
                                         [&](const PixelBox& box) { return !box.Within(reach).Empty(); });
        if (!reached)
            continue;
        // clippedTo starts empty, so the first step painted sets the clip, whatever an earlier
        // call left.
        if (clippedTo != limit) {
            std::vector<PixelBox> clip;
            for (const PixelBox& box : boxes)
                clip.push_back(box.Within(limit));
            canvas_.Clip(clip);
            clippedTo = limit;
        }
        PaintStep(step);
    }
}

void CpuBackend::PaintStep(const Step& step) {
    const std::span<const GlFrame::Vertex> vertices =
        std::span(frame_.vertices).subspan(step.first, step.count);
    switch (step.shape) {
    case Shape::Clear:
        canvas_.Clear(step.clearColor);
        break;
    case Shape::Texture:
        for (std::size_t quad = 0; quad + 6 <= vertices.size(); quad += 6)
            canvas_.DrawTexture(CornersOf(vertices.subspan(quad, 6)), *step.texture, step.blend);
        break;
    case Shape::Fill:
        for (std::size_t quad = 0; quad + 6 <= vertices.size(); quad += 6)
            canvas_.Fill(CornersOf(vertices.subspan(quad, 6)), step.blend);
        break;
    case Shape::Triangles:
        canvas_.FillTriangles(vertices, step.blend, false);
        break;
    case Shape::SmoothTriangles:
        canvas_.FillTriangles(vertices, step.blend, true);
        break;
    case Shape::Lines:
        canvas_.DrawLines(vertices, step.blend);
        break;
    case Shape::Points:
        canvas_.DrawPoints(vertices, step.blend);
        break;
    }
}

void CpuBackend::Flip(FlipSync sync) {
    // The window's size is part of the comparison below, so a resized window is painted and shown
    // again even when the drawing is the same.
    if (window_)
        SDL_GetWindowSize(window_, &frame_.width, &frame_.height);
    // Nothing is painted or shown when no step was flushed and the same batches and vertices are
    // already shown; an updated texture makes a difference through its new number.
    if (painted_ == 0 && shownValid_ && frame_ == shown_) {
        ++lastFrame_.stillFrames;
    } else {
        Target();
        const std::optional<PixelRegion> part = PartToPaint();
        if (part) {
            PaintPart(part->Boxes());
        } else {
            underlay_.Forget();
            Paint({kScreen});
        }
        Show(part ? &part->Boxes() : nullptr);
        canvas_.EndFrame();
        KeepShownFrame();
    }
    // Frames skipped above are paced as well, so that a still picture does not let the loop run
    // faster.
    pacer_.Keep(sync);
    frame_.commands.clear();
    frame_.vertices.clear();
    steps_.clear();
    painted_ = 0;
    counts_ = {};
}

void CpuBackend::PaintPart(const std::vector<PixelBox>& boxes) {
    // The layers both frames start with are kept as they lie under what changed, for the next frames
    // that change only there: an animated layer then costs its own pixels only.
    const bool alone = FirstStepSetsEveryPixel();
    if (!alone)
        underlay_.Forget();
    // Counted in leading batches, not steps; 0 means that no layers are held and the boxes are
    // painted from the first step.
    const std::size_t under = alone ? underlay_.Settle(SameSteps(shown_, frame_)) : 0;
    if (under == 0) {
        Paint(boxes);
        return;
    }
    const std::vector<PixelBox> kept = underlay_.Held(boxes);
    const std::vector<PixelBox> fresh = underlay_.Missing(boxes);
    const std::size_t end = FirstStepOf(under);
    if (!fresh.empty()) {
        // Paints only the lower layers, up to end, so that the copy taken next has nothing of the
        // upper ones in it.
        Paint(fresh, end);
        underlay_.Keep(canvas_.Picture(), fresh, under);
    }
    if (!kept.empty()) {
        canvas_.Clip(kept);
        underlay_.Restore(canvas_.Picture(), kept);
    }
    // Set here because no Paint has moved it on when all the boxes were held.
    painted_ = end;
    Paint(boxes);
}

bool CpuBackend::FirstStepSetsEveryPixel() const {
    if (CoversScreen(frame_))
        return true;
    if (steps_.empty() || !FirstStepOverScreen(frame_))
        return false;
    // An opaque picture drawn over the whole screen at full alpha sets every pixel in a blend that does
    // not add to or scale what lay there.
    const Step& first = steps_.front();
    const bool over = first.blend == BlendMode::Alpha || first.blend == BlendMode::Mask;
    // The texture is read only after the shape is known to be Texture, since other steps have
    // none. One vertex's alpha stands for the quad, as PushQuad tints all six alike.
    return first.shape == Shape::Texture && over && first.texture->OpaqueEverywhere() &&
           frame_.vertices[first.first].a == 255;
}

// A binary search, possible because batch indices never fall from step to step. With steps in
// batches 0, 0, 1, 2 and 3, the first step of batch 3 is step 4.
std::size_t CpuBackend::FirstStepOf(std::size_t command) const {
    return std::size_t(std::partition_point(steps_.begin(), steps_.end(),
                                            [&](const Step& step) { return step.command < command; }) -
                       steps_.begin());
}

std::optional<PixelRegion> CpuBackend::PartToPaint() const {
    // Only a frame painted over the shown picture from its first step can be painted in part.
    if (painted_ != 0 || !shownValid_)
        return std::nullopt;
    // A texture drawn in both frames is one of this frame's, under the same number.
    const auto inkOf = [this](const unsigned texture) -> std::optional<TextureInk> {
        const auto step = std::find_if(steps_.begin(), steps_.end(), [&](const Step& candidate) {
            return candidate.texture != nullptr && candidate.texture->Id() == texture;
        });
        return step != steps_.end() ? std::optional(step->texture->Ink()) : std::nullopt;
    };
    PixelRegion damage = FrameDamage(shown_, frame_, kMostDamageBoxes, inkOf);
    // The same picture in a window that changed is shown whole.
    if (damage.Empty())
        return std::nullopt;
    return damage;
}

void CpuBackend::Show(const std::vector<PixelBox>* parts) {
    counts_.partial = presenter_ ? presenter_->Show(canvas_.Picture(), parts) : parts != nullptr;
    if (window_)
        RefreshWindowLink();
}

void CpuBackend::KeepShownFrame() {
    counts_.drawCalls = canvas_.TakeComposites();
    lastFrame_ = counts_;
    std::swap(shown_, frame_);
    shownValid_ = true;
}

// The next Flip then paints the whole picture and shows it, even if the same frame is drawn again.
void CpuBackend::ForgetShownFrame() {
    shownValid_ = false;
    if (presenter_)
        presenter_->Forget();
}

// Flushes first so that the read sees everything drawn so far.
Pixmap CpuBackend::Grab(int x, int y, int width, int height) {
    Flush();
    return canvas_.Read(x, y, width, height);
}

} // namespace platform
