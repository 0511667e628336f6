#include "play/playing.hpp"

#include "play/play_images.hpp"
#include "resources/imdb.hpp"

#include <stdexcept>

namespace {

struct TPictureField {
    std::shared_ptr<VLImage> TPlayImages::*field;
    const char* name;
};

// In the order the database is asked.
constexpr TPictureField kPictures[] = {
    {&TPlayImages::levelFree, "levelFree.png"},
    {&TPlayImages::levelWall, "levelWall.png"},
    {&TPlayImages::levelWallBottom, "levelWallBottom.png"},
    {&TPlayImages::levelWallBottomLeft, "levelWallBottomLeft.png"},
    {&TPlayImages::levelWallBottomRight, "levelWallBottomRight.png"},
    {&TPlayImages::levelWallTop, "levelWallTop.png"},
    {&TPlayImages::levelWallTopLeft, "levelWallTopLeft.png"},
    {&TPlayImages::levelWallTopRight, "levelWallTopRight.png"},
    {&TPlayImages::levelWallLeft, "levelWallLeft.png"},
    {&TPlayImages::levelWallRight, "levelWallRight.png"},
    {&TPlayImages::levelCannon, "levelCannon.png"},
    {&TPlayImages::levelCornerTopLeft, "levelCornerTopLeft.png"},
    {&TPlayImages::levelCornerTopRight, "levelCornerTopRight.png"},
    {&TPlayImages::levelCornerBottomLeft, "levelCornerBottomLeft.png"},
    {&TPlayImages::levelCornerBottomRight, "levelCornerBottomRight.png"},
    {&TPlayImages::levelBallWallBottom, "levelBallWallBottom.png"},
    {&TPlayImages::levelBallWallTop, "levelBallWallTop.png"},
    {&TPlayImages::levelBallWallLeft, "levelBallWallLeft.png"},
    {&TPlayImages::levelBallWallRight, "levelBallWallRight.png"},
    {&TPlayImages::LevelComplete, "levelComplete.png"},
    {&TPlayImages::LevelCompleteBack, "levelCompleteBack.png"},
    {&TPlayImages::trophyGold, "trophyGold.png"},
    {&TPlayImages::trophySilver, "trophySilver.png"},
    {&TPlayImages::maskLevelWall, "maskLevelWall.png"},
    {&TPlayImages::levelCannonBase, "levelCannonBase.png"},
    {&TPlayImages::levelCannonRamp, "levelCannonRamp.png"},
    {&TPlayImages::levelCannonTopBack, "levelCannonTopBack.png"},
    {&TPlayImages::levelBall1, "levelBall1.png"},
    {&TPlayImages::levelBall2, "levelBall2.png"},
    {&TPlayImages::levelBall3, "levelBall3.png"},
    {&TPlayImages::levelBall4, "levelBall4.png"},
    {&TPlayImages::levelBall5, "levelBall5.png"},
    {&TPlayImages::levelBall6, "levelBall6.png"},
    {&TPlayImages::levelBall7, "levelBall7.png"},
    {&TPlayImages::levelBall1_2, "levelBall1_2.png"},
    {&TPlayImages::levelBall2_2, "levelBall2_2.png"},
    {&TPlayImages::levelBall3_2, "levelBall3_2.png"},
    {&TPlayImages::levelBall4_2, "levelBall4_2.png"},
    {&TPlayImages::levelBall5_2, "levelBall5_2.png"},
    {&TPlayImages::levelBall6_2, "levelBall6_2.png"},
    {&TPlayImages::ballSmall, "ballsmall.png"},
    {&TPlayImages::wallSmall, "wallsmall.png"},
    {&TPlayImages::awardGoldTime, "awardGoldTime.png"},
    {&TPlayImages::awardGoldShots, "awardGoldShots.png"},
    {&TPlayImages::awardGoldScore, "awardGoldScore.png"},
    {&TPlayImages::awardSilverTime, "awardSilverTime.png"},
    {&TPlayImages::awardSilverShots, "awardSilverShots.png"},
    {&TPlayImages::awardSilverScore, "awardSilverScore.png"},
};

} // namespace

int TPlaying::GetImages() {
    if (!imdb) {
        throw std::logic_error("the play field's pictures are asked for before the image database is read");
    }
    for (const TPictureField& picture : kPictures) {
        (*playImages).*picture.field = imdb->GetAndLoadImage(picture.name, -1, 1);
    }
    ReloadMarbles();
    return 0;
}
