#pragma once

#include "platform/pixel_box.hpp"

#include <pixman.h>

#include <cstddef>
#include <vector>

namespace platform {

// A set of pixels as the compositing library counts them, made of boxes that may overlap: it clips a
// picture and unites, cuts and intersects parts of the screen.
class PixelSet {
public:
    PixelSet() : PixelSet(std::vector<PixelBox>{}) {}
    explicit PixelSet(const std::vector<PixelBox>& boxes);
    ~PixelSet();
    PixelSet(const PixelSet&) = delete;
    PixelSet& operator=(const PixelSet&) = delete;

    std::vector<PixelBox> Boxes() const;
    // How many boxes that do not overlap hold it.
    std::size_t BoxCount() const { return std::size_t(pixman_region32_n_rects(&region_)); }
    pixman_region32_t* Region() const { return &region_; }

    PixelSet& Intersect(const PixelSet& other);
    PixelSet& Subtract(const PixelSet& other);
    PixelSet& Unite(const PixelSet& other);
    void Clear() { pixman_region32_clear(&region_); }

private:
    // The library's calls take no const region, though reading leaves it as it is.
    mutable pixman_region32_t region_;
};

} // namespace platform
