#include "platform/cpu_drawn_copies.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

CpuDrawnCopies::Key KeyOf(unsigned texture, int width = 10, int height = 10) {
    CpuDrawnCopies::Key key;
    key.texture = texture;
    key.width = width;
    key.height = height;
    key.mapping = {0x8000, 0, 0, 0, 0x8000, 0};
    return key;
}

// Finds the key's copy, counting the copies made.
pixman_image_t* Find(CpuDrawnCopies& copies, const CpuDrawnCopies::Key& key, int& made) {
    return copies.Find(key, PIXMAN_a8r8g8b8, [&](pixman_image_t*) { ++made; });
}

TEST(CpuDrawnCopies, ACopyIsMadeTheSecondTimeADrawingIsSeenAndKeptWhileItIsDrawnAlike) {
    CpuDrawnCopies copies;
    int made = 0;
    EXPECT_EQ(Find(copies, KeyOf(1), made), nullptr) << "seen once: drawn without a copy";
    pixman_image_t* copy = Find(copies, KeyOf(1), made);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(pixman_image_get_width(copy), 10);
    for (int frame = 0; frame < 3 * CpuDrawnCopies::kKeptFrames; ++frame) {
        copies.EndFrame();
        EXPECT_EQ(Find(copies, KeyOf(1), made), copy);
    }
    EXPECT_EQ(made, 1);
    // Another picture, another size or another mapping is another drawing.
    CpuDrawnCopies::Key turned = KeyOf(1);
    turned.mapping[1] = 0x100;
    for (const CpuDrawnCopies::Key& other : {KeyOf(2), KeyOf(1, 11, 10), turned})
        EXPECT_EQ(Find(copies, other, made), nullptr);
    EXPECT_EQ(copies.Copies(), 1u);
    EXPECT_EQ(copies.Bytes(), 400u);
}

TEST(CpuDrawnCopies, ADrawingThatComesBackWithinASecondGetsACopyOneThatComesBackLaterDoesNot) {
    CpuDrawnCopies copies;
    int made = 0;
    // As the cannon turns to and fro: each way it stands comes back some frames later.
    EXPECT_EQ(Find(copies, KeyOf(1), made), nullptr);
    for (int frame = 0; frame < CpuDrawnCopies::kSeenFrames; ++frame)
        copies.EndFrame();
    EXPECT_NE(Find(copies, KeyOf(1), made), nullptr);
    // A drawing that comes back only after more than a second is new again each time it is seen.
    EXPECT_EQ(Find(copies, KeyOf(2), made), nullptr);
    for (int time = 0; time < 3; ++time) {
        for (int frame = 0; frame <= CpuDrawnCopies::kSeenFrames; ++frame)
            copies.EndFrame();
        EXPECT_EQ(Find(copies, KeyOf(2), made), nullptr);
    }
    EXPECT_EQ(made, 1);
}

TEST(CpuDrawnCopies, CopiesNotDrawnLatelyGoAndTheirBytesStayWithinTheBound) {
    CpuDrawnCopies copies;
    int made = 0;
    Find(copies, KeyOf(1), made);
    Find(copies, KeyOf(1), made);
    for (int frame = 0; frame <= CpuDrawnCopies::kKeptFrames + CpuDrawnCopies::kSweepFrames; ++frame)
        copies.EndFrame();
    EXPECT_EQ(copies.Copies(), 0u);
    EXPECT_EQ(copies.Bytes(), 0u);
    EXPECT_EQ(Find(copies, KeyOf(1), made), nullptr) << "a drawing forgotten is new again";

    // Pictures of a quarter of the bound each: the fifth drawn pushes out the one drawn longest ago.
    const int side = 1 << 10;
    const int height = int(CpuDrawnCopies::kMostBytes / 4 / (std::size_t(side) * 4));
    for (unsigned texture = 10; texture < 15; ++texture) {
        Find(copies, KeyOf(texture, side, height), made);
        EXPECT_NE(Find(copies, KeyOf(texture, side, height), made), nullptr);
        copies.EndFrame();
    }
    EXPECT_EQ(copies.Copies(), 4u);
    EXPECT_LE(copies.Bytes(), CpuDrawnCopies::kMostBytes);
    EXPECT_EQ(Find(copies, KeyOf(10, side, height), made), nullptr) << "the oldest went";
    // A drawing larger than the bound is never copied.
    Find(copies, KeyOf(20, side, 2 * height * 4), made);
    EXPECT_EQ(Find(copies, KeyOf(20, side, 2 * height * 4), made), nullptr);
}

} // namespace
} // namespace platform
