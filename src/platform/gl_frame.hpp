#pragma once

#include "platform/draw_state.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// A frame as the OpenGL backend keeps it until its flip: the steps that draw it, their vertices and the
// window's size then.
struct GlFrame {
    enum class Primitive { Triangles, Lines, Points };
    struct Vertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
        friend bool operator==(const Vertex&, const Vertex&) = default;
    };
    // What a batch's vertices share: consecutive draws with the same key go out as one batch.
    struct BatchKey {
        Primitive primitive = Primitive::Triangles;
        unsigned texture = 0;
        BlendMode blend = BlendMode::Solid;
        Rect viewport;
        // The texture is sampled nearest: its texels land one to one on whole pixels, where the linear
        // filter would give the same picture for more work.
        bool nearest = false;
        friend bool operator==(const BatchKey&, const BatchKey&) = default;
    };
    // One step of a frame: a batch of the frame's vertices, or clearing the target to a colour.
    struct Command {
        bool clear = false;
        BatchKey key;
        std::size_t first = 0;
        std::size_t count = 0;
        Rgb clearColor;
        friend bool operator==(const Command&, const Command&) = default;
    };

    std::vector<Command> commands;
    std::vector<Vertex> vertices;
    int width = 0;
    int height = 0;
    friend bool operator==(const GlFrame&, const GlFrame&) = default;
};

} // namespace platform
