/*
 * Finds which placed frames and rectangles share screen pixels, either between two shapes directly
 * or against a list of shapes written earlier under layer bits. Tests that involve a frame cut the
 * search down to the pixel box both shapes can reach, then ask FrameSampler about its pixels until
 * one is solid in both. CollideImage and CollideRect add the drawing origin and go through
 * Collide. The list is shared by all callers and keeps its entries until ResetCollisions takes
 * them out.
 */
#include "platform/collision.hpp"

#include "platform/image.hpp"
#include "platform/pixel_box.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace platform {

namespace {

// Maps screen points into a placed frame's pixels and back.
class FrameSampler {
public:
    // Holds references to the placed frame and its pixmap, so both must outlive the sampler.
    // Callers check Usable first, because the image is dereferenced here.
    explicit FrameSampler(const PlacedFrame& placed)
        : placed_(placed), pixmap_(placed.image->FramePixmap(placed.frame)) {
        const double radians = double(placed.rotation) * std::numbers::pi / 180.0;
        cos_ = placed.rotation == 0.0f ? 1.0f : float(std::cos(radians));
        sin_ = placed.rotation == 0.0f ? 0.0f : float(std::sin(radians));
    }

    // A scale of 0 leaves the frame no area and would make Solid divide by 0.
    bool Degenerate() const { return placed_.scaleX == 0.0f || placed_.scaleY == 0.0f; }

    // Turns the four corners into screen space and rounds outwards; right and bottom are
    // exclusive. A 10 by 10 frame with its handle at (5, 5), placed at (100, 100) and turned by 45
    // degrees, reaches about 7.07 each way and gives 92 to 108.
    PixelBox Bounds() const {
        const float w = float(pixmap_.Width());
        const float h = float(pixmap_.Height());
        const float xs[] = {0, w, w, 0};
        const float ys[] = {0, 0, h, h};
        float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (int i = 0; i < 4; ++i) {
            const float lx = (xs[i] - placed_.image->HandleX()) * placed_.scaleX;
            const float ly = (ys[i] - placed_.image->HandleY()) * placed_.scaleY;
            const float sx = placed_.x + lx * cos_ - ly * sin_;
            const float sy = placed_.y + lx * sin_ + ly * cos_;
            minX = std::min(minX, sx);
            maxX = std::max(maxX, sx);
            minY = std::min(minY, sy);
            maxY = std::max(maxY, sy);
        }
        return {int(std::floor(minX)), int(std::floor(minY)), int(std::ceil(maxX)), int(std::ceil(maxY))};
    }

