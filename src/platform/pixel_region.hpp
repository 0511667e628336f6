#pragma once

#include "platform/pixel_box.hpp"

#include <cstddef>
#include <vector>

namespace platform {

// A part of the screen as a few boxes that never overlap, so that drawing a frame box by box draws each
// pixel once: parts of a picture that change far apart stay apart.
class PixelRegion {
public:
    static constexpr std::size_t kMostBoxes = 4;

    explicit PixelRegion(std::size_t mostBoxes = kMostBoxes) : mostBoxes_(mostBoxes) {}

    // Boxes that would overlap become one; beyond the most boxes, the two that cost least together do.
    void Add(const PixelBox& box);

    const std::vector<PixelBox>& Boxes() const { return boxes_; }
    bool Empty() const { return boxes_.empty(); }
    int Area() const;
    std::size_t MostBoxes() const { return mostBoxes_; }

private:
    std::size_t mostBoxes_;
    std::vector<PixelBox> boxes_;
};

} // namespace platform
