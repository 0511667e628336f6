/*
 * Writes small level files, has CreateLevelImage draw each one into a recording backend, and
 * checks the list of draw calls it leaves behind instead of pixels. The fixture supplies the
 * recorder, an emptied global levelData and a lookup from picture name to image, by which the
 * tests tell walls, cannon and marbles apart. CreateLevelImage answers in three ways, and the
 * tests read them all: the returned picture, the cell count in its size argument and the record it
 * appends to levelData.
 */
#include "play/level_image.hpp"

#include "platform/draw_state.hpp"
#include "platform/image.hpp"
#include "platform/recording_backend.hpp"
#include "play/level_data.hpp"
#include "play/level_x_block.hpp"
#include "play/play_fixture.hpp"
#include "resources/game_image.hpp"
#include "resources/vl_image.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// Five columns by four rows. Both 1 and 2 are drawn with the wall picture, 3 is the cannon and 7
// adds no wall. The row of 2s marks the side the marbles slide in from, so the other grids below
// move it.
const std::string kTopWall = "12221\n17771\n17371\n11111\n";
// Five lines of the packing with one marble each, at the first place of the line.
const std::string kFiveLines = "211111\n211111\n211111\n211111\n211111\n-";

// Thumbnails of levels on the 5 x 4 board, drawn into the recording backend; levelData starts empty and is
// put back after.
class LevelImage : public PlayFixture {
protected:
    LevelImage() {
        std::vector<std::string> names{"levelWall.png", "levelCannon.png"};
        for (int colour = 1; colour <= 7; ++colour) {
            names.push_back("levelBall" + std::to_string(colour) + ".png");
        }
        ListPictures(names);
        levelData.clear();
    }
    ~LevelImage() override { levelData = savedLevelData_; }

    // Gives the address of the loaded image. The tests compare it with the address in a recorded
    // call, so it has to come from the same image database that the drawing uses.
    static const platform::Image* Picture(const std::string& name) {
        return imdb()->GetAndLoadImage(name, -1, 1)->image->image.get();
    }
    // The pictures drawn that are neither a wall nor the cannon.
    std::vector<platform::DrawCall> Marbles() const {
        std::vector<platform::DrawCall> marbles;
        for (const platform::DrawCall& call : recorder.Calls()) {
            if (call.op == platform::DrawOp::Image && call.image != Picture("levelWall.png") &&
                call.image != Picture("levelCannon.png")) {
                marbles.push_back(call);
            }
        }
        return marbles;
    }

    // Member initialisers run before the constructor body, so the recorder is in place before the
    // pictures are listed.
    platform::RecordingBackend& recorder = Record();

private:
    // Copied before the constructor body clears levelData. Saving it after the clear would make
    // the destructor put back an empty list.
    const std::vector<TLevelData> savedLevelData_ = levelData;
};

} // namespace

TEST_F(LevelImage, ASmallPictureOfTheBoardGrabbedBetweenTwoClearsWithTheLevelsRecord) {
    const std::string path = WriteLevel("001.ini", kTopWall + kXBlock + kFiveLines);
    int size = 0;

    const auto picture = CreateLevelImage(path, size, 5);

    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 121);
    EXPECT_EQ(picture->Height(), 92);
    EXPECT_EQ(picture->Frames(), 1);
    EXPECT_EQ(picture->Flags(), platform::kImageMasked | platform::kImageDynamic);
    EXPECT_EQ(size, 20);
    const std::vector<platform::DrawCall>& calls = recorder.Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front().op, platform::DrawOp::Cls);
    EXPECT_EQ(calls.back().op, platform::DrawOp::Cls);
    // The last call is the closing clear, so the grab is the one before it. The size check above
    // keeps this index in range.
    const platform::DrawCall& grab = calls[calls.size() - 2];
    EXPECT_EQ(grab.op, platform::DrawOp::Grab);
    EXPECT_EQ((platform::Rect{grab.x, grab.y, grab.width, grab.height}), (platform::Rect{0, 0, 121, 92}));

    int walls = 0;
    for (const platform::DrawCall& call : calls) {
        if (call.op == platform::DrawOp::Image) {
            EXPECT_EQ(call.state.scaleX, 0.16f);
            EXPECT_EQ(call.state.scaleY, 0.16f);
        }
        if (call.image == Picture("levelWall.png")) {
            ++walls;
        }
    }
    // Eleven 1s and three 2s in kTopWall.
    EXPECT_EQ(walls, 14);
    const auto wall = std::ranges::find(calls, Picture("levelWall.png"), &platform::DrawCall::image);
    ASSERT_NE(wall, calls.end());
    EXPECT_NEAR(wall->x, 2.56f, 1e-4f); // the middle of the first tile, scaled
    EXPECT_NEAR(wall->y, 2.56f, 1e-4f);
    // The cannon stays where it stands on the board, only scaled.
    const auto cannon = std::ranges::find(calls, Picture("levelCannon.png"), &platform::DrawCall::image);
    ASSERT_NE(cannon, calls.end());
    // The 3 stands in column 2 of row 2, counted from 0, hence two tiles from the board's start on
    // both axes.
    EXPECT_EQ(cannon->x, float(kStartX + 2 * kTile));
    EXPECT_EQ(cannon->y, float(kStartY + 2 * kTile));
    // Scale and colour are global drawing state, so what is drawn after the thumbnail would
    // inherit whatever was left set.
    EXPECT_EQ(platform::GetScaleX(), 1.0f);
    EXPECT_EQ(platform::GetScaleY(), 1.0f);
    EXPECT_EQ(platform::GetColor(), (platform::Rgb{255, 255, 255}));

    // Showing the same page again records the level again.
    CreateLevelImage(path, size, 5);
    // A second record for the same path is appended, not merged with the first. Code that looks a
    // level up in levelData has to expect duplicates.
    ASSERT_EQ(levelData.size(), 2u);
    for (const TLevelData& record : levelData) {
        // The file gives its numbers in another order than the record: both times first (150000,
        // 95000), then both scores (8000, 10000), then both ball counts (38, 27).
        EXPECT_EQ(record.reqTime, 150000);
        EXPECT_EQ(record.reqBalls, 38);
        EXPECT_EQ(record.reqScore, 8000);
        EXPECT_EQ(record.reqTime2, 95000);
        EXPECT_EQ(record.reqBalls2, 27);
        EXPECT_EQ(record.reqScore2, 10000);
        EXPECT_EQ(record.filename, path);
    }
}

