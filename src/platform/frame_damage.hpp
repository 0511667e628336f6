#pragma once

#include "platform/gl_frame.hpp"
#include "platform/pixel_region.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace platform {

// A texture's size and boxes of its own pixels that hold every texel that is not clear, with a texel
// beyond each taken in: drawn upright and unscaled at whole pixels in a blend that leaves a pixel as it was
// under a clear texel, the texture can change only the pixels under those boxes.
struct TextureInk {
    int width = 0;
    int height = 0;
    const std::vector<PixelBox>* boxes = nullptr;
};
// The ink of the texture of that number, where it is known.
using InkOf = std::function<std::optional<TextureInk>(unsigned texture)>;

// Where on the logical screen the next frame's picture can differ from the shown frame's, when the next is
// drawn over the shown one with the same textures: empty when it cannot differ. It never misses a pixel
// that can change, and may take in some that do not. With room for more boxes than a region's usual few,
// long triangles are taken band by band, so that a thin one across the screen damages little beside it;
// given the textures' ink, a glow that changes only its strength damages only the pixels of its ink.
PixelRegion FrameDamage(const GlFrame& shown, const GlFrame& next,
                        std::size_t mostBoxes = PixelRegion::kMostBoxes, const InkOf& inkOf = {});

// How many steps both frames start with that draw alike, vertex for vertex.
std::size_t SameSteps(const GlFrame& shown, const GlFrame& next);

// The pixels of the logical screen one step of a frame can change; the whole screen for a clear.
PixelBox StepReach(const GlFrame& frame, const GlFrame::Command& command);

// Whether the frame's first step sets every pixel of the logical screen, whatever lay there: a clear, or
// an upright rectangle over the whole screen drawn without blending. Such a frame can be drawn whole into
// a target that holds no picture at all.
bool CoversScreen(const GlFrame& frame);

// Whether the frame's first step draws an upright rectangle over the whole logical screen, in a viewport
// that lets it reach every pixel.
bool FirstStepOverScreen(const GlFrame& frame);

} // namespace platform
