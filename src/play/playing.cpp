#include "play/playing.hpp"
#include "gfx/sparks.hpp"

#include "common/host_player.hpp"
#include "common/logs.hpp"
#include "gfx/victory_particles.hpp"
#include "platform/pixmap.hpp"
#include "platform/random.hpp"
#include "play/ball.hpp"
#include "play/cannon.hpp"
#include "play/play_images.hpp"
#include "play/spinning_text.hpp"
#include "play/stats.hpp"
#include "profiles/save_data.hpp"
#include "profiles/vl_profile.hpp"
#include "resources/globals.hpp"
#include "ui/menu.hpp"

#include <algorithm>

namespace {

// The board before its level is read: empty marble lists, an unplaced cannon free to shoot and a fresh score
// record that refers back to the board.
TBoardState FreshBoard(TPlaying& board) {
    TBoardState fresh;
    fresh.levelBalls = std::make_unique<TPlaying::TBallList>();
    fresh.cannonBalls = std::make_unique<TPlaying::TBallList>();
    fresh.cannon = std::make_shared<TCannon>();
    fresh.allowNewBall = 1;
    fresh.stats = std::make_shared<TStats>();
    fresh.stats->playing = &board;
    return fresh;
}

// A level begun is play the end of the run saves, even when it is never won. Before a player exists (a
// level drawn as a thumbnail at start-up) there is nothing to mark.
void MarkUnsavedGameplay() {
    if (currentProfile && currentProfile->savedata) {
        currentProfile->savedata->hasUnsavedGameplay = 1;
    }
}

} // namespace

TPlaying::TPlaying(TPlayHost* owner) : playImages(std::make_unique<TPlayImages>()), host(owner) {}

TPlaying::~TPlaying() = default;

int TPlaying::Init(const std::string& levelFile, const int buildMask) {
    if (globals()->RandomSeed != 0) {
        platform::GameRandom().Seed(globals()->RandomSeed);
    }
    sparkState.VictoryParticles.reset();
    level.assign(std::size_t(std::max(globals()->LevelWidth, 0)),
                 std::vector<int>(std::size_t(std::max(globals()->LevelHeight, 0)), 0));
    GetImages();
    // A board set up again (the F6 key) must not carry a half-finished slide, a stop or anything else of the
    // last level into the new one.
    static_cast<TBoardState&>(*this) = FreshBoard(*this);
    if (ReadLevel(levelFile.empty() ? HostPlayer()->CurrentLevelPath() : levelFile) == 0) {
        vPrint(readFailure);
        return 0;
    }
    levelRead = 1;
    MarkUnsavedGameplay();
    if (buildMask != 0) {
        UpdateMaskLayer();
    }
    return 1;
}

int TPlaying::Restart() {
    Init("", 1);
    return 0;
}

int TPlaying::ReloadMarbles() {
    const bool colourBlind = HostPlayer()->ColorBlindMarbles() != 0;
    for (std::size_t colour = 0; colour < kMarbleColours.size(); ++colour) {
        const TMarbleColour& marble = kMarbleColours[colour];
        ballImgs[colour] = (*playImages).*(colourBlind ? marble.colourBlindPicture : marble.picture);
    }
    return 0;
}