TEST_F(LevelImage, OnlyTheFrontLinesAreShownAsIfTheWallHadSlidThatManyLinesOn) {
    const struct {
        const char* side;
        std::string grid;
        std::string layout;
        int lines;
        std::vector<std::pair<float, float>> shown; // in drawing order
    } cases[] = {
        // Moving down, lines 0 to 4 hang above the board; 0, 1 and 2 come 64 pixels down.
        {"top", kTopWall, kFiveLines, 2, {{8.12f, 13.24f}, {8.12f, 8.76f}, {8.12f, 4.28f}}},
        // Moving up, the same lines go 64 pixels up, 10.24 once scaled.
        {"bottom",
         "11111\n17371\n17771\n12221\n",
         kFiveLines,
         2,
         {{8.12f, 8.12f}, {8.12f, 12.6f}, {8.12f, 17.08f}}},
        // Moving right, the places of a line run across: line 2 is left out.
        {"left", "11111\n27771\n27371\n21111\n", "222\n-", 1, {{8.12f, 8.12f}, {3.64f, 8.12f}}},
    };
    for (const auto& c : cases) {
        // Calls pile up in the recorder, so without this the marbles of the previous case would be
        // counted again.
        recorder.Clear();
        globals()->LevelSelectNumVisibleBallLines = c.lines;
        int size = 0;
        CreateLevelImage(WriteLevel("002.ini", c.grid + kXBlock + c.layout), size, 0);
        const std::vector<platform::DrawCall> marbles = Marbles();
        // Stops the test on a wrong count, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(marbles.size(), c.shown.size()) << c.side;
        for (std::size_t i = 0; i < marbles.size(); ++i) {
            EXPECT_NEAR(marbles[i].x, c.shown[i].first, 1e-4f) << c.side << " " << i;
            EXPECT_NEAR(marbles[i].y, c.shown[i].second, 1e-4f) << c.side << " " << i;
        }
    }
}

TEST_F(LevelImage, AnUnreadableLevelGivesAnEmptyPictureEveryCellAsWrongAndARecordOfZeros) {
    const std::string missing = folder.Path("levels/404.ini");
    int size = 0;
    // Capturing has to begin before the call, because the traces are printed while the picture is
    // made.
    testing::internal::CaptureStdout();

    const auto picture = CreateLevelImage(missing, size, 0);

    const std::string traces = testing::internal::GetCapturedStdout();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 121);
    EXPECT_EQ(size, 20);
    std::vector<platform::DrawOp> ops;
    for (const platform::DrawCall& call : recorder.Calls()) {
        ops.push_back(call.op);
    }
    // Exactly the two clears and the grab, so not even a wall is drawn for a level that can't be
    // read.
    EXPECT_EQ(ops, (std::vector{platform::DrawOp::Cls, platform::DrawOp::Grab, platform::DrawOp::Cls}));
    int wrong = 0;
    for (std::size_t at = traces.find("Wrong type\n"); at != std::string::npos;
         at = traces.find("Wrong type\n", at + 1)) {
        ++wrong;
    }
    // One trace for each cell of the 5 x 4 board, the same 20 that size reports.
    EXPECT_EQ(wrong, 20) << traces;
    ASSERT_EQ(levelData.size(), 1u);
    const TLevelData& record = levelData[0];
    EXPECT_EQ(std::vector({record.reqTime, record.reqBalls, record.reqScore, record.reqTime2,
                           record.reqBalls2, record.reqScore2}),
              std::vector(6, 0));
    EXPECT_EQ(record.filename, missing);
}
