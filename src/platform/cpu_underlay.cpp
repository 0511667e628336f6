/*
 * Stores the pixels of a frame's lower layers in a picture of its own and copies them back on
 * request. Settle can drop what is held, so Held and Missing answer for a frame only once it has
 * run. The box set and the step count together say which kept pixels count; forgetting resets
 * these and leaves the picture allocated.
 */
#include "platform/cpu_underlay.hpp"

#include "platform/logical_screen.hpp"

#include <algorithm>
#include <new>

namespace platform {

namespace {

void Copy(pixman_image_t* from, pixman_image_t* to, const std::vector<PixelBox>& boxes) {
    for (const PixelBox& box : boxes)
        pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, box.left, box.top, 0, 0, box.left, box.top,
                                 box.Width(), box.Height());
}

} // namespace

std::size_t CpuUnderlay::Settle(std::size_t same) {
    // Zeros left in the ring would hold the minimum at 0 until 64 frames had passed.
    if (frame_ == 0)
        sameSteps_.fill(same);
    sameSteps_[frame_++ % kFramesWeighed] = same;
    const std::size_t fewest = *std::min_element(sameSteps_.begin(), sameSteps_.end());
    // With 5 steps kept, a frame alike in only 3 makes them stale, while a fewest of 7 means more
    // could be kept; both start over.
    if (steps_ > same || (steps_ != 0 && steps_ < fewest))
        Forget();
    return steps_ != 0 ? steps_ : fewest;
}

std::vector<PixelBox> CpuUnderlay::Held(const std::vector<PixelBox>& boxes) const {
    return PixelSet(boxes).Intersect(held_).Boxes();
}

std::vector<PixelBox> CpuUnderlay::Missing(const std::vector<PixelBox>& boxes) const {
    return PixelSet(boxes).Subtract(held_).Boxes();
}

void CpuUnderlay::Keep(pixman_image_t* picture, const std::vector<PixelBox>& boxes, std::size_t steps) {
    if (!kept_) {
        kept_.reset(pixman_image_create_bits(PIXMAN_x8r8g8b8, kLogicalWidth, kLogicalHeight, nullptr,
                                             kLogicalWidth * 4));
        if (!kept_)
            throw std::bad_alloc();
    }
    // Pixels left by a different number of steps cannot stand beside the new ones.
    if (steps != steps_)
        held_.Clear();
    Copy(picture, kept_.get(), boxes);
    const PixelSet added(boxes);
    held_.Unite(added);
    if (held_.BoxCount() > kMostBoxes) {
        held_.Clear();
        held_.Unite(added);
    }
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
    held_.Clear();
    steps_ = 0;
}

} // namespace platform
