/*
 * Fills the board's picture set from the image database. Two tables and the marble colour list
 * pair slots in the set with file names, and LoadPicture stores what the database returns for a
 * name in its slot. GetImages goes through them in a fixed order and ends with ReloadMarbles, so
 * the database has to exist before it is called.
 */
#include "play/playing.hpp"

#include "play/play_images.hpp"
#include "resources/imdb.hpp"

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The field is a pointer to member: it names a slot without being tied to one picture set, so a
// single loop can fill a whole table.
struct TPictureField {
    std::shared_ptr<VLImage> TPlayImages::*field;
    const char* name;
};

// In the order the database is asked: these, then the marbles' pictures, then kAfterMarbles.
constexpr TPictureField kBeforeMarbles[] = {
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
};

constexpr TPictureField kAfterMarbles[] = {
    {&TPlayImages::ballSmall, "ballsmall.png"},
    {&TPlayImages::wallSmall, "wallsmall.png"},
    {&TPlayImages::awardGoldTime, "awardGoldTime.png"},
    {&TPlayImages::awardGoldShots, "awardGoldShots.png"},
    {&TPlayImages::awardGoldScore, "awardGoldScore.png"},
    {&TPlayImages::awardSilverTime, "awardSilverTime.png"},
    {&TPlayImages::awardSilverShots, "awardSilverShots.png"},
    {&TPlayImages::awardSilverScore, "awardSilverScore.png"},
};

// The slot is overwritten with whatever the database returns, so loading again replaces the shared
// pointer held there.
void LoadPicture(TPlayImages& images, std::shared_ptr<VLImage> TPlayImages::*const field,
                 const std::string_view name) {
    images.*field = imdb()->GetAndLoadImage(std::string(name), -1, 1);
}

void LoadPictures(TPlayImages& images, const std::span<const TPictureField> pictures) {
    for (const TPictureField& picture : pictures) {
        LoadPicture(images, picture.field, picture.name);
    }
}

// The normal set in colour order, then the colour-blind set.
void LoadMarblePictures(TPlayImages& images) {
    // Each colour carries its own slots and file names, so a colour added to kMarbleColours is
    // picked up by both loops with no change here.
    for (const TMarbleColour& marble : kMarbleColours) {
        LoadPicture(images, marble.picture, marble.pictureName);
    }
    for (const TMarbleColour& marble : kMarbleColours) {
        // A colour without a colour-blind name asks the database for nothing, and its colour-blind
        // slot stays as it was.
        if (!marble.colourBlindName.empty()) {
            LoadPicture(images, marble.colourBlindPicture, marble.colourBlindName);
        }
    }
}

} // namespace

int TPlaying::GetImages() {
    // Tested before the first load, because LoadPicture uses the database pointer without a check
    // of its own.
    if (!imdb()) {
        throw std::logic_error("the play field's pictures are asked for before the image database is read");
    }
    LoadPictures(*playImages, kBeforeMarbles);
    LoadMarblePictures(*playImages);
    LoadPictures(*playImages, kAfterMarbles);
    // Has to stay after the loads: only then have the marble slots of this picture set been
    // filled.
    ReloadMarbles();
    return 0;
}
