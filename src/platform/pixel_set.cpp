/*
 * Wraps a pixman region, from its setup in the constructor to its release in the destructor. Boxes
 * go in as a list that may overlap and come out as pixman's own disjoint rectangles, so the two
 * lists can differ. The set operations change this object and return it, so calls can be chained.
 */
#include "platform/pixel_set.hpp"

#include <cstddef>

namespace platform {

PixelSet::PixelSet(const std::vector<PixelBox>& boxes) {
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

PixelSet::~PixelSet() {
    pixman_region32_fini(&region_);
}

std::vector<PixelBox> PixelSet::Boxes() const {
    int count = 0;
    // The rectangles belong to the region and change with it, so they are copied out.
    const pixman_box32_t* rectangles = pixman_region32_rectangles(&region_, &count);
    std::vector<PixelBox> boxes;
    boxes.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        boxes.push_back({rectangles[i].x1, rectangles[i].y1, rectangles[i].x2, rectangles[i].y2});
    return boxes;
}

PixelSet& PixelSet::Intersect(const PixelSet& other) {
    // Pixman allows the destination to be one of the sources.
    pixman_region32_intersect(&region_, &region_, &other.region_);
    return *this;
}

PixelSet& PixelSet::Subtract(const PixelSet& other) {
    pixman_region32_subtract(&region_, &region_, &other.region_);
    return *this;
}

PixelSet& PixelSet::Unite(const PixelSet& other) {
    pixman_region32_union(&region_, &region_, &other.region_);
    return *this;
}

} // namespace platform
