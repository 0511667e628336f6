/*
 * Checks how many vertices two runs share at their start and at their end, and the equality of
 * vertex runs and of whole frames. The runs come from Vertices, which gives each vertex its index
 * as x, so two vertices of a run are never equal.
 */
#include "platform/gl_frame.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform;

std::vector<GlFrame::Vertex> Vertices(std::size_t count) {
    std::vector<GlFrame::Vertex> run;
    for (std::size_t i = 0; i < count; ++i)
        run.push_back({float(i), float(i % 7), 0.25f, 0.5f, 255, std::uint8_t(i), 0, 255});
    return run;
}

// Runs long and short against the block the comparison steps by, changed at either end, in the middle or
// not at all: the counts are those of comparing one vertex at a time.
TEST(AlikeVertices, CountsWhatRunsStartAndEndWithAlikeAcrossBlocks) {
    struct Case {
        std::size_t size;
        std::size_t changedAt; // size: nothing changed
        std::size_t start;
        std::size_t end;
    };
    // With one vertex changed, start is its index and end is size - index - 1: for 200 changed at
    // 127 that is 127 and 200 - 127 - 1 = 72. Sizes 63, 64 and 65 and changes at 127 and 128 fall
    // on both sides of a multiple of 64.
    const Case cases[] = {{0, 0, 0, 0},          {1, 0, 0, 0},         {1, 1, 1, 1},
                          {63, 62, 62, 0},        {64, 64, 64, 64},     {65, 64, 64, 0},
                          {200, 0, 0, 199},       {200, 127, 127, 72},  {200, 128, 128, 71},
                          {200, 200, 200, 200}};
    for (const Case& c : cases) {
        const std::vector<GlFrame::Vertex> before = Vertices(c.size);
        std::vector<GlFrame::Vertex> after = before;
        if (c.changedAt < c.size)
            after[c.changedAt].a = 7;
        EXPECT_EQ(AlikeAtStart(before, after), c.start) << c.size << " changed at " << c.changedAt;
        EXPECT_EQ(AlikeAtEnd(before, after), c.end) << c.size << " changed at " << c.changedAt;
        EXPECT_EQ(SameVertices(before, after), c.changedAt == c.size);
    }
}

TEST(AlikeVertices, RunsOfOtherLengthsCompareTheirShorterLength) {
    const std::vector<GlFrame::Vertex> longer = Vertices(150);
    const std::vector<GlFrame::Vertex> shorter(longer.begin(), longer.begin() + 100);
    EXPECT_EQ(AlikeAtStart(longer, shorter), 100u);
    // Lined up by their ends, x 149 meets x 99, so not even the last pair matches.
    EXPECT_EQ(AlikeAtEnd(longer, shorter), 0u);
    EXPECT_FALSE(SameVertices(longer, shorter));
    const std::vector<GlFrame::Vertex> tail(longer.end() - 70, longer.end());
    EXPECT_EQ(AlikeAtEnd(longer, tail), 70u);
}

TEST(AlikeVertices, FramesAreAlikeOnlyWithTheSameStepsVerticesAndSize) {
    GlFrame frame;
    frame.commands.push_back({false, {}, 0, 3, {}});
    frame.vertices = Vertices(3);
    frame.width = 800;
    frame.height = 600;
    GlFrame other = frame;
    EXPECT_EQ(frame, other);
    other.vertices[2].x += 0.5f;
    EXPECT_NE(frame, other);
    // Starting from a fresh copy keeps each check down to a single difference.
    other = frame;
    other.commands[0].key.blend = BlendMode::Light;
    EXPECT_NE(frame, other);
    other = frame;
    other.width = 640;
    EXPECT_NE(frame, other);
}

} // namespace
