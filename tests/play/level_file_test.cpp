/*
 * Feeds level texts to the level reader and checks what it reads or the exact words with which it
 * refuses. A text holds a tile grid, a block that starts with "X" and has nine numbers, and a
 * marble layout that may end with "-". Most tests build their texts from one good grid and block
 * by swapping parts, and go through Read or Refusal. The last test loads the shipped settings and
 * reads every level in the source tree with them.
 */
#include "common/resources_path.hpp"
#include "platform/files.hpp"
#include "play/level_file.hpp"
#include "play/level_x_block.hpp"
#include "play/tile_code.hpp"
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

// One marble, enough for a layout the game plays.
const std::string kLayout = "2\r\n";

std::string Repeated(const std::string& text, const int times) {
    std::string repeated;
    for (int k = 0; k < times; ++k) {
        repeated += text;
    }
    return repeated;
}

// The bytes come from memory; the path serves only to name the level in refusals. The default size
// is that of `kGrid`.
TLevelFile Read(const std::string& bytes, const int width = 5, const int height = 4) {
    return ReadLevelFile("levels/001.ini", bytes, width, height);
}

std::string Refusal(const std::string& bytes, const int width = 5, const int height = 4) {
    try {
        Read(bytes, width, height);
    } catch (const TLevelFileError& refusal) {
        return refusal.what();
    }
    // No refusal reads like this, so a text that is wrongly accepted fails the comparison with a
    // clear word.
    return "(read)";
}

} // namespace

TEST(LevelFile, ReadsGridAwardBlockAndLayout) {
    const TLevelFile file = Read(kGrid + kXBlock + "2121\r\n1212\r\n-\r\n");
    EXPECT_EQ(file.Tile(0, 0), 1);
    EXPECT_EQ(file.Tile(2, 0), 2);
    EXPECT_EQ(file.Tile(2, 2), 3);
    EXPECT_EQ(file.Tile(4, 3), 1);
    // A column beyond the grid's width of 5 reads as 0, which is no tile code.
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
    // This is not the number of marbles in the layout, which holds four.
    EXPECT_EQ(file.numBallsInLevel, 2);
    EXPECT_EQ(file.numMinBalls, 4);
    // A 2 gives 1, a marble, and a 1 gives 0, an empty place. The line ends add nothing: two lines
    // of four make eight places in a row, though a wall of three tiles has six to a line.
    EXPECT_EQ(file.layout, (std::vector<int>{1, 0, 1, 0, 0, 1, 0, 1}));
}

// The level files on disk are written in these digits: a renumbered code would misread every level.
TEST(LevelFile, EachTileDigitReadsAsItsCode) {
    const TLevelFile file = Read("12251\r\n"
                                 "17471\r\n"
                                 "17361\r\n"
                                 "11111\r\n" +
                                 kXBlock + kLayout);
    const struct {
        int column, row;
        TTileCode code;
    } cases[] = {
        {0, 0, TILE_WALL},        {1, 0, TILE_BALL_WALL},        {2, 2, TILE_CANNON},
        {2, 1, TILE_MOVING_WALL}, {3, 0, TILE_MOVING_BALL_WALL}, {3, 2, TILE_MOVING_CANNON},
        {1, 1, TILE_FREE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(file.Tile(c.column, c.row), c.code) << c.column << ", " << c.row;
    }
    // The moving kinds count as ball wall and cannon as the fixed ones do.
    EXPECT_EQ(file.ballWallTiles.size(), 3u);
    EXPECT_EQ(file.cannonTiles.size(), 2u);
}

TEST(LevelFile, ByteRulesOfGridBlockAndLayout) {
    // Line ends, letters, 0 and 8 take no cell; a row may share its line with the next.
    const TLevelFile packed = Read("1222117771\n1737111111X\n" + kXBlock.substr(3) + kLayout);
    EXPECT_EQ(packed.Tile(4, 1), 1);
    EXPECT_EQ(packed.Tile(2, 2), 3);
    // Only 1, 2, 2, 2 and 1 take cells, which is a full first row; the rest of the grid starts at
    // byte 7.
    const TLevelFile noisy = Read("1a2 2 2081\r\n" + kGrid.substr(7) + kXBlock + kLayout);
    EXPECT_EQ(noisy.Tile(3, 0), 2);
    // Once the grid is full, a 9 and other digits outside the tile codes are ignored.
    EXPECT_EQ(Read(kGrid + "9 0 8\r\n" + kXBlock + kLayout).Tile(2, 2), 3);
    // The rest of the "X" line is dropped; a line is read as blanks, a sign and digits.
    const TLevelFile block = Read(kGrid + "X 77\n 120abc\nabc\n+5\n\n\n\n\n\n3\n" + kLayout);
    EXPECT_EQ(block.reqTime, 120);
    EXPECT_EQ(block.reqTime2, 0);
    EXPECT_EQ(block.reqScore, 5);
    EXPECT_EQ(block.numMinBalls, 3);
    // A number beyond the int range is refused, but its ends are still numbers.
    const TLevelFile ends = Read(kGrid + "X\n2147483647\n+0002147483647\n" + kXBlock.substr(18) + kLayout);
    EXPECT_EQ(ends.reqTime, 2147483647);
    EXPECT_EQ(ends.reqTime2, 2147483647);
    // In the layout 0 takes no place, every other digit does, and nothing after "-" is read.
    EXPECT_EQ(Read(kGrid + kXBlock + "20x3\n9-22").layout, (std::vector<int>{1, 0, 0}));
}

TEST(LevelFile, RefusesWhatTheGameCannotPlayNamingFileAndLine) {
    // The last six bytes are the last two numbers with their line ends, so the 7 takes the place
    // of the highest colour.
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
        {"negative colour", kGrid + kXBlock.substr(0, kXBlock.size() - 6) + "-1\r\n4\r\n" + kLayout,
         "levels/001.ini:13: line 8 of the \"X\" block holds a negative number"},
        {"20-digit requirement", kGrid + "X\r\n99999999999999999999\r\n" + kXBlock.substr(11) + kLayout,
         "levels/001.ini:6: line 1 of the \"X\" block holds a number out of range"},
        {"requirement one past the int range", kGrid + "X\r\n1\r\n2147483648\r\n" + kXBlock.substr(18),
         "levels/001.ini:7: line 2 of the \"X\" block holds a number out of range"},
        {"below the int range", kGrid + "X\r\n1\r\n2\r\n-2147483649\r\n" + kXBlock.substr(24),
         "levels/001.ini:8: line 3 of the \"X\" block holds a number out of range"},
        {"zero byte in the block", kGrid + "X\n7" + std::string(1, '\0') + "8\n" + kLayout,
         "levels/001.ini:6: a zero byte stands in the text"},
        {"zero byte after the end", kGrid + kXBlock + kLayout + "-\r\n" + std::string(1, '\0'),
         "levels/001.ini:17: a zero byte stands in the text"},
        {"file ends in the block", kGrid + "X\n7\n8\n",
         "levels/001.ini:8: the marble layout holds no marble"},
        {"no layout", kGrid + kXBlock, "levels/001.ini:15: the marble layout holds no marble"},
        {"only empty places", kGrid + kXBlock + "111111\r\n000000\r\n-",
         "levels/001.ini:17: the marble layout holds no marble"},
        {"layout past 1000 lines", kGrid + kXBlock + Repeated("111111\n", 1000) + "2",
         "levels/001.ini:1015: the marble layout runs past 1000 lines"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Refusal(c.bytes), c.refusal) << c.what;
    }
}

