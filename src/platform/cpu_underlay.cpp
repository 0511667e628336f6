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
    if (frame_ == 0)
        sameSteps_.fill(same);
    sameSteps_[frame_++ % kFramesWeighed] = same;
    const std::size_t fewest = *std::min_element(sameSteps_.begin(), sameSteps_.end());
    if (steps_ > same || (steps_ != 0 && steps_ < fewest))
        Forget();
    return steps_ != 0 ? steps_ : fewest;
}

bool CpuUnderlay::Holds(const PixelBox& box) const {
    return std::any_of(boxes_.begin(), boxes_.end(),
                       [&](const PixelBox& kept) { return box.Within(kept) == box; });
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
    boxes_.insert(boxes_.end(), boxes.begin(), boxes.end());
    if (boxes_.size() > kMostBoxes)
        boxes_.erase(boxes_.begin(), boxes_.end() - std::ptrdiff_t(kMostBoxes));
    steps_ = steps;
}

void CpuUnderlay::Restore(pixman_image_t* picture, const std::vector<PixelBox>& boxes) {
    Copy(kept_.get(), picture, boxes);
    std::stable_partition(boxes_.begin(), boxes_.end(), [&](const PixelBox& kept) {
        return std::none_of(boxes.begin(), boxes.end(),
                            [&](const PixelBox& box) { return box.Within(kept) == box; });
    });
}

void CpuUnderlay::Forget() {
    boxes_.clear();
    steps_ = 0;
}

} // namespace platform
