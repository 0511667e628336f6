#pragma once

#include <memory>

class VLImage;

// Every picture of the board, taken from the image database at each level start; the drawing reads the
// fields and never asks the database by name. Absent fields (a name the database does not list) draw
// nothing. The pictures are the database's entries, shared with it: the board keeps those it took for as
// long as it lives, whatever becomes of the database, and a test's board keeps pictures no database holds.
struct TPlayImages {
    std::shared_ptr<VLImage> levelFree;
    std::shared_ptr<VLImage> levelWall;
    std::shared_ptr<VLImage> levelWallBottom;
    std::shared_ptr<VLImage> levelWallBottomLeft;
    std::shared_ptr<VLImage> levelWallBottomRight;
    std::shared_ptr<VLImage> levelWallTop;
    std::shared_ptr<VLImage> levelWallTopLeft;
    std::shared_ptr<VLImage> levelWallTopRight;
    std::shared_ptr<VLImage> levelWallLeft;
    std::shared_ptr<VLImage> levelWallRight;
    std::shared_ptr<VLImage> levelCannon;
    std::shared_ptr<VLImage> levelCornerTopLeft;
    std::shared_ptr<VLImage> levelCornerTopRight;
    std::shared_ptr<VLImage> levelCornerBottomLeft;
    std::shared_ptr<VLImage> levelCornerBottomRight;
    std::shared_ptr<VLImage> levelBallWallRight;
    std::shared_ptr<VLImage> levelBallWallLeft;
    std::shared_ptr<VLImage> levelBallWallBottom;
    std::shared_ptr<VLImage> levelBallWallTop;
    std::shared_ptr<VLImage> LevelComplete;
    std::shared_ptr<VLImage> LevelCompleteBack;
    std::shared_ptr<VLImage> levelBall1;
    std::shared_ptr<VLImage> levelBall2;
    std::shared_ptr<VLImage> levelBall3;
    std::shared_ptr<VLImage> levelBall4;
    std::shared_ptr<VLImage> levelBall5;
    std::shared_ptr<VLImage> levelBall6;
    std::shared_ptr<VLImage> levelBall7;
    std::shared_ptr<VLImage> levelBall1_2;
    std::shared_ptr<VLImage> levelBall2_2;
    std::shared_ptr<VLImage> levelBall3_2;
    std::shared_ptr<VLImage> levelBall4_2;
    std::shared_ptr<VLImage> levelBall5_2;
    std::shared_ptr<VLImage> levelBall6_2;
    std::shared_ptr<VLImage> trophyGold;
    std::shared_ptr<VLImage> trophySilver;
    std::shared_ptr<VLImage> maskLevelWall;
    std::shared_ptr<VLImage> levelCannonBase;
    std::shared_ptr<VLImage> levelCannonRamp;
    std::shared_ptr<VLImage> levelCannonTopBack;
    std::shared_ptr<VLImage> ballSmall;
    std::shared_ptr<VLImage> wallSmall;
    // The results panel's award medals, one for each award kind and metal, so that the band reads without
    // the hover text.
    std::shared_ptr<VLImage> awardGoldTime;
    std::shared_ptr<VLImage> awardGoldShots;
    std::shared_ptr<VLImage> awardGoldScore;
    std::shared_ptr<VLImage> awardSilverTime;
    std::shared_ptr<VLImage> awardSilverShots;
    std::shared_ptr<VLImage> awardSilverScore;
};
