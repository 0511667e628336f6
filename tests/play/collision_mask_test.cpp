#include "platform/image_file.hpp"
#include "platform/pixmap.hpp"
#include "play/play_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr std::uint32_t kWall = 0xFF000000u;
constexpr std::uint32_t kOpen = 0x00FFFFFFu;

// A board whose wall stamp is an opaque black tile with two pixels that are not quite wall: (5, 5) at
// alpha 254 and (6, 5) of colour (1, 0, 0).
class CollisionMask : public PlayFixture {
protected:
    CollisionMask() {
        platform::Pixmap stamp(kTile, kTile, kWall);
        stamp.WritePixel(5, 5, 0xFE000000u);
        stamp.WritePixel(6, 5, 0xFF010000u);
        folder.Write("data/graphics/masklevelwall.png", Text(platform::EncodePng(stamp, 1)));
        folder.Write("data/resources/imdb.ini", "[image files]\nimage = masklevelwall.png\n");
        imdb() = std::make_unique<VLIMDB>();
        imdb()->Init("imdb.ini", "");
        level = WriteLevel("001.ini", "12221\n17771\n17371\n11111\nX\n1\n1\n1\n1\n1\n1\n0\n2\n4\n2-");
    }

    TPlaying playing;
    std::string level;
};

} // namespace

TEST_F(CollisionMask, WallTilesStampExactlyTheirOpaqueBlackPixels) {
    ASSERT_EQ(playing.Init(level, 1), 1);
    ASSERT_NE(playing.collisionMask, nullptr);
    const platform::Pixmap& mask = *playing.collisionMask;
    EXPECT_EQ(mask.Width(), 800);
    EXPECT_EQ(mask.Height(), 600);
    // Wall tile (0, 0) has its stamp's corner half a tile up and left of its anchor (48, 52).
    EXPECT_EQ(mask.ReadPixel(32, 36), kWall);
    EXPECT_EQ(mask.ReadPixel(31, 36), kOpen);
    EXPECT_EQ(mask.ReadPixel(32, 35), kOpen);
    EXPECT_EQ(mask.ReadPixel(32 + 5, 36 + 5), 0xFE000000u);
    EXPECT_EQ(playing.IsMaskCrash(37.0f, 41.0f), 0);
    EXPECT_EQ(playing.IsMaskCrash(38.0f, 41.0f), 0);
    EXPECT_EQ(playing.IsMaskCrash(39.0f, 41.0f), 1);
    // Ball-wall tiles stamp, free and cannon tiles do not.
    EXPECT_EQ(playing.IsMaskCrash(80.0f, 52.0f), 1);
    EXPECT_EQ(playing.IsMaskCrash(80.0f, 84.0f), 0);
    EXPECT_EQ(playing.IsMaskCrash(112.0f, 116.0f), 0);
    EXPECT_EQ(playing.IsMaskCrash(200.0f, 300.0f), 0);
}

TEST_F(CollisionMask, ARebuildRestampsTheSameMaskAndClipsAtItsEdge) {
    ASSERT_EQ(playing.Init(level, 1), 1);
    const platform::Pixmap* first = playing.collisionMask.get();
    globals()->LevelStartX = 10;
    playing.UpdateMaskLayer();
    EXPECT_EQ(playing.collisionMask.get(), first);
    // The stamp of column 0 now starts at x -6: only its visible part is stamped.
    EXPECT_EQ(first->ReadPixel(0, 40), kWall);
    EXPECT_EQ(first->ReadPixel(25, 40), kWall);
    EXPECT_EQ(first->ReadPixel(32, 52), kWall);
    EXPECT_EQ(first->ReadPixel(25, 84), kWall);
    EXPECT_EQ(first->ReadPixel(26, 84), kOpen);
}

TEST_F(CollisionMask, ProbesTruncateTowardZeroAndCountOffTheMaskAsOpen) {
    ASSERT_EQ(playing.Init(level, 1), 1);
    playing.collisionMask->WritePixel(0, 300, kWall);
    playing.collisionMask->WritePixel(799, 300, kWall);
    EXPECT_EQ(playing.IsMaskCrash(-0.7f, 300.0f), 1);
    EXPECT_EQ(playing.IsMaskCrash(-1.0f, 300.0f), 0);
    EXPECT_EQ(playing.IsMaskCrash(799.9f, 300.0f), 1);
    EXPECT_EQ(playing.IsMaskCrash(800.0f, 300.0f), 0);
    EXPECT_EQ(playing.IsMaskCrash(std::nanf(""), 300.0f), 0);
    EXPECT_EQ(playing.IsMaskCrash(0.0f, std::nanf("")), 0);
    EXPECT_EQ(TPlaying().IsMaskCrash(32.0f, 36.0f), 0);
}

TEST_F(CollisionMask, ABoardForAThumbnailGetsNoMask) {
    ASSERT_EQ(playing.Init(level, 0), 1);
    EXPECT_EQ(playing.collisionMask, nullptr);
}