    // Whether the screen pixel's centre falls on a pixel of the frame that is not fully transparent.
    bool Solid(int px, int py) const {
        // Undoes the placement in reverse order: the position comes off, the turn goes back, the
        // scale is divided out and the handle is added. Taking the floor puts -0.3 at pixel -1,
        // outside the frame, where cutting towards 0 would put it inside.
        const float dx = float(px) + 0.5f - placed_.x;
        const float dy = float(py) + 0.5f - placed_.y;
        const float lx = (dx * cos_ + dy * sin_) / placed_.scaleX + placed_.image->HandleX();
        const float ly = (-dx * sin_ + dy * cos_) / placed_.scaleY + placed_.image->HandleY();
        const int fx = int(std::floor(lx));
        const int fy = int(std::floor(ly));
        return pixmap_.Contains(fx, fy) && AlphaOf(pixmap_.ReadPixel(fx, fy)) != 0;
    }

private:
    const PlacedFrame& placed_;
    const Pixmap& pixmap_;
    float cos_ = 1.0f;
    float sin_ = 0.0f;
};

// With x 10.6 and width 2 the columns run from ceil(10.1) = 11 up to but not including ceil(12.1)
// = 13.
PixelBox RectPixels(const Rect& rect) {
    // Pixels whose centres lie inside the rectangle.
    return {int(std::ceil(rect.x - 0.5f)), int(std::ceil(rect.y - 0.5f)),
            int(std::ceil(rect.x + rect.width - 0.5f)), int(std::ceil(rect.y + rect.height - 0.5f))};
}

bool Usable(const PlacedFrame& placed) {
    return placed.image && placed.image->ValidFrame(placed.frame);
}

struct LayerEntry {
    std::uint32_t layers = 0;
    std::optional<PlacedFrame> frame; // absent: the entry is the rectangle
    Rect rect;
    const void* object = nullptr;
};

// Kept in the order of writing, which is the order of the hits. An entry keeps its image alive,
// but its object is a bare pointer that is only handed back.
std::vector<LayerEntry> entries;

bool EntryOverlaps(const LayerEntry& entry, const std::optional<PlacedFrame>& frame, const Rect& rect) {
    if (entry.frame && frame)
        return FramesOverlap(*entry.frame, *frame);
    if (entry.frame)
        return FrameOverlapsRect(*entry.frame, rect);
    if (frame)
        return FrameOverlapsRect(*frame, entry.rect);
    return !RectPixels(entry.rect).Within(RectPixels(rect)).Empty();
}

std::vector<const void*> Collide(std::optional<PlacedFrame> frame, const Rect& rect, std::uint32_t testLayers,
                                 std::uint32_t writeLayers, const void* object) {
    std::vector<const void*> hits;
    for (const LayerEntry& entry : entries)
        if ((entry.layers & testLayers) != 0 && EntryOverlaps(entry, frame, rect))
            hits.push_back(entry.object);
    // Written after the test, so a shape does not hit itself in the same call; a mask of 0 makes
    // the call a pure test.
    if (writeLayers != 0)
        entries.push_back({writeLayers, std::move(frame), rect, object});
    return hits;
}

} // namespace

PlacedFrame PlaceFrame(std::shared_ptr<const Image> image, float x, float y, int frame) {
    const DrawState& state = CurrentDrawState();
    return {std::move(image), frame,        x + state.originX, y + state.originY,
            state.rotation,   state.scaleX, state.scaleY};
}

bool FrameOverlapsRect(const PlacedFrame& placed, const Rect& rect) {
    if (!Usable(placed))
        return false;
    const FrameSampler sampler(placed);
    if (sampler.Degenerate())
        return false;
    const PixelBox box = sampler.Bounds().Within(RectPixels(rect));
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (sampler.Solid(x, y))
                return true;
    return false;
}

bool FramesOverlap(const PlacedFrame& a, const PlacedFrame& b) {
    if (!Usable(a) || !Usable(b))
        return false;
    const FrameSampler first(a);
    const FrameSampler second(b);
    if (first.Degenerate() || second.Degenerate())
        return false;
    const PixelBox box = first.Bounds().Within(second.Bounds());
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (first.Solid(x, y) && second.Solid(x, y))
                return true;
    return false;
}

// An entry written to several layers lives until its last bit goes: with a mask of 3, clearing 1
// leaves it with 2.
void ResetCollisions(std::uint32_t layers) {
    for (LayerEntry& entry : entries)
        entry.layers &= ~layers;
    std::erase_if(entries, [](const LayerEntry& entry) { return entry.layers == 0; });
}

std::vector<const void*> CollideImage(const std::shared_ptr<const Image>& image, float x, float y, int frame,
                                      std::uint32_t testLayers, std::uint32_t writeLayers,
                                      const void* object) {
    // An unusable frame is neither tested nor written.
    if (!image || !image->ValidFrame(frame))
        return {};
    return Collide(PlaceFrame(image, x, y, frame), Rect{}, testLayers, writeLayers, object);
}

std::vector<const void*> CollideRect(float x, float y, float width, float height, std::uint32_t testLayers,
                                     std::uint32_t writeLayers, const void* object) {
    const DrawState& state = CurrentDrawState();
    return Collide(std::nullopt, Rect{x + state.originX, y + state.originY, width, height}, testLayers,
                   writeLayers, object);
}

} // namespace platform
