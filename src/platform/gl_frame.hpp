#pragma once

#include "platform/draw_state.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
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
    // The same steps over vertices alike bit for bit: the frames draw the same pixels.
    friend bool operator==(const GlFrame&, const GlFrame&);
};

// Frames are compared every flip, mostly over long runs of vertices that did not change: compared bit for
// bit, as memory, such runs cost a fraction of comparing each coordinate as a number. Vertices alike bit for
// bit are drawn alike; the few that differ only as 0 and -0 count as changed, which costs a repaint at most.
using VertexRun = std::span<const GlFrame::Vertex>;
bool SameVertices(VertexRun a, VertexRun b);
// How many vertices two runs start with alike, and how many they end with alike.
std::size_t AlikeAtStart(VertexRun a, VertexRun b);
std::size_t AlikeAtEnd(VertexRun a, VertexRun b);

} // namespace platform