TEST(LevelFile, LayoutLimitsHoldOnTheWidestWall) {
    // A wall of 23 tiles along the top row: 46 places in each layout line.
    const std::string head =
        std::string(23, '2') + "\n" + std::string(22, '1') + "3\n" + std::string(23, '1') + "\n" + kXBlock;
    const std::string mostMarbles = Repeated("2", 20000);
    const std::string mostPlaces = mostMarbles + Repeated("1", 46 * 1000 - 20000);
    EXPECT_EQ(Read(head + mostPlaces, 23, 3).layout.size(), 46000u);
    EXPECT_EQ(Refusal(head + mostPlaces + "1", 23, 3),
              "levels/001.ini:14: the marble layout runs past 1000 lines");
    // The marble after the break is number 20001, far below the limit on places, so only the
    // marble limit can refuse it.
    EXPECT_EQ(Refusal(head + mostMarbles + "\n2", 23, 3),
              "levels/001.ini:15: the marble layout holds more than 20000 marbles");
}

// The shipped tuning values, put back when the test ends.
class ShippedLevels : public testing::Test {
protected:
    ShippedLevels() {
        // The path must be set before the test loads the settings, which are looked up by bare
        // file name.
        ResourcesPath() = source + "/data/resources/";
        globals() = std::make_unique<VLGlobals>();
    }
    ~ShippedLevels() override {
        globals() = std::move(savedGlobals_);
        ResourcesPath() = savedPath_;
    }

    const std::string source = GLASSFALL_SOURCE_DIR;

private:
    const std::string savedPath_ = ResourcesPath();
    // Moving the settings out leaves the shared pointer empty until the constructor's body puts
    // fresh ones there, so loading cannot change the values other tests use.
    std::unique_ptr<VLGlobals> savedGlobals_ = std::move(globals());
};

TEST_F(ShippedLevels, EveryLevelIsReadByTheGame) {
    // The grid size used for every level comes from these settings, so without them the loop would
    // have nothing right to check against.
    ASSERT_EQ(globals()->Load("globals.ini"), 1) << globals()->GetError();
    int read = 0;
    // Each entry is read as a level whatever its extension, so the folder may hold nothing but
    // levels.
    for (const auto& entry : std::filesystem::directory_iterator(source + "/levels")) {
        const auto bytes = platform::ReadFileBytes(entry.path().string());
        ASSERT_TRUE(bytes) << entry.path();
        const std::string text(bytes->begin(), bytes->end());
        EXPECT_NO_THROW(
            ReadLevelFile(entry.path().string(), text, globals()->LevelWidth, globals()->LevelHeight));
        ++read;
    }
    // An empty folder would pass the loop without checking one level.
    EXPECT_GT(read, 0);
}
