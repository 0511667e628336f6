#include "common/game_values.hpp"
#include "platform/files.hpp"
#include "play/level_file.hpp"
#include "resources/globals.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A 5 x 4 board: a ball wall of three tiles along the top, the cannon in the middle of the floor.
const std::string kGrid = "12221\r\n"
                          "17771\r\n"
                          "17371\r\n"
                          "11111\r\n";
const std::string kXBlock = "X\r\n"
                            "150000\r\n"
                            "95000\r\n"
                            "8000\r\n"
                            "10000\r\n"
                            "38\r\n"
                            "27\r\n"
                            "0\r\n"
                            "2\r\n"
                            "4\r\n";

TLevelFile Read(const std::string& bytes) {
    return ReadLevelFile("levels/001.ini", bytes, 5, 4);
}

std::string Refusal(const std::string& bytes) {
    try {
        Read(bytes);
    } catch (const TLevelFileError& refusal) {
        return refusal.what();
    }
    return "(read)";
}

} // namespace

TEST(LevelFile, ReadsGridAwardBlockAndLayout) {
    const TLevelFile file = Read(kGrid + kXBlock + "2121\r\n1212\r\n-\r\n");
    EXPECT_EQ(file.Tile(0, 0), 1);
    EXPECT_EQ(file.Tile(2, 0), 2);
    EXPECT_EQ(file.Tile(2, 2), 3);
    EXPECT_EQ(file.Tile(4, 3), 1);
    EXPECT_EQ(file.Tile(5, 0), 0);
    ASSERT_EQ(file.ballWallTiles.size(), 3u);
    EXPECT_EQ(file.ballWallTiles[1].column, 2);
    ASSERT_EQ(file.cannonTiles.size(), 1u);
    EXPECT_EQ(file.cannonTiles[0].row, 2);
    EXPECT_EQ(file.reqTime, 150000);
    EXPECT_EQ(file.reqTime2, 95000);
    EXPECT_EQ(file.reqScore, 8000);
    EXPECT_EQ(file.reqScore2, 10000);
    EXPECT_EQ(file.reqBalls, 38);
    EXPECT_EQ(file.reqBalls2, 27);
    EXPECT_EQ(file.numBallsInLevel, 2);
    EXPECT_EQ(file.numMinBalls, 4);
    EXPECT_EQ(file.layout, (std::vector<int>{1, 0, 1, 0, 0, 1, 0, 1}));
}

TEST(LevelFile, ByteRulesOfGridBlockAndLayout) {
    // Line ends, letters, 0 and 8 take no cell; a row may share its line with the next.
    const TLevelFile packed = Read("1222117771\n1737111111X\n" + kXBlock.substr(3));
    EXPECT_EQ(packed.Tile(4, 1), 1);
    EXPECT_EQ(packed.Tile(2, 2), 3);
    const TLevelFile noisy = Read("1a2 2 2081\r\n" + kGrid.substr(7) + kXBlock);
    EXPECT_EQ(noisy.Tile(3, 0), 2);
    // Once the grid is full, a 9 and other digits outside the tile codes are ignored.
    EXPECT_EQ(Read(kGrid + "9 0 8\r\n" + kXBlock).Tile(2, 2), 3);
    // The rest of the "X" line is dropped; a line is read as blanks, a sign and digits.
    const TLevelFile block = Read(kGrid + "X 77\n 120abc\nabc\n+5\n\n\n\n\n\n3\n");
    EXPECT_EQ(block.reqTime, 120);
    EXPECT_EQ(block.reqTime2, 0);
    EXPECT_EQ(block.reqScore, 5);
    EXPECT_EQ(block.numMinBalls, 3);
    // A zero byte ends a line of the block; lines the file lacks read 0.
    const TLevelFile shortBlock = Read(kGrid + "X\n7" + std::string(1, '\0') + "8\n");
    EXPECT_EQ(shortBlock.reqTime, 7);
    EXPECT_EQ(shortBlock.reqTime2, 8);
    EXPECT_EQ(shortBlock.numMinBalls, 0);
    EXPECT_TRUE(shortBlock.layout.empty());
    // In the layout 0 takes no place, every other digit does, and nothing after "-" is read.
    EXPECT_EQ(Read(kGrid + kXBlock + "20x3\n9-22").layout, (std::vector<int>{1, 0, 0}));
}

