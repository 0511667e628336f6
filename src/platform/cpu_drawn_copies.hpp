#pragma once

#include "platform/pixman_image.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace platform {

// Pictures drawn scaled or turned, kept as copies at the size and place in the pixel grid they are drawn
// at, so that a picture drawn the same way frame after frame is composited at whole pixels through the
// compositing library's fast paths instead of being sampled again. A copy is made the second time a
// drawing is seen within a second, so that a picture whose drawing never comes back costs no copy, while
// one that turns to and fro, as the cannon does while the player aims, is sampled once for each way it
// stands; copies that no frame used lately go, and the copies together stay within a bound.
class CpuDrawnCopies {
public:
    // Everything a copy's pixels depend on: the picture and which of its forms is drawn, how its pixels
    // map onto the copy's, the outline the drawing is cut to and a tint baked in, all in the compositing
    // library's fixed point, relative to the copy's top-left pixel.
    struct Key {
        unsigned texture = 0;
        int form = 0;
        bool filtered = false;
        int width = 0;
        int height = 0;
        std::array<std::int32_t, 6> mapping{};
        std::array<std::int32_t, 8> outline{};
        std::array<std::uint16_t, 4> tint{};
        friend bool operator==(const Key&, const Key&) = default;
    };
    using Make = std::function<void(pixman_image_t* copy)>;

    static constexpr std::size_t kMostBytes = std::size_t(8) << 20;
    // Painted frames a copy is kept without being drawn.
    static constexpr int kKeptFrames = 120;
    // Painted frames between two looks for copies to drop.
    static constexpr int kSweepFrames = 30;
    // Painted frames a drawing seen without a copy is remembered.
    static constexpr int kSeenFrames = 60;
    // Drawings seen without a copy that can be remembered at once; one that another pushes out is new again
    // when it comes back. The pointer's sparkles, each new every frame, pass through some thousand a second.
    static constexpr std::size_t kSeenSlots = 4096;

    // The copy for the key, made now by `make` into a cleared picture of the key's size and format when
    // the drawing was seen before; null the first time, when the caller draws the picture itself.
    pixman_image_t* Find(const Key& key, pixman_format_code_t format, const Make& make);
    // Ages the copies after a painted frame, dropping those not drawn for too long.
    void EndFrame();
    std::size_t Copies() const;
    std::size_t Bytes() const { return bytes_; }

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        PixmanImage copy;
        int lastUsed = 0;
    };
    // A drawing seen without a copy, by its hash, with the frame it was seen in.
    struct Seen {
        std::size_t hash = 0;
        int frame = -kSeenFrames - 1;
    };

    void Drop(std::unordered_map<Key, Entry, Hash>::iterator entry);
    void MakeRoom(std::size_t bytes);

    std::unordered_map<Key, Entry, Hash> entries_;
    // The drawings seen without a copy lately, each in the slot its hash picks: a table made once, as
    // drawings that never come back are seen every frame.
    std::vector<Seen> seen_ = std::vector<Seen>(kSeenSlots);
    std::size_t bytes_ = 0;
    int frame_ = 0;
};

} // namespace platform
