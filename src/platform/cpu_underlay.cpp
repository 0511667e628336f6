#include "platform/cpu_underlay.hpp"

#include "platform/logical_screen.hpp"

#include <algorithm>
#include <new>

namespace platform {

namespace {

// A set of pixels as the compositing library counts them, made of boxes that may overlap.
class PixelSet {
public:
    explicit PixelSet(const std::vector<PixelBox>& boxes) {
        std::vector<pixman_box32_t> rectangles;
        rectangles.reserve(boxes.size());
        for (const PixelBox& box : boxes)
            if (!box.Empty())
                rectangles.push_back({box.left, box.top, box.right, box.bottom});
        if (rectangles.empty())
            pixman_region32_init(&region_);
        else
            pixman_region32_init_rects(&region_, rectangles.data(), int(rectangles.size()));
    }
    ~PixelSet() { pixman_region32_fini(&region_); }
    PixelSet(const PixelSet&) = delete;
    PixelSet& operator=(const PixelSet&) = delete;

    std::vector<PixelBox> Boxes() const {
        int count = 0;
        const pixman_box32_t* rectangles = pixman_region32_rectangles(&region_, &count);
        std::vector<PixelBox> boxes;
        boxes.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i)
            boxes.push_back({rectangles[i].x1, rectangles[i].y1, rectangles[i].x2, rectangles[i].y2});
        return boxes;
    }
    PixelSet& Intersect(const PixelSet& other) {
        pixman_region32_intersect(&region_, &region_, &other.region_);
        return *this;
    }
    PixelSet& Subtract(const PixelSet& other) {
        pixman_region32_subtract(&region_, &region_, &other.region_);
        return *this;
    }
    PixelSet& Unite(const PixelSet& other) {
        pixman_region32_union(&region_, &region_, &other.region_);
        return *this;
    }

private:
    // The library's calls take no const region, though these leave it as it is.
    mutable pixman_region32_t region_;
};

void Copy(pixman_image_t* from, pixman_image_t* to, const std::vector<PixelBox>& boxes) {
    for (const PixelBox& box : boxes)
        pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, box.left, box.top, 0, 0, box.left, box.top,
                                 box.Width(), box.Height());
}

} // namespace

std::size_t CpuUnderlay::Settle(std::size_t same) {
    if (frame_ == 0)
        sameSteps_.fill(same);
    sameSteps_[frame_++ % kFramesWeighed] = same;
    const std::size_t fewest = *std::min_element(sameSteps_.begin(), sameSteps_.end());
    if (steps_ > same || (steps_ != 0 && steps_ < fewest))
        Forget();
    return steps_ != 0 ? steps_ : fewest;
}

std::vector<PixelBox> CpuUnderlay::Held(const std::vector<PixelBox>& boxes) const {
    return PixelSet(boxes).Intersect(PixelSet(boxes_)).Boxes();
}

std::vector<PixelBox> CpuUnderlay::Missing(const std::vector<PixelBox>& boxes) const {
    return PixelSet(boxes).Subtract(PixelSet(boxes_)).Boxes();
}

void CpuUnderlay::Keep(pixman_image_t* picture, const std::vector<PixelBox>& boxes, std::size_t steps) {
    if (!kept_) {
        kept_.reset(pixman_image_create_bits(PIXMAN_x8r8g8b8, kLogicalWidth, kLogicalHeight, nullptr,
                                             kLogicalWidth * 4));
        if (!kept_)
            throw std::bad_alloc();
    }
    if (steps != steps_)
        boxes_.clear();
    Copy(picture, kept_.get(), boxes);
    boxes_ = PixelSet(boxes_).Unite(PixelSet(boxes)).Boxes();
    if (boxes_.size() > kMostBoxes)
        boxes_ = PixelSet(boxes).Boxes();
    steps_ = steps;
}

void CpuUnderlay::Restore(pixman_image_t* picture, const std::vector<PixelBox>& boxes) const {
    // One copy over the box that holds them all, which the picture's clip cuts to the boxes: a call a box
    // cost more than the copying itself for a sight's narrow bands.
    PixelBox all;
    for (const PixelBox& box : boxes)
        all = all.Joined(box);
    Copy(kept_.get(), picture, {all});
}

void CpuUnderlay::Forget() {
    boxes_.clear();
    steps_ = 0;
}

} // namespace platform
