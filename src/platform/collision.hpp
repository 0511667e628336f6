#pragma once

#include "platform/draw_state.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Image;

// A frame as it would be drawn: its handle at (x, y) (the drawing origin included), turned and scaled.
struct PlacedFrame {
    std::shared_ptr<const Image> image;
    int frame = 0;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

// The frame placed at (x, y) with the drawing state's rotation, scale and origin.
PlacedFrame PlaceFrame(std::shared_ptr<const Image> image, float x, float y, int frame);

// Pixel-accurate overlap: a screen pixel belongs to a placed frame when its centre falls on a frame pixel
// whose alpha is not 0, and to a rectangle when its centre lies inside it.
bool FrameOverlapsRect(const PlacedFrame& placed, const Rect& rect);
bool FramesOverlap(const PlacedFrame& a, const PlacedFrame& b);

// Collision layers are bits of a mask: layer 1 is the first bit.
constexpr std::uint32_t kAllCollisionLayers = 0xFFFFFFFFu;

// Empties the given layers.
void ResetCollisions(std::uint32_t layers = kAllCollisionLayers);
// Tests the frame, placed as PlaceFrame does, against everything written into testLayers, then writes it into
// writeLayers with `object` as its collision object. Gives the objects of the entries hit, in the order they
// were written (an entry written without an object gives null).
std::vector<const void*> CollideImage(const std::shared_ptr<const Image>& image, float x, float y, int frame,
                                      std::uint32_t testLayers, std::uint32_t writeLayers,
                                      const void* object = nullptr);
// The same for a rectangle of the logical screen (moved by the drawing origin, never turned or scaled).
std::vector<const void*> CollideRect(float x, float y, float width, float height, std::uint32_t testLayers,
                                     std::uint32_t writeLayers, const void* object = nullptr);

} // namespace platform
