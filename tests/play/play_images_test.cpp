/*
 * Runs GetImages against an image database that lists only part of the board's pictures, then
 * looks at the handles it filled and at the array of marble pictures. The fixture writes the PNG
 * files and the database before a test body starts, so a test only sets the host's options, calls
 * GetImages and compares pointers.
 */
#include "play/play_fixture.hpp"
#include "play/play_images.hpp"
#include "resources/vl_image.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PlayImages : public PlayFixture {
protected:
    PlayImages() {
        // The banner is listed in capitals while ListPictures writes its file in lower case, so
        // the load has to bridge the two. Colour 7 has no _2 twin and serves both marble sets.
        std::vector<std::string> names{"LEVELCOMPLETE.PNG", "levelball7.png"};
        for (int colour = 1; colour <= 6; ++colour) {
            names.push_back("levelball" + std::to_string(colour) + ".png");
            names.push_back("levelball" + std::to_string(colour) + "_2.png");
        }
        ListPictures(names);
    }

    TPlaying playing;
};

} // namespace

TEST_F(PlayImages, TakesListedPicturesInAnyCaseAndLeavesTheRestAbsent) {
    playing.GetImages();
    ASSERT_NE(playing.playImages->LevelComplete, nullptr);
    EXPECT_NE(playing.playImages->LevelComplete->image, nullptr);
    EXPECT_EQ(playing.playImages->levelFree, nullptr);
    EXPECT_EQ(playing.playImages->maskLevelWall, nullptr);
    // A picture that is not listed leaves a null handle and its name in the database's message; it
    // does not stop the load of the others.
    EXPECT_EQ(imdb()->GetErrorMessage(), "GetImage: levelFree.png");

    // Equal handles mean that both boards hold one picture object, not two loads of the same file.
    const auto banner = playing.playImages->LevelComplete;
    TPlaying other;
    other.GetImages();
    EXPECT_EQ(other.playImages->LevelComplete, banner);
}

TEST_F(PlayImages, MarblePicturesFollowTheColourBlindChoice) {
    // This reference stays good over both passes only because GetImages fills the existing record
    // and does not replace it.
    const TPlayImages& set = *playing.playImages;
    for (const int colourBlind : {0, 1}) {
        gameHost->ColorBlind = colourBlind;
        playing.GetImages();
        const std::vector<std::shared_ptr<VLImage>> expected =
            colourBlind != 0
                ? std::vector{set.levelBall1_2, set.levelBall2_2, set.levelBall3_2, set.levelBall4_2,
                              set.levelBall5_2, set.levelBall6_2, set.levelBall7}
                : std::vector{set.levelBall1, set.levelBall2, set.levelBall3, set.levelBall4,
                              set.levelBall5, set.levelBall6, set.levelBall7};
        for (std::size_t colour = 0; colour < expected.size(); ++colour) {
            ASSERT_NE(expected[colour], nullptr);
            EXPECT_EQ(playing.ballImgs[colour], expected[colour]) << colourBlind << " " << colour;
        }
    }
    // Without this check both passes would also succeed if the two sets held the same picture.
    EXPECT_NE(set.levelBall1, set.levelBall1_2);
}
