/*
 * Compares recorded frames, and runs of their vertices, as raw memory. Frame equality checks the
 * sizes and the commands first and leaves the vertices to SameVertices. AlikeAtStart and
 * AlikeAtEnd measure how much two runs share at either end, for runs whose lengths may differ.
 */
#include "platform/gl_frame.hpp"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

static_assert(sizeof(GlFrame::Vertex) == 4 * sizeof(float) + 4, "vertices hold no padding to compare");

// Vertices compared a block at a time before one at a time.
constexpr std::size_t kBlock = 64;

// An empty run may carry a null pointer, which memcmp must not be given even for zero bytes.
bool Alike(const GlFrame::Vertex* a, const GlFrame::Vertex* b, std::size_t count) {
    return count == 0 || std::memcmp(a, b, count * sizeof(GlFrame::Vertex)) == 0;
}

} // namespace

bool operator==(const GlFrame& a, const GlFrame& b) {
    return a.width == b.width && a.height == b.height && a.commands == b.commands &&
           SameVertices(a.vertices, b.vertices);
}

bool SameVertices(const VertexRun a, const VertexRun b) {
    if (a.size() != b.size())
        return false;
    // What changes between frames is mostly drawn last, over the still board: the pointer, the sight.
    const std::size_t head = a.size() - std::min(a.size(), kBlock);
    // For 1000 vertices head is 936, so 936 to 999 are compared first; with 64 or fewer head is 0
    // and the second call is trivially true.
    return Alike(a.data() + head, b.data() + head, a.size() - head) && Alike(a.data(), b.data(), head);
}

std::size_t AlikeAtStart(const VertexRun a, const VertexRun b) {
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t alike = 0;
    while (alike + kBlock <= shorter && Alike(&a[alike], &b[alike], kBlock))
        alike += kBlock;
    while (alike < shorter && Alike(&a[alike], &b[alike], 1))
        ++alike;
    return alike;
}

// Counts independently of AlikeAtStart: for two equal runs of 100 both return 100, so the two
// counts can overlap.
std::size_t AlikeAtEnd(const VertexRun a, const VertexRun b) {
    const std::size_t shorter = std::min(a.size(), b.size());
    const auto back = [](VertexRun run, std::size_t fromEnd) { return &run[run.size() - fromEnd]; };
    std::size_t alike = 0;
    while (alike + kBlock <= shorter && Alike(back(a, alike + kBlock), back(b, alike + kBlock), kBlock))
        alike += kBlock;
    while (alike < shorter && Alike(back(a, alike + 1), back(b, alike + 1), 1))
        ++alike;
    return alike;
}

} // namespace platform
