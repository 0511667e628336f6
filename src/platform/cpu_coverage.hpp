#pragma once

#include "platform/pixel_box.hpp"
#include "platform/pixman_image.hpp"

#include <span>

namespace platform {

// An eight-bit mask over the box holding the share of each pixel that some triangles cover, worked out
// exactly from their edges in one pass over the box: a long aslant sight costs a few additions a pixel where
// sampling each pixel many times over cost many. Triangles that overlap add up, to full coverage at most.
PixmanImage CoverageMask(std::span<const pixman_triangle_t> triangles, const PixelBox& box);

} // namespace platform
