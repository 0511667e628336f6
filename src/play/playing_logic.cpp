/*
 * Advances the board by one step, unless the host's menu or its own hold stops it, by running the
 * logic of the current state and then the stats.
 */
#include "play/playing.hpp"

#include "common/input.hpp"
#include "play/cannon.hpp"
#include "play/play_host.hpp"
#include "play/stats.hpp"

namespace {

// Re-reads the level onto the same board, for trying out level changes.
constexpr int KEY_REINIT = 117; // F6

} // namespace

int TPlaying::Logic() {
    if (host != nullptr && (host->GameMenuActive() != 0 || host->DoNotProcessLogic() != 0)) {
        return 0;
    }
    if (levelRead != 0 && KeyHit(KEY_REINIT) != 0) {
        Init("", 1);
    }
    // Tested after the re-read, so the state logic runs on the outcome of Init.
    if (levelRead == 0) {
        return 0;
    }
    switch (state) {
    case GAME_STATE_PLAYING:
        LogicPlaying();
        break;
    // Lasts a single step, since StartFinishLevelState moves the state on to
    // GAME_STATE_LEVEL_FINISH.
    case GAME_STATE_START_LEVEL_FINISH:
        StartFinishLevelState();
        break;
    case GAME_STATE_LEVEL_FINISH:
        LogicLevelFinish();
        break;
    case GAME_STATE_DEADLOCK:
        LogicDeadlock();
        break;
    default:
        break;
    }
    stats->Logic();
    return 0;
}

int TPlaying::LogicPlaying() {
    cannon->Logic();
    allowNewBall = 1;
    ProcessCannonBalls();
    ProcessLevelBalls();
    return 0;
}
