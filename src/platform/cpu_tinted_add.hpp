#pragma once

#include "platform/pixel_box.hpp"

#include <pixman.h>

#include <vector>

namespace platform {

// Adds a premultiplied picture, turned or scaled and tinted channel by channel, to a picture without alpha:
// pixel for pixel what the compositing library adds through a solid mask with its bilinear filter, where
// the picture's edges are clear, at a fraction of the cost of the library's general path, which the
// pointer's sparkles took every frame. `mapping` takes the centre of a pixel of `pixels`, counted from
// their top-left one, into the picture; only the parts of `pixels` inside the `clip` boxes, which must not
// overlap, are drawn. False, drawing nothing, where the mapping is not affine or a picture is not of the
// forms it takes.
bool AddTurned(pixman_image_t* target, const std::vector<PixelBox>& clip, const PixelBox& pixels,
               pixman_image_t* picture, const pixman_transform_t& mapping, const pixman_color_t& tint);

// Adds a premultiplied picture, moved by whole pixels and tinted channel by channel, to a picture without
// alpha: pixel for pixel what the compositing library adds through a solid mask, which it does a row at a
// time through buffers, as it did for the title's glowing logo every frame. The picture's pixel at `from`
// lands on the top-left one of `pixels`; only the parts of `pixels` inside the `clip` boxes, which must not
// overlap, are drawn. False, drawing nothing, where `pixels` take more than the picture holds or a picture
// is not of the forms it takes.
bool AddShifted(pixman_image_t* target, const std::vector<PixelBox>& clip, const PixelBox& pixels,
                pixman_image_t* picture, int fromX, int fromY, const pixman_color_t& tint);

} // namespace platform
