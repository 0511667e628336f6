/*
 * Keeps a short list of disjoint boxes by merging as they are added. Add first absorbs the boxes
 * the new one overlaps; if the list is then too long, it joins the cheapest pair and adds the
 * result again.
 */
#include "platform/pixel_region.hpp"

#include <algorithm>
#include <iterator>

namespace platform {

namespace {

bool Overlap(const PixelBox& a, const PixelBox& b) {
    return !a.Within(b).Empty();
}

// The pixels the joined box has beyond the two boxes.
int JoiningCost(const PixelBox& a, const PixelBox& b) {
    // Two 10 x 10 boxes in the same rows with 10 columns between them cost 300 - 100 - 100 = 100.
    return a.Joined(b).Area() - a.Area() - b.Area();
}

} // namespace

void PixelRegion::Add(const PixelBox& box) {
    if (box.Empty())
        return;
    PixelBox joined = box;
    for (auto overlapping = boxes_.begin(); overlapping != boxes_.end();) {
        if (!Overlap(*overlapping, joined)) {
            ++overlapping;
            continue;
        }
        // The joined box may now reach boxes already passed.
        joined = joined.Joined(*overlapping);
        boxes_.erase(overlapping);
        overlapping = boxes_.begin();
    }
    boxes_.push_back(joined);
    if (boxes_.size() <= mostBoxes_)
        return;
    std::size_t first = 0;
    std::size_t second = 1;
    for (std::size_t a = 0; a < boxes_.size(); ++a)
        for (std::size_t b = a + 1; b < boxes_.size(); ++b)
            if (JoiningCost(boxes_[a], boxes_[b]) < JoiningCost(boxes_[first], boxes_[second])) {
                first = a;
                second = b;
            }
    const PixelBox cheapest = boxes_[first].Joined(boxes_[second]);
    // second is the larger index, so erasing it first leaves first valid.
    boxes_.erase(boxes_.begin() + std::ptrdiff_t(second));
    boxes_.erase(boxes_.begin() + std::ptrdiff_t(first));
    // The joined box may overlap others, so it goes through Add again, with the list two boxes
    // shorter.
    Add(cheapest);
}

int PixelRegion::Area() const {
    int area = 0;
    for (const PixelBox& box : boxes_)
        area += box.Area();
    return area;
}

} // namespace platform