TEST(LevelFile, RefusesWhatTheGameCannotPlayNamingFileAndLine) {
    const std::string badColour = kXBlock.substr(0, kXBlock.size() - 6) + "7\r\n4\r\n";
    const std::string negative = "X\r\n1\r\n2\r\n3\r\n-4\r\n5\r\n6\r\n0\r\n2\r\n4\r\n";
    const struct {
        const char* what;
        std::string bytes;
        std::string refusal;
    } cases[] = {
        {"empty file", "", "levels/001.ini:1: the level has no \"X\" block after its tile grid"},
        {"grid too short", kGrid.substr(0, 21) + kXBlock,
         "levels/001.ini:4: the tile grid holds 15 cells, expected 20 (5 x 4)"},
        {"grid too long", kGrid + "7\r\n" + kXBlock,
         "levels/001.ini:5: the tile grid has more than 20 (5 x 4) cells"},
        {"'-' in the grid", kGrid.substr(0, 14) + "-" + kXBlock,
         "levels/001.ini:3: '-' ends the level before its \"X\" block"},
        {"'9' in the grid", "12291\r\n" + kXBlock,
         "levels/001.ini:1: '9' ends the level before its \"X\" block"},
        {"no X block", kGrid + "\r\n9 0 8",
         "levels/001.ini:6: the level has no \"X\" block after its tile grid"},
        {"no cannon", "12221\r\n17771\r\n17771\r\n11111\r\n" + kXBlock,
         "levels/001.ini:5: the tile grid has no cannon tile"},
        {"one ball-wall tile", "11211\r\n17771\r\n17371\r\n11111\r\n" + kXBlock,
         "levels/001.ini:5: the tile grid has fewer than two ball-wall tiles"},
        {"ball wall askew", "12111\r\n17271\r\n17371\r\n11111\r\n" + kXBlock,
         "levels/001.ini:2: the first two ball-wall tiles lie neither in one row nor in one column"},
        {"negative requirement", kGrid + negative,
         "levels/001.ini:9: line 4 of the \"X\" block holds a negative number"},
        {"highest colour above 6", kGrid + badColour,
         "levels/001.ini:13: the highest marble colour 7 lies outside 0..6"},
        {"negative colour", kGrid + kXBlock.substr(0, kXBlock.size() - 6) + "-1\r\n4\r\n",
         "levels/001.ini:13: line 8 of the \"X\" block holds a negative number"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Refusal(c.bytes), c.refusal) << c.what;
    }
}

// The shipped tuning values, put back when the test ends.
class ShippedLevels : public testing::Test {
protected:
    ShippedLevels() {
        ResourcesPath = source + "/data/resources/";
        globals = std::make_unique<VLGlobals>();
    }
    ~ShippedLevels() override {
        globals = std::move(savedGlobals_);
        ResourcesPath = savedPath_;
    }

    const std::string source = GLASSFALL_SOURCE_DIR;

private:
    const std::string savedPath_ = ResourcesPath;
    std::unique_ptr<VLGlobals> savedGlobals_ = std::move(globals);
};

TEST_F(ShippedLevels, EveryLevelIsReadByTheGame) {
    ASSERT_EQ(globals->Load("globals.ini"), 1) << globals->GetError();
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(source + "/levels")) {
        const auto bytes = platform::ReadFileBytes(entry.path().string());
        ASSERT_TRUE(bytes) << entry.path();
        const std::string text(bytes->begin(), bytes->end());
        EXPECT_NO_THROW(
            ReadLevelFile(entry.path().string(), text, globals->LevelWidth, globals->LevelHeight));
        ++read;
    }
    EXPECT_GT(read, 0);
}
